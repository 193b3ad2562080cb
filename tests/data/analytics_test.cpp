#include "data/data_test.h"
#include "platform/ads/ad_info.h"
#include "platform/services/attribution.h"

namespace game {
namespace {

using namespace testing;
using enum AnalyticParamType;

class Analytics : public DataTest {
 protected:
  Analytics() { platform::Services::Get().attribution.Start({.appToken = "test"}); }
};

TEST_F(Analytics, TheTableHasExactlyTheGamesEvents) {
  const auto events = engine::EnumMembers<AnalyticsEventDefine>();
  for (const auto& [define, name] : events) EXPECT_THAT(Database::FindTracking(define), NotNull()) << name;
  EXPECT_THAT(Database::Ins()->analyticsConfig.data, SizeIs(events.size()));
}

TEST_F(Analytics, ValuesAreTypedByTheTableAndAMisfitDropsTheEvent) {
  const AnalyticsConfigData event{"probe", "token", "", {{"text", str}, {"whole", int_}, {"part", fl}}};
  event.SetEvent({5, "6", 0.1f, "beyond the list"});
  event.SetEvent({"too", 2});
  event.SetEvent({"no whole number", 12.5, 1});
  event.SetEvent(AnalyticsValues());
  EXPECT_THAT(Sent("probe"), ElementsAre(R"({"text":"5","whole":6,"part":0.1})", "{}"));
  EXPECT_THAT(Sent("attribution_event"), SizeIs(2));
}

TEST_F(Analytics, RevenueReachesAttributionOnlyThroughItsOwnCalls) {
  const AnalyticsConfigData event{"paid", "token", "EUR", {}};
  Database::TrackingWithRevenue(&event, {1});
  EXPECT_THAT(Sent("paid"), ElementsAre(R"({"currency":"USD"})"));
  EXPECT_THAT(Sent("attribution_event"), IsEmpty());

  Database::TrackingWithExtensionAdjust(&event, 0.25);
  Database::TrackingWithExtensionAdjust(nullptr, 0.25);
  EXPECT_THAT(Sent("attribution_event"), ElementsAre(AllOf(HasSubstr("0.25"), HasSubstr("EUR"))));

  Database::TrackingAdsRevenue({.adUnitIdentifier = "unit", .adFormat = "banner", .revenue = 0.5});
  EXPECT_THAT(Sent("ad_impression"), ElementsAre(R"({"ad_platform":"house","ad_source":"house","ad_unit_name":"unit",)"
                                                 R"("ad_format":"banner","value":0.5,"currency":"USD"})"));
  EXPECT_THAT(Sent("attribution_ad_revenue"), SizeIs(1));
}

}  // namespace
}  // namespace game
