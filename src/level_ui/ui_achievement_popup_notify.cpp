/*
 * Shows achievement toasts one at a time from a queue. Show adds one, SingleShow fills and slides
 * in the head, and SlideOut drops it and turns to the next. The flag isShowing spans this whole
 * cycle and turns away a second start.
 */
#include "level_ui/ui_achievement_popup_notify.h"

#include "data/config/meta/achievement_config.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_ui/fill_number.h"

namespace game {

void UIAchievementPopupNotify::Show(const AchievementConfigData* data, int idx) {
  // From count to index: 3 reached gives index 2, and 0 gives 0 as well. The queue keeps just the
  // pointer, so the data must outlive the wait.
  queue.push_back({data, std::max(idx - 1, 0)});
  ShowHead();
}

void UIAchievementPopupNotify::ShowHead() {
  if (!queue.empty()) SingleShow(*queue.front().data, queue.front().milestone);
}

void UIAchievementPopupNotify::SingleShow(const AchievementConfigData& data, int milestone) {
  if (std::exchange(isShowing, true)) return;
  const auto index = static_cast<std::size_t>(milestone);
  iconImg->SetSprite(data.fish->avatarSpr);
  nameAchieve->SetText(data.NameAchievement());
  // The fish eaten in all by this milestone, as the fish book gives it: each score adds to those before it.
  int total = 0;
  // at() throws if the milestone lies past the end of the list.
  for (std::size_t k = 0; k <= index; ++k) total += data.milestones.at(k).score;
  contentTxt->SetText(FillNumber(data.ContentAchievement(), total));
  badgeImg->SetSprite(index < badgeSprites.size() ? badgeSprites[index] : engine::Sprite());

  trans->SetAnchoredPosition(pointHide->AnchoredPosition());
  trans->GetObject().SetActive(true);
  Tween::AnchoredMove(trans, pointShow->AnchoredPosition(), timeAnimShowHide).OnComplete(this, [this] {
    onShowDone();
    Tween::CallAfterReal(this, lifeTime, &UIAchievementPopupNotify::SlideOut);
  });
}

void UIAchievementPopupNotify::SlideOut() {
  Tween::AnchoredMove(trans, pointHide->AnchoredPosition(), timeAnimShowHide).OnComplete(this, [this] {
    trans->GetObject().SetActive(false);
    // The head stays queued until it is off screen. The flag falls before ShowHead, which would
    // otherwise do nothing.
    queue.pop_front();
    isShowing = false;
    ShowHead();
    onHideDone();
  });
}

}  // namespace game
