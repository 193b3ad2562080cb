#pragma once

#include <optional>

#include "data/config/ads_config.h"
#include "data/config/boosters/booster_product_config.h"
#include "data/config/boosters/skill_config.h"
#include "data/config/global_config.h"
#include "data/config/language_config.h"
#include "data/config/levels/group_level.h"
#include "data/config/levels/level_config.h"
#include "data/config/levels/level_scenery.h"
#include "data/config/meta/achievement_config.h"
#include "data/config/meta/daily_reward_config.h"
#include "data/config/meta/fish_book_config.h"
#include "data/config/meta/leaderboard_config.h"
#include "data/config/meta/user_profile_config.h"
#include "data/config/notification_config.h"
#include "data/config/rating_config.h"
#include "data/config/tester_config.h"
#include "data/remote/analytics_config.h"
#include "data/remote/analytics_event_define.h"
#include "data/remote/level_remote_config.h"
#include "foundation/singleton_mono.h"

namespace platform {
struct AdInfo;
}

namespace game {

/// The hub through which the game reaches its configuration and reports analytics. It comes into being on first use
/// and lasts for the run; no scene needs to hold it.
///
///     const int cost = Database::Ins()->globalConfig()->rebirthCost;
class Database : public SingletonMono<Database> {
 public:
  Database();

  FishBookConfig enemyBook;
  FishBookConfig creatureBook;
  NameLeagueConfig nameLeagueConfig;
  AnalyticsConfig analyticsConfig;
  TesterConfig testerConfig;

  // Start-up replaces these whole. The first two begin as the packaged defaults.
  RemoteAdConfig remoteAdConfig;
  RatingRemote ratingRemote;
  std::optional<LevelRemoteConfig> levelRemote;
  std::optional<GroupLevel> groupLevel;

  // Each is loaded on first use and kept for the run.
  static GlobalConfig* globalConfig();
  static LevelConfig* levelConfig();
  static GroupLevelConfig* groupLevelConfig();
  static SkillConfig* skillConfig();
  static BoosterProductConfig* boosterProductConfig();
  static AchievementConfig* achievementConfig();
  static UserProfileConfig* userProfileConfig();
  static LeaderboardConfig* leaderboardConfig();
  static DailyRewardConfig* dailyRewardConfig();
  static AdsConfig* adConfig();
  static RatingConfig* ratingOriginConfig();
  static LanguageConfig* languageConfig();
  static NotificationConfig* notificationConfig();
  static MapConfig* mapConfig();
  static LobbyConfig* lobbyConfig();
  static TutorialInfoConfig* tutorialInfoConfig();

  /// The packaged record of the current level, with the remote entry written into it.
  LevelConfigData* GetCurrentLevelData();

  /// Sends an event. None of these ever throws: what cannot be sent is logged.
  static void Tracking(AnalyticsEventDefine define, const AnalyticsValues& param = {});
  static const AnalyticsConfigData* FindTracking(AnalyticsEventDefine define);
  static void TrackingWithRevenue(const AnalyticsConfigData* data, const AnalyticsValues& param);
  static void TrackingWithExtensionAdjust(const AnalyticsConfigData* data, double val);
  static void TrackingAdsRevenue(const platform::AdInfo& adInfo);
};

}  // namespace game
