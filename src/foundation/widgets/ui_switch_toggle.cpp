/*
 * Keeps the state of a switch and its look in step. SetUp applies a state directly, while the
 * click flips it, hands the matching group to the virtual Switch and then calls the owner with the
 * new state. UISwitchOnOff replaces the middle step, swapping pictures where the base runs tweens.
 */
#include "foundation/widgets/ui_switch_toggle.h"

#include "level/in_game_define.h"

namespace game {

void UISwitchToggle::SetUp(bool status, Callback<bool> onSwitched) {
  switchStatus = status;
  const SwitchGroup& group = CurrentGroup();
  // A change still under way would go on pulling the colour and knob towards the earlier state.
  change.Kill();
  if (bgImg) bgImg->SetColor(group.bgColor);
  ShowLabel(group);
  if (switchTrans) switchTrans->SetLocalPosition(KnobPlace(group));
  OnSwitch = std::move(onSwitched);
}

void UISwitchToggle::Switch() {
  switchStatus = !switchStatus;
  Switch(CurrentGroup());
  OnSwitch(switchStatus);
}

void UISwitchToggle::Switch(const SwitchGroup& group) {
  change.Kill();
  change = Tween::Sequence(this).RealTime();
  // Both tweens are inserted at 0, so colour and knob move together.
  if (bgImg) change.Insert(0.f, Tween::Tint(bgImg, group.bgColor, group.timeAnim).Ease(Ease::Linear));
  if (switchTrans)
    change.Insert(0.f, Tween::LocalMove(switchTrans, KnobPlace(group), group.timeAnim).Ease(Ease::Linear));
  ShowLabel(group);
}

void UISwitchToggle::ShowLabel(const SwitchGroup& group) {
  if (!contentTxt) return;
  if (InGameDefine::LocalizeIsValidate(group.localizeString)) {
    contentTxt->SetKey(group.localizeString);
  } else {
    contentTxt->SetText(group.content);
  }
  if (group.labelPosition) contentTxt->GetRect().SetAnchoredPosition(*group.labelPosition);
}

/// In the space of the knob's parent, which holds while the switch is being moved or scaled.
Vec2 UISwitchToggle::KnobPlace(const SwitchGroup& group) const {
  return switchTrans->Parent()->ToLocal(group.startTrans->Position2D());
}

void UISwitchOnOff::SetUp(bool status, Callback<bool> onSwitched) {
  UISwitchToggle::SetUp(status, std::move(onSwitched));
  // The base knows nothing of the two pictures, so they are chosen here. This overload does not
  // call the owner back.
  Switch(CurrentGroup());
}

void UISwitchOnOff::Switch(const SwitchGroup& group) {
  onSwitch.startTrans->SetActive(false);
  offSwitch.startTrans->SetActive(false);
  ShowLabel(group);
  group.startTrans->SetActive(true);
}

}  // namespace game
