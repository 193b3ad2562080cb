#pragma once

#include <cstdint>
#include <string>

#include "data/config/ads_config.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace game {

/// The treasure: each rewarded ad pays a little gold at once and fills a track; a full track is claimed for a big
/// reward, with the chest on the whole screen, and starts again from nothing. Between two ads a cooldown runs, measured
/// from the saved moment of the last one. It reads the remote rules whenever it is switched on. Lives on the shop's
/// second tab.
class AdQuantityItem : public Component {
 public:
  std::string contentDescript = "Watch a video for %d gold";
  std::string contentDescriptLocalize;
  std::string contentWatchAdBtn = "Watch";
  std::string contentWatchAdBtnLocalize;

  Ref<ui::Slider> slider;
  Ref<ui::Text> progressSliderTxt;
  Ref<ui::Text> descriptTxt;
  Ref<ui::Text> bigRewardTxt;
  Ref<ui::Text> watchAdContentTxt;
  Ref<ui::Button> watchAdBtn;
  Ref<ui::Button> claimBigRewardBtn;
  Ref<Object> animBigRewardObj;
  Ref<Object> fullScreenAnimBigRewardObj;

  AdQuantity quantityData;

  std::string ContentDescript() const;
  std::string ContentWatchAdBtn() const;

  void Reload();
  void WatchAdBtnHandle();
  void ClaimBigRewardBtnHandle();
  /// Pays the full track, once; the chest calls it when it has opened.
  void BigRewardHandle();
  void CountDownAds();

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Zero ads fill no track at all.
  float Share(int count) const;
  bool IsFull() const;
  void ShowTrackText(int count) const;
  void UpdateButtons() const;
  void SetWatchReady();
  Routine Countdown(std::int64_t duration);

  RoutineHandle cooldown;
  Tween trackMove;
};

}  // namespace game
