#pragma once

#include <optional>
#include <string>

namespace platform {

class Analytics;

struct AttributionConfig {
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Verbose, Suppress };

  std::string appToken;
  Environment environment = Environment::Production;
  LogLevel logLevel = LogLevel::Suppress;
  bool sendInBackground = false;
};

struct AttributionAdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency, network, unit, placement;
};

/// Events by token, and revenue. They join the analytics file as "attribution_start", "attribution_event" and
/// "attribution_ad_revenue"; those sent before Start are dropped. Owned by Services.
class Attribution {
 public:
  explicit Attribution(Analytics& journal) : journal(journal) {}

  void Start(AttributionConfig config);
  void TrackEvent(const std::string& token);
  void TrackEvent(const std::string& token, double revenue, const std::string& currency);
  void TrackAdRevenue(const AttributionAdRevenue& report);

 private:
  bool Accepts(const std::string& what) const;

  Analytics& journal;
  std::optional<AttributionConfig> config;
};

}  // namespace platform
