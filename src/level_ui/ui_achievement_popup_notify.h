#pragma once

#include <deque>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

struct AchievementConfigData;

/// The toast that slides in when a fish's achievement reaches a milestone during play. Toasts wait their turn.
class UIAchievementPopupNotify : public Component {
 public:
  Ref<ui::Image> iconImg;
  Ref<ui::Text> nameAchieve;
  Ref<ui::Text> contentTxt;
  Ref<ui::Image> badgeImg;
  std::vector<engine::Sprite> badgeSprites;  // by milestone
  Ref<ui::RectTransform> trans;
  Ref<ui::RectTransform> pointShow;
  Ref<ui::RectTransform> pointHide;
  float timeAnimShowHide = 0.35f;  // game time
  float lifeTime = 2.f;            // real time
  Event<> onShowDone;
  Event<> onHideDone;

  /// `idx` is how many milestones are now reached.
  void Show(const AchievementConfigData* data, int idx);

 private:
  struct Toast {
    const AchievementConfigData* data;
    int milestone;
  };

  void SingleShow(const AchievementConfigData& data, int milestone);
  void ShowHead();
  void SlideOut();

  std::deque<Toast> queue;  // its head is on screen
  bool isShowing = false;
};

}  // namespace game
