/*
 * Fills reward cells and plays their exit when the rewards are claimed. UpdateUI keeps a copy of
 * the reward, which Show and RunAnim read later, so it has to come first. In UIRewardExt it also
 * undoes what an earlier RunAnim left behind, as cells are used again for new lists.
 */
#include "meta/rewards/ui_reward.h"

#include "data/database.h"
#include "foundation/ext/number_ext.h"
#include "lobby/screen/lobby_view.h"

namespace game {
namespace {

// Together with the 0.8 second move this makes 1.3 seconds, the time
// UIRewardClaimed::kBoosterFlightSeconds waits; change them together.
constexpr float kFlyDelay = 0.5f;  // real time, as the rest of the flight

}  // namespace

std::string UIReward::IconOf(const RewardData& reward, const std::string& goldSprite) {
  if (!reward.sprite.empty()) return reward.sprite;
  if (reward.type == RewardType::Booster) {
    const BoosterProductConfigData* booster = Database::boosterProductConfig()->GetBooster(reward.boosterType);
    return booster ? booster->avatarSprite : std::string();
  }
  if (reward.type == RewardType::Gold) return goldSprite;
  return {};
}

std::string UIReward::AmountText(float amount) { return fmt::format("{}", amount); }

void UIReward::Show(const std::string& icon) {
  for (const auto& image : icons) image->SetSprite(icon);  // none for an empty name
  for (const auto& text : texts) text->SetText(FormatText(AmountText(data.amount)));
}

// Uses only the reward's own sprite; the fallbacks of IconOf apply in UIRewardExt.
void UIReward::UpdateUI(const RewardData& reward) {
  data = reward;
  Show(reward.sprite);
}

void UIRewardExt::UpdateUI(const RewardData& reward) {
  data = reward;
  Show(IconOf(reward, goldDefaultSprite));
  // Any type other than Booster takes the gold look.
  const bool isBooster = reward.type == RewardType::Booster;
  boosterRewardObj->SetActive(isBooster);
  goldRewardObj->SetActive(!isBooster);
  for (const auto& part : isBooster ? boosterComponent : goldComponent) part->SetActive(true);
  doubleRewardObj->SetActive(false);
  // A flight still running would go on turning and shrinking the cell after the resets below, and
  // hide it at its end.
  for (const Tween& tween : {scaleUp, move, turn, shrink}) tween.Kill();
  GetObject().SetLocalRotation(0.f);
  GetObject().SetLocalScale(1.f);
}

void UIRewardExt::RunAnim() {
  if (data.type != RewardType::Booster) {
    // The top bar shows the gold flying.
    for (const auto& part : goldComponent) part->SetActive(false);
    return;
  }
  for (const auto& part : boosterComponent) part->SetActive(false);
  const Ref<LobbyView> lobby = *LobbyView::Instance;
  // With no inventory button on screen there is nowhere to fly, so the cell just disappears.
  if (!lobby || !lobby->inventoryPoint || !lobby->inventoryPoint->IsActiveInScene()) {
    GetObject().SetActive(false);
    return;
  }
  RunAnim(kFlyDelay, lobby->inventoryPoint->Position2D());
}

void UIRewardExt::RunAnim(float delay, Vec2 destination) {
  Object& self = GetObject();
  const float angle = NumberExt::AngleFollowDirection2D(destination - self.Position2D()) + 180.f;
  // The swell ends at 0.3 seconds, before the shrink starts on the same scale at kFlyDelay.
  scaleUp = Tween::Scale(self, 1.05f, 0.3f).Ease(Ease::OutBack).RealTime();
  move = Tween::Move(self, destination, 0.8f).Delay(delay).Ease(Ease::InBack).RealTime();
  turn = Tween::Rotate(self, angle, 0.5f).Delay(delay).Ease(Ease::Flash).RealTime();
  // Ends together with the move, so its completion is the one that hides the cell.
  shrink = Tween::Scale(self, 0.2f, 0.8f).Delay(delay).Ease(Ease::Linear).RealTime().OnComplete(this, [this] {
    GetObject().SetActive(false);
  });
}

}  // namespace game
