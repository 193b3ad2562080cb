#pragma once

// The rules under which ads are offered and shown. Times are seconds unless a field says otherwise.

#include <cstdint>
#include <string>
#include <vector>

#include "data/config/ad_define.h"
#include "data/config/currency_define.h"
#include "foundation/singleton_scriptable_object.h"
#include "population/boosters/booster_define.h"

namespace game {

/// The treasure track.
struct AdQuantity {
  int bigReward = 0;  // for a full track
  int adReward = 0;   // for each ad
  std::int64_t adDelay = 0;
  int quantity = 0;  // ads that fill the track
  CurrencyDefine currency{};

  void Fields(auto& field) {
    field("bigReward", bigReward);
    field("adReward", adReward);
    field("adDelay", adDelay);
    field("quantity", quantity);
    field("currency", currency);
  }
};

struct AdInterstitial {
  bool status = false;
  float comebackTime = 0;     // hours of absence that make a comeback
  int comebackPlayTimes = 0;  // plays without an interstitial after one
  int levelStartWin = 0;
  int levelIntervalWin = 0;
  std::int64_t timeBetween2AdDisplay = 0;
  std::int64_t timeBetweenInterNReward = 0;

  void Fields(auto& field) {
    field("status", status);
    field("comebackTime", comebackTime);
    field("comebackPlayTimes", comebackPlayTimes);
    field("levelStartWin", levelStartWin);
    field("levelIntervalWin", levelIntervalWin);
    field("timeBetween2AdDisplay", timeBetween2AdDisplay);
    field("timeBetweenInterNReward", timeBetweenInterNReward);
  }
};

/// Free boosters for rewarded ads.
struct AdBooster {
  int levelStart = 0;
  int totalBoosterGain = 0;    // a day
  int maxTypeBoosterGain = 0;  // a day, of one kind
  std::vector<BoosterDefine> adBoosterDefine;

  void Fields(auto& field) {
    field("levelStart", levelStart);
    field("totalBoosterGain", totalBoosterGain);
    field("maxTypeBoosterGain", maxTypeBoosterGain);
    field("adBoosterDefine", adBoosterDefine);
  }
};

/// The offer after a losing streak.
struct AdBestReplay {
  bool status = false;
  int loseStreak = 0;
  int maxAdDisplay = 0;

  void Fields(auto& field) {
    field("status", status);
    field("loseStreak", loseStreak);
    field("maxAdDisplay", maxAdDisplay);
  }
};

struct AdTriggerExtraLife {
  int extraLifeBonus = 0;  // lives beyond the first, in every level

  void Fields(auto& field) { field("extraLifeBonus", extraLifeBonus); }
};

struct AdDoubleExp {
  bool status = false;
  int levelActive = 0;
  int loseStreak = 0;
  float minPlayTime = 0;  // in a level, before the offer
  float lifeTimeAds = 0;  // how long the offer stays

  void Fields(auto& field) {
    field("status", status);
    field("levelActive", levelActive);
    field("loseStreak", loseStreak);
    field("minPlayTime", minPlayTime);
    field("lifeTimeAds", lifeTimeAds);
  }
};

struct AdBannerScreen {
  AdBannerScreenDefine uiDefine{};
  bool status = false;

  void Fields(auto& field) {
    field("uiDefine", uiDefine);
    field("status", status);
  }
};

struct AdBanner {
  bool status = false;
  int levelActive = 0;
  int playTimes = 0;  // least number of logins
  std::vector<AdBannerScreen> statusDetail;

  void Fields(auto& field) {
    field("status", status);
    field("levelActive", levelActive);
    field("playTimes", playTimes);
    field("statusDetail", statusDetail);
  }
};

struct AdAppOpen {
  bool status = false;
  int loginTimes = 0;  // least number of logins
  std::vector<AdAppOpenDefine> define;
  bool statusWaterfall = false;  // use the lists of ad units
  std::string androidAddUnit;
  std::vector<std::string> androidAdUnit_s;
  std::string iosAddUnit;
  std::vector<std::string> iosAdUnit_s;
  int timeBetween2Ads = 0;

  void Fields(auto& field) {
    field("status", status);
    field("loginTimes", loginTimes);
    field("define", define);
    field("statusWaterfall", statusWaterfall);
    field("androidAddUnit", androidAddUnit);
    field("androidAdUnit_s", androidAdUnit_s);
    field("iosAddUnit", iosAddUnit);
    field("iosAdUnit_s", iosAdUnit_s);
    field("timeBetween2Ads", timeBetween2Ads);
  }
};

/// All the rules: the remote value "AdConfig", or a copy of the packaged defaults. The Database holds those in force.
struct RemoteAdConfig {
  int adGold = 0;  // the free coins
  std::int64_t timeBetween2AdGold = 0;
  AdQuantity adQuantity;
  AdInterstitial adInters;
  AdBooster adBooster;
  AdBestReplay adBestReplay;
  AdTriggerExtraLife triggerExtraLife;
  AdDoubleExp adDoubleExp;
  AdBanner adBanner;
  AdAppOpen adAppOpen;

  void Fields(auto& field) {
    field("adGold", adGold);
    field("timeBetween2AdGold", timeBetween2AdGold);
    field("adQuantity", adQuantity);
    field("adInters", adInters);
    field("adBooster", adBooster);
    field("adBestReplay", adBestReplay);
    field("triggerExtraLife", triggerExtraLife);
    field("adDoubleExp", adDoubleExp);
    field("adBanner", adBanner);
    field("adAppOpen", adAppOpen);
  }
};

/// The packaged defaults.
struct AdsConfig : RemoteAdConfig, SingletonScriptableObject<AdsConfig> {};

}  // namespace game
