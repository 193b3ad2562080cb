/*
 * Passes attribution calls on to the analytics journal as events. Start stores the configuration,
 * and its presence is what lets the track methods through: each asks Accepts first.
 */
#include "platform/services/attribution.h"

#include "engine/core/log.h"
#include "platform/services/analytics.h"

namespace platform {

void Attribution::Start(AttributionConfig started) {
  config = std::move(started);
  // The parameter has been moved from by now, so the environment is read from the member.
  const bool isSandbox = config->environment == AttributionConfig::Environment::Sandbox;
  journal.LogEvent("attribution_start", {{"environment", isSandbox ? "sandbox" : "production"}});
}

void Attribution::TrackEvent(const std::string& token) {
  if (Accepts(token)) journal.LogEvent("attribution_event", {{"token", token}});
}

void Attribution::TrackEvent(const std::string& token, double revenue, const std::string& currency) {
  if (Accepts(token))
    journal.LogEvent("attribution_event", {{"token", token}, {"revenue", revenue}, {"currency", currency}});
}

void Attribution::TrackAdRevenue(const AttributionAdRevenue& report) {
  // An ad report has no token, so its source is what the verbose log shows.
  if (!Accepts(report.source)) return;
  journal.LogEvent("attribution_ad_revenue", {{"source", report.source},
                                              {"revenue", report.revenue},
                                              {"currency", report.currency},
                                              {"network", report.network},
                                              {"unit", report.unit},
                                              {"placement", report.placement}});
}

// The log level is part of the configuration, so a call dropped before Start leaves no log line
// either.
bool Attribution::Accepts(const std::string& what) const {
  if (config && config->logLevel == AttributionConfig::LogLevel::Verbose) engine::Log::Info("Attribution: {}", what);
  return config.has_value();
}

}  // namespace platform
