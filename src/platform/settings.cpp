/*
 * Loads the settings from a packaged JSON file and an optional overlay. Load parses the packaged
 * file alone, lays the overlay over its JSON tree and parses the result again, so both go through
 * the same checks. The helpers report a problem as std::invalid_argument, usually with the key,
 * and Load adds the name of the file and throws std::runtime_error.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {
namespace {

using nlohmann::json;

constexpr std::size_t kSavePasswordLetters = 15;
constexpr std::size_t kPassPhraseLength = 20;
// Below 2147483647, so a number that passes the check in Read also fits a 32-bit int.
constexpr double kLargestNumber = 1e9;

[[noreturn]] void Reject(const std::string& key, const std::string& problem) {
  throw std::invalid_argument(fmt::format("\"{}\" {}", key, problem));
}

json ReadObject(const std::filesystem::path& file) {
  std::ifstream stream(file);
  // On some platforms a directory opens as a stream without an error, so it is tested for
  // separately.
  if (!stream || std::filesystem::is_directory(file)) throw std::invalid_argument("cannot be read");
  try {
    json root = json::parse(stream);
    // Not a parse_error, so it passes the handler below with its message unchanged.
    if (!root.is_object()) throw std::invalid_argument("must hold a JSON object");
    return root;
  } catch (const json::parse_error& error) {
    // The parser's own message quotes the text around the mistake, which may be a password.
    throw std::invalid_argument(fmt::format("is not valid JSON (at byte {})", error.byte));
  }
}

/// The packaged file is the schema: it fixes the keys and their types. Its lists and its empty objects hold texts.
void Overlay(json& base, const json& overlay, const std::string& prefix) {
  for (const auto& [name, value] : overlay.items()) {
    const std::string key = prefix + name;
    // A misspelt key is reported here and not silently ignored.
    if (!base.contains(name)) Reject(key, "is not a setting");
    json& target = base[name];
    // Integers and fractions share the type name "number", so 5 may replace 2.5. The string_view
    // makes this a comparison of texts, not of pointers.
    if (std::string_view(target.type_name()) != value.type_name()) {
      Reject(key, fmt::format("must be of type {}, not {}", target.type_name(), value.type_name()));
    }
    // The keys of "storage.servers" are bucket addresses, which the packaged file cannot list in
    // advance, so that object is replaced as a whole. Other objects are merged key by key, and the
    // prefix grows on the way down: "ads.", then "ads.units.", then the key "ads.units.banner".
    if (target.is_object() && key != "storage.servers") {
      Overlay(target, value, key + ".");
      continue;
    }
    // Only lists and "storage.servers" can be structured at this point. A list is replaced, not
    // extended: ["a"] over ["b", "c"] leaves ["a"].
    if (value.is_structured() && !std::all_of(value.begin(), value.end(), std::mem_fn(&json::is_string))) {
      Reject(key, "must hold texts only");
    }
    target = value;
  }
}

// Looks up dotted keys in a JSON tree and copies the values into typed fields. It keeps a
// reference, so the tree must outlive it.
class Reader {
 public:
  explicit Reader(const json& root) : root(root) {}

  template <class T>
  void Read(const std::string& key, T& field) const {
    // "ads.units.banner" becomes the JSON pointer "/ads/units/banner".
    std::string pointer = "/" + key;
    std::ranges::replace(pointer, '.', '/');
    try {
      const json& value = root.at(json::json_pointer(pointer));
      // One range serves every numeric setting, so 0, -1 and 2e9 are all refused. Reject throws
      // std::invalid_argument, which the handler below does not catch, so this message survives.
      if (value.is_number() && !(value > 0 && value <= kLargestNumber)) Reject(key, "must be above 0 and at most 1e9");
      value.get_to(field);
    } catch (const json::exception&) {
      Reject(key, "is missing or of the wrong type");
    }
  }

  void ReadText(const std::string& key, std::string& field, std::size_t length, int (*isAllowed)(int),
                const char* characters) const {
    Read(key, field);
    // The character functions are defined only for unsigned char values and EOF, hence the
    // unsigned parameter.
    if (field.size() != length || !std::ranges::all_of(field, [&](unsigned char c) { return isAllowed(c) != 0; })) {
      Reject(key, fmt::format("must be {} {}", length, characters));
    }
  }

 private:
  const json& root;
};

void RequireWebAddress(const std::string& key, const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) Reject(key, "must begin with http:// or https://");
}

void ReadSecrets(const Reader& in, Settings& out) {
  in.ReadText("save.password", out.save.password, kSavePasswordLetters, std::isalpha, "letters");
  in.ReadText("images.passPhrase", out.images.passPhrase, kPassPhraseLength, std::isalnum, "letters and digits");
  std::string hex;
  // Two digits make one byte, so the text must be twice as long as the array.
  in.ReadText("images.iv", hex, 2 * out.images.iv.size(), std::isxdigit, "hexadecimal digits");
  for (std::size_t i = 0; i < out.images.iv.size(); ++i) {
    // The digits were checked above, so stoi cannot fail here and the result is at most 255: "1f"
    // gives 31 and "ff" gives 255.
    out.images.iv[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
  }
}

Settings Parse(const json& root) {
  const Reader in(root);
  Settings out;
  ReadSecrets(in, out);
  in.Read("profile", out.profile);
  in.Read("applicationId", out.applicationId);
  in.Read("testers", out.testers);
  in.Read("startup.appOpenWaitSeconds", out.startup.appOpenWaitSeconds);
  in.Read("startup.levelListWaitSeconds", out.startup.levelListWaitSeconds);
  in.Read("network.timeoutSeconds", out.network.timeoutSeconds);
  in.Read("network.maxBytes", out.network.maxBytes);
  in.Read("remoteConfig.url", out.remoteConfig.url);
  in.Read("remoteConfig.pollSeconds", out.remoteConfig.pollSeconds);
  in.Read("storage.bucket", out.storage.bucket);
  in.Read("storage.servers", out.storage.servers);
  in.Read("analytics.maxBytes", out.analytics.maxBytes);
  in.Read("analytics.attributionToken", out.analytics.attributionToken);
  in.Read("ads.cardSeconds", out.ads.cardSeconds);
  in.Read("ads.consentRequired", out.ads.consentRequired);
  in.Read("ads.failing", out.ads.failing);
  in.Read("ads.units.banner", out.ads.units.banner);
  in.Read("ads.units.interstitial", out.ads.units.interstitial);
  in.Read("ads.units.reward", out.ads.units.reward);
  in.Read("ads.units.openApp", out.ads.units.openApp);
  in.Read("ads.units.openAppWaterfall", out.ads.units.openAppWaterfall);
  in.Read("notifications.allowed", out.notifications.allowed);
  in.Read("links.terms", out.links.terms);
  in.Read("links.privacy", out.links.privacy);
  in.Read("links.storePage", out.links.storePage);
  in.Read("links.storeApp", out.links.storeApp);
  in.Read("links.review", out.links.review);
  in.Read("links.appSettings", out.links.appSettings);
  in.Read("links.notificationSettings", out.links.notificationSettings);

  if (out.profile != "DEV" && out.profile != "PRODUCTION") Reject("profile", "must be DEV or PRODUCTION");
  // An empty address is allowed and means that there is no remote configuration; a server in the
  // next check may not be empty.
  if (!out.remoteConfig.url.empty()) RequireWebAddress("remoteConfig.url", out.remoteConfig.url);
  for (const auto& [bucket, server] : out.storage.servers) RequireWebAddress("storage.servers." + bucket, server);
  return out;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& packaged, const std::filesystem::path& overlay) {
  // Names the file for the error message. It moves to the overlay once the packaged file has
  // passed on its own, because any later error must come from the overlay.
  const std::filesystem::path* blamed = &packaged;
  try {
    json root = ReadObject(packaged);
    Settings settings = Parse(root);
    // An empty path means no overlay. One that is named but cannot be read is an error.
    if (overlay.empty()) return settings;
    blamed = &overlay;
    Overlay(root, ReadObject(overlay), "");
    return Parse(root);
  } catch (const std::invalid_argument& error) {
    throw std::runtime_error(fmt::format("{}: {}", blamed->string(), error.what()));
  }
}

bool Settings::Ads::Fails(const std::string& action, const std::string& unit) const {
  // An entry "load" makes that action fail for every unit, while "load:u1" does so for the unit
  // "u1" only.
  return std::ranges::any_of(failing,
                             [&](const auto& entry) { return entry == action || entry == action + ":" + unit; });
}

}  // namespace platform
