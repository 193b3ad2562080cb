/*
 * Builds the configuration hub and routes analytics events to the platform services. Construction
 * seeds the replaceable settings with packaged defaults and fills four tables from JSON, while the
 * larger configs come from static accessors that need no hub. Tracking looks its event up by enum
 * name in the table loaded here and lets the record send itself. TrackingAdsRevenue bypasses that
 * table and calls both services directly.
 */
#include "data/database.h"

#include "platform/ads/ad_info.h"
#include "platform/services.h"
#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "platform/settings.h"

namespace game {

// The ad and rating members start from the packaged configs but are separate objects. Start-up can
// therefore replace them and still go back to the packaged values if the remote step fails.
Database::Database()
    : testerConfig{platform::Services::Get().settings.testers},
      remoteAdConfig(*adConfig()),
      ratingRemote(*ratingOriginConfig()) {
  Json::Load("config/enemy_book.json").ReadInto(enemyBook);
  Json::Load("config/creature_book.json").ReadInto(creatureBook);
  Json::Load("config/league_names.json").ReadInto(nameLeagueConfig);
  Json::Load("config/analytics.json").ReadInto(analyticsConfig);
}

// The string selects the instance and need not match the method's name: ratingOriginConfig() asks
// for "Review Config".
GlobalConfig* Database::globalConfig() { return GlobalConfig::Instance("Global Config"); }
LevelConfig* Database::levelConfig() { return LevelConfig::Instance("Level Config"); }
GroupLevelConfig* Database::groupLevelConfig() { return GroupLevelConfig::Instance("Group Level Config"); }
SkillConfig* Database::skillConfig() { return SkillConfig::Instance("Skill Config"); }
BoosterProductConfig* Database::boosterProductConfig() { return BoosterProductConfig::Instance("Booster Config"); }
AchievementConfig* Database::achievementConfig() { return AchievementConfig::Instance("Achievement Config"); }
UserProfileConfig* Database::userProfileConfig() { return UserProfileConfig::Instance("User Profile Config"); }
LeaderboardConfig* Database::leaderboardConfig() { return LeaderboardConfig::Instance("Leaderboard Config"); }
DailyRewardConfig* Database::dailyRewardConfig() { return DailyRewardConfig::Instance("Daily Reward Config"); }
AdsConfig* Database::adConfig() { return AdsConfig::Instance("AD Config"); }
RatingConfig* Database::ratingOriginConfig() { return RatingConfig::Instance("Review Config"); }
LanguageConfig* Database::languageConfig() { return LanguageConfig::Instance("Language Config"); }
NotificationConfig* Database::notificationConfig() { return NotificationConfig::Instance("Notification Config"); }
MapConfig* Database::mapConfig() { return MapConfig::Instance("Map Config"); }
LobbyConfig* Database::lobbyConfig() { return LobbyConfig::Instance("Lobby Config"); }
TutorialInfoConfig* Database::tutorialInfoConfig() { return TutorialInfoConfig::Instance("Tutorial Info Config"); }

// Gives null when the packaged list has no current level, even if the remote list has one. The
// overlay is written into the loaded record itself, so it outlasts this call and other holders of
// the pointer see it.
LevelConfigData* Database::GetCurrentLevelData() {
  LevelConfigData* packaged = levelConfig()->FindCurrent();
  if (!packaged || !levelRemote) return packaged;
  if (const LevelRemoteConfigData* remote = levelRemote->FindCurrent()) packaged->Overlay(*remote);
  return packaged;
}

void Database::Tracking(AnalyticsEventDefine define, const AnalyticsValues& param) {
  // Null means either that the table has no such event or that the hub is already gone; the log
  // line does not tell them apart.
  const AnalyticsConfigData* event = FindTracking(define);
  if (!event) return Log::Error("Tracking with {0} is NULL", engine::EnumName(define));
  Log::Error("--- Tracking {}", event->eventName);
  event->SetEvent(param);
}

const AnalyticsConfigData* Database::FindTracking(AnalyticsEventDefine define) {
  const Ref<Database> hub = Ins();  // gone while the game closes
  // The enumerator's name must equal the key in analytics.json, so shop_open finds only
  // "shop_open". The pointer leads into the hub's table and must not be kept beyond it.
  return hub ? hub->analyticsConfig.Search(engine::EnumName(define)) : nullptr;
}

void Database::TrackingWithRevenue(const AnalyticsConfigData* data, const AnalyticsValues& param) {
  if (!data) return Log::Error("TrackingWithRevenue with data is NULL");
  Log::Error("--- TrackingWithRevenue  {}", data->eventName);
  data->SetRevenueEvent(param);
}

void Database::TrackingWithExtensionAdjust(const AnalyticsConfigData* data, double val) {
  if (!data) return Log::Error("Tracking with data revenue is NULL");
  // A double matches SetEvent(double) exactly, so this takes the attribution-only overload instead
  // of turning val into AnalyticsValues.
  data->SetEvent(val);
}

void Database::TrackingAdsRevenue(const platform::AdInfo& adInfo) {
  const platform::Services& services = platform::Services::Get();
  const std::string currency = AnalyticsConfigData::kRevenueCurrency;
  // Revenue goes to both services unconverted, labelled with the same fixed currency. The format
  // is reported only here, the placement only to attribution.
  services.analytics.LogEvent("ad_impression", {{"ad_platform", platform::kHouseNetwork},
                                                {"ad_source", adInfo.networkName},
                                                {"ad_unit_name", adInfo.adUnitIdentifier},
                                                {"ad_format", adInfo.adFormat},
                                                {"value", adInfo.revenue},
                                                {"currency", currency}});
  services.attribution.TrackAdRevenue({.source = platform::kHouseNetwork,
                                       .revenue = adInfo.revenue,
                                       .currency = currency,
                                       .network = adInfo.networkName,
                                       .unit = adInfo.adUnitIdentifier,
                                       .placement = adInfo.placement});
}

}  // namespace game
