/*
 * Loads the event table and sends its events, checking each value against the declared parameter
 * type. FromJson flattens parameter groups into one list per event, and Search finds an event by
 * binary search. The list-taking senders share Send, which reports to analytics and, for an event
 * with a token but no currency, to attribution. An event with a currency reaches attribution only
 * through SetEvent(double).
 */
#include "data/remote/analytics_config.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/json.h"
#include "foundation/prelude.h"
#include "platform/services.h"
#include "platform/services/analytics.h"
#include "platform/services/attribution.h"

namespace game {
namespace {

using platform::AnalyticsParameter;

template <class Number>
Number ParseNumber(const std::string& text, const std::string& paramName) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be used up: as an integer, "12.5" stops at the point and is refused, as is
  // empty text.
  if (error != std::errc() || stop != end)
    throw std::invalid_argument(fmt::format("{} does not fit {}", text, paramName));
  return number;
}

AnalyticsParameter Convert(const AnalyticsParamBase& param, const std::string& text) {
  using enum AnalyticParamType;
  const auto& [name, type] = param;
  if (type == double_ || type == fl) return {name, ParseNumber<double>(text, name)};
  if (type == int_ || type == long_) return {name, ParseNumber<std::int64_t>(text, name)};
  return {name, text};
}

// Values are converted before either service is called, so one that does not fit keeps the event
// from both. The catch around the whole body keeps exceptions from reaching game code.
void Send(const AnalyticsConfigData& event, const std::vector<std::string>& values, bool withCurrency) try {
  const platform::Services& services = platform::Services::Get();
  std::vector<AnalyticsParameter> parameters;
  if (!values.empty()) {
    for (const AnalyticsParamBase& param : event.paramList) {
      // The number of parameters built so far is also the index of the next value. With two
      // parameters and one value, the second round finds 1 == 1 and throws.
      if (parameters.size() == values.size()) throw std::invalid_argument(param.paramName + " has no value");
      parameters.push_back(Convert(param, values[parameters.size()]));
    }
    if (withCurrency) parameters.push_back({"currency", AnalyticsConfigData::kRevenueCurrency});
  }
  // Without values the event goes out bare, whatever parameters it declares.
  if (values.empty() || !parameters.empty()) services.analytics.LogEvent(event.eventName, parameters);
  if (!event.token.empty() && event.currency.empty()) services.attribution.TrackEvent(event.token);
} catch (const std::exception& error) {
  Log::Error("The event {} is dropped: {}", event.eventName, error.what());
}

/// Each item is "name:type", or the name of a group of such.
void ReadParams(const Json& list, const Json& groups, std::vector<AnalyticsParamBase>& params) {
  for (const Json& item : list.Items()) {
    const auto text = item.As<std::string>();
    if (const Json group = groups[text]) {
      // Groups are not handed down, so a group cannot name another group and expansion ends after
      // one level.
      ReadParams(group, {}, params);
      continue;
    }
    const auto colon = text.find(':');
    // Without a colon, npos + 1 wraps to 0 and the substr stays valid; the next line then refuses
    // the item.
    const auto type = engine::EnumFromName<AnalyticParamType>(text.substr(colon + 1));
    if (colon == std::string::npos || !type) item.Fail("must be \"name:type\" or a group");
    params.push_back({text.substr(0, colon), *type});
  }
}

}  // namespace

void AnalyticsConfigData::SetEvent(const AnalyticsValues& values) const { Send(*this, values.Texts(), false); }
void AnalyticsConfigData::SetRevenueEvent(const AnalyticsValues& values) const { Send(*this, values.Texts(), true); }

void AnalyticsConfigData::SetEvent(double val) const {
  if (!currency.empty()) platform::Services::Get().attribution.TrackEvent(token, val, currency);
}

const AnalyticsConfigData* AnalyticsConfig::Search(std::string_view eventName) const {
  const auto found = std::ranges::lower_bound(data, eventName, {}, &AnalyticsConfigData::eventName);
  // lower_bound gives the first name not below the one sought: "b" among "a" and "c" lands on "c",
  // hence the comparison.
  return found != data.end() && found->eventName == eventName ? &*found : nullptr;
}

// Members come in order of key, which is the order that Search needs.
void FromJson(const Json& json, AnalyticsConfig& config) {
  for (const auto& [name, params] : json["events"].Members()) {
    AnalyticsConfigData& event = config.data.emplace_back();
    event.eventName = name;
    ReadParams(params, json["groups"], event.paramList);
    json["attribution"][name]["token"].ReadInto(event.token);
    json["attribution"][name]["currency"].ReadInto(event.currency);
  }
}

}  // namespace game
