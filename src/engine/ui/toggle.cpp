/*
 * Flips a two-state control and switches off its group's current toggle when another goes on.
 * Clicks and direct calls both end in SetOn, which swaps the looks before it tells listeners.
 */
#include "engine/ui/toggle.h"

namespace engine::ui {

Toggle& Toggle::SetLooks(Ref<Object> whileOn, Ref<Object> whileOff) {
  onLook = whileOn;
  offLook = whileOff;
  ShowLook();
  return *this;
}

Toggle& Toggle::JoinGroup(ToggleGroup& value) {
  if (value.Current()) SetOnWithoutNotify(false);
  group = value;
  value.toggles.emplace_back(this);
  return *this;
}

void Toggle::SetOn(bool value, bool notify) {
  if (value == isOn) return;
  // Looked up before isOn changes, because Current returns the first toggle that is on and could
  // otherwise find this one. The rival's own call passes false, so it looks for no rival in turn.
  const auto rival = value && group ? group->Current() : nullptr;
  isOn = value;
  ShowLook();
  if (rival) rival->SetOn(false, notify);
  if (notify) onValueChanged(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const bool mustStayOn = isOn && group && !group->allowSwitchOff;
  if (IsUsable() && !mustStayOn) SetOn(!isOn);
}

void Toggle::ShowLook() {
  if (onLook) onLook->SetActive(isOn);
  if (offLook) offLook->SetActive(!isOn);
}

Ref<Toggle> ToggleGroup::Current() const {
  const auto found = std::ranges::find_if(toggles, [](const auto& toggle) { return toggle && toggle->IsOn(); });
  return found == toggles.end() ? nullptr : *found;
}

}  // namespace engine::ui
