/*
 * Fetches configuration values from a server, holds them back until Activate, and merges them with
 * the defaults on reading. Both Fetch and Poll fill the waiting slot, Activate moves it into the
 * active values, and Store writes those to the state file, from which the constructor restores
 * them. The request callbacks capture this object, so it must outlive its requests.
 */
#include "platform/services/remote_config.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/net/http_client.h"
#include "platform/save/file_system.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr int kDeepestNesting = 32;  // printing a value recurses, so a server must not choose how deep
constexpr const char* kNotAnObject = "The answer is not a JSON object";

ConfigValues ValuesOf(const json& object) {
  ConfigValues values;
  for (const auto& [key, value] : object.items()) {
    // A null is left out, so the default for that key applies. Strings are kept without quotes and
    // the rest as JSON text: 5 becomes "5" and [1, 2] becomes "[1,2]".
    if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

std::optional<ConfigValues> ParseValues(const HttpResponse& response) {
  bool tooDeep = false;
  // Returning false only makes the parser discard the value. The flag remembers that this
  // happened, since the remainder could still pass as a complete object.
  const auto watchDepth = [&](int depth, json::parse_event_t, json&) { return !(tooDeep |= depth > kDeepestNesting); };
  // With exceptions turned off, malformed JSON gives a discarded value, which fails the object
  // check below.
  const json root = json::parse(response.body, watchDepth, false);
  if (!response.error.empty() || tooDeep || !root.is_object()) return std::nullopt;
  return ValuesOf(root);
}

std::string ErrorOf(const HttpResponse& response) { return response.error.empty() ? kNotAnObject : response.error; }

}  // namespace

RemoteConfig::RemoteConfig(const Settings::RemoteConfig& settings, HttpClient& http, std::filesystem::path stateFile)
    : settings(settings), http(http), stateFile(std::move(stateFile)) {
  Restore();
}

Operation<> RemoteConfig::Fetch() {
  if (settings.url.empty()) {
    status = FetchStatus::Failure;
    return Operation<>::Failure("No remote configuration address is set");
  }
  const Operation<> operation;
  const auto finish = [this, operation](const HttpResponse& response) {
    // A failed fetch also clears values that were still waiting, unlike a failed poll.
    fetched = ParseValues(response);
    status = fetched ? FetchStatus::Success : FetchStatus::Failure;
    Store();
    if (!fetched) return operation.Fail(ErrorOf(response));
    operation.Succeed();
  };
  http.Send({.url = settings.url, .onDone = finish});
  return operation;
}

bool RemoteConfig::Activate() {
  if (!fetched) return false;
  // The exchange empties the slot, so a second call returns false until new values arrive.
  active = *std::exchange(fetched, std::nullopt);
  Store();
  return true;
}

ConfigValues RemoteConfig::AllValues() const {
  ConfigValues values = active;
  // Inserting into a map keeps the keys already there, so active values win: active a=1 with
  // defaults a=2 and b=3 gives a=1 and b=3.
  values.insert(defaults.begin(), defaults.end());
  return values;
}

FetchFailureReason RemoteConfig::LastFetchFailureReason() const {
  return status == FetchStatus::Failure ? FetchFailureReason::Error : FetchFailureReason::Invalid;
}

void RemoteConfig::Update(float realSeconds) {
  // Time does not add up during a poll, so the next one starts a full interval after the answer.
  if (settings.url.empty() || isPolling || !onConfigUpdate) return;
  secondsSincePoll += realSeconds;
  if (secondsSincePoll >= settings.pollSeconds) Poll();
}

void RemoteConfig::Poll() {
  isPolling = true;
  secondsSincePoll = 0;
  const auto finish = [this](const HttpResponse& response) {
    // This comes before the early returns; if one of them left it set, Update would not poll
    // again.
    isPolling = false;
    auto values = ParseValues(response);
    if (!values) return onConfigUpdate(ErrorOf(response));
    // Silent only when there is nothing to activate. If other values are waiting, an answer equal
    // to the active ones still replaces them and raises the event.
    if (*values == active && status == FetchStatus::Success && !fetched) return;
    fetched = std::move(values);
    status = FetchStatus::Success;
    onConfigUpdate("");
  };
  http.Send({.url = settings.url, .onDone = finish});
}

// The state is only a cache: one that is damaged, or came from another server, counts as none.
void RemoteConfig::Restore() {
  std::ifstream stream(stateFile);
  try {
    const json state = json::parse(stream);
    if (state.at("url") != settings.url) return;
    status = state.at("succeeded").get<bool>() ? FetchStatus::Success : FetchStatus::Failure;
    active = ValuesOf(state.at("active"));
  } catch (const std::exception&) {
    // The status may already have been read when "active" turned out to be missing. A state file
    // that does not exist ends up here too, as a parse error.
    status = FetchStatus::Pending;
  }
}

void RemoteConfig::Store() const {
  json state{{"url", settings.url}, {"succeeded", status == FetchStatus::Success}, {"active", json::object()}};
  // Each value is written as a string, even "5", so ValuesOf reads back the same text and Poll can
  // compare it with a new answer.
  for (const auto& [key, value] : active) state["active"][key] = value.StringValue();
  try {
    FileSystem::Real().Replace(stateFile, state.dump(2));
  } catch (const std::exception& error) {
    engine::Log::Error("The remote configuration could not be kept: {}", error.what());
  }
}

}  // namespace platform
