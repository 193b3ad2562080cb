#include "data/remote/firebase_remote_handle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/database.h"
#include "data/remote/bounded_reader.h"
#include "data/save/user_save_data.h"
#include "startup/splash/splash_view.h"

namespace game {
namespace {

constexpr float kDefaultTapToContinueSeconds = 2;
// Until the prompt shows, the win panel's only way on is the video that multiplies the gold.
constexpr float kLongestTapToContinueSeconds = 10;
constexpr int kDefaultPreBoosterLevel = 2;
constexpr int kMaxTreasureAds = 100;  // the track draws a step for each

/// The remote values by type. It remembers the key last asked for, which is the one to blame for a failure.
class Values {
 public:
  explicit Values(const platform::ConfigValues& all) : all(all) {}

  std::string_view LastKey() const { return lastKey; }

  /// Throws when the value is there and is no T.
  template <class T>
  T Get(std::string_view key, T fallback) {
    lastKey = key;
    const auto found = all.find(key);
    if (found == all.end()) return fallback;
    Convert(found->second, fallback);
    return fallback;
  }

 private:
  static void Require(bool isInRange) {
    if (!isInRange) throw std::out_of_range("it is out of range");
  }

  static void Convert(const platform::ConfigValue& value, bool& flag) { flag = value.BooleanValue(); }
  static void Convert(const platform::ConfigValue& value, std::string& text) { text = value.StringValue(); }
  static void Convert(const platform::ConfigValue& value, int& number) {
    Require(std::in_range<int>(value.LongValue()));
    number = static_cast<int>(value.LongValue());
  }
  static void Convert(const platform::ConfigValue& value, float& number) {
    Require(std::abs(value.DoubleValue()) <= std::numeric_limits<float>::max());
    number = static_cast<float>(value.DoubleValue());
  }
  template <class Record>
  void Convert(const platform::ConfigValue& value, Record& record) const {
    record = BoundedReader::Parse<Record>(value.StringValue(), std::string(lastKey));
    if constexpr (std::same_as<Record, RemoteAdConfig>) {
      if (record.adQuantity.quantity > kMaxTreasureAds) throw std::out_of_range("adQuantity.quantity is out of range");
      // A video that cost the player gold would be no reward.
      if (std::min({record.adGold, record.adQuantity.adReward, record.adQuantity.bigReward}) < 0) {
        throw std::out_of_range("a reward in gold is below zero");
      }
    }
    if constexpr (std::same_as<Record, SkillRemoteConfig>) {
      // The suck cone closes only after a time above zero, and pulls its catch in only at a speed above zero: else it
      // would stay open for the rest of the life, or hold the fish it caught still, or push them off.
      const auto isEndless = [](const SkillConfigData& skill) {
        return skill.skillType == SkillType::Suck && (skill.duration <= 0 || skill.valueBoost <= 0);
      };
      if (std::ranges::any_of(record.skillConfig, isEndless)) {
        throw std::out_of_range("the suck must last and pull for more than zero");
      }
    }
  }

  const platform::ConfigValues& all;
  std::string_view lastKey;
};

}  // namespace

bool FirebaseRemoteHandle::UpdateSuccess(const platform::ConfigValues& allValues) {
  Database& hub = *Database::Ins();
  const bool isLocked = Database::globalConfig()->lockRemoteLevel;
  const RatingRemote& packagedRating = *Database::ratingOriginConfig();
  Values values(allValues);
  try {
    hub.remoteAdConfig = values.Get<RemoteAdConfig>("AdConfig", *Database::adConfig());
    SplashView::Theme = static_cast<Theme>(values.Get("Theme", static_cast<int>(Theme::Normal)));
    SplashView::GameTutorialEnable = values.Get("GameTutorial", true);
    hub.ratingRemote = isLocked ? packagedRating : values.Get("GameReview", packagedRating);
    timeShowTapToContinue =
        std::min(values.Get("TimeTapToContinue", kDefaultTapToContinueSeconds), kLongestTapToContinueSeconds);
    if (!isLocked) {
      levelConfigName = values.Get<std::string>("LevelConfigName", kDefaultLevelConfigName);
      Log::Info("LevelConfigName: {}", *levelConfigName);
    }
    Database::skillConfig()->Patch(values.Get("SkillFishConfig", SkillRemoteConfig()));
    levelActivePreBooster = values.Get("LevelActivePreBooster", kDefaultPreBoosterLevel);
    forceFeatureTutorial = values.Get("ForceFeatureTutorial", false);
    return true;
  } catch (const std::exception& error) {
    Log::Error("The remote value {} is refused: {}", values.LastKey(), error.what());
    return false;
  }
}

void FirebaseRemoteHandle::UpdateFailed() {
  Database& hub = *Database::Ins();
  hub.remoteAdConfig = *Database::adConfig();
  SplashView::Theme = Theme::Normal;
  SplashView::GameTutorialEnable = true;
  hub.ratingRemote = *Database::ratingOriginConfig();
  timeShowTapToContinue = kDefaultTapToContinueSeconds;
  levelConfigName = kDefaultLevelConfigName;
}

}  // namespace game
