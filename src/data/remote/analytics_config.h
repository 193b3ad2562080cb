#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/remote/analytics_values.h"

namespace engine {
class Json;
}

namespace game {

enum class AnalyticParamType { str = 0, double_ = 1, fl = 2, int_ = 3, long_ = 4 };

struct AnalyticsParamBase {
  std::string paramName;
  AnalyticParamType paramType{};
};

/// One event of the table. A send whose values do not fit the parameters is logged and dropped.
struct AnalyticsConfigData {
  static constexpr const char* kRevenueCurrency = "USD";

  std::string eventName;
  std::string token;     // of the attribution service, or empty
  std::string currency;  // set for revenue events
  std::vector<AnalyticsParamBase> paramList;

  void SetEvent(const AnalyticsValues& values) const;
  /// Adds the parameter "currency".
  void SetRevenueEvent(const AnalyticsValues& values) const;
  /// Reports revenue to the attribution service only.
  void SetEvent(double val) const;
};

/// The table of analytics events. Owned by the Database.
struct AnalyticsConfig {
  std::vector<AnalyticsConfigData> data;  // ascending by name

  const AnalyticsConfigData* Search(std::string_view eventName) const;
};

/// Reads the form that docs/content.md describes.
void FromJson(const engine::Json& json, AnalyticsConfig& config);

}  // namespace game
