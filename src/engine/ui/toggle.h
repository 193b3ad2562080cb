#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace engine::ui {

class ToggleGroup;

/// A control that a click switches on and off. It shows one of two objects, either of which may be missing.
class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;

  template <class Target, class Function>
  Toggle& OnChange(Target&& owner, Function function) {
    onValueChanged.Add(std::forward<Target>(owner), std::move(function));
    return *this;
  }
  Toggle& SetLooks(Ref<Object> whileOn, Ref<Object> whileOff = {});
  Toggle& JoinGroup(ToggleGroup& value);

  bool IsOn() const { return isOn; }
  /// In a group, the one that was on goes off, and tells so, first.
  void SetOn(bool value, bool notify = true);
  void SetOnWithoutNotify(bool value) { SetOn(value, false); }

 protected:
  void OnPointerClick(const PointerEvent&) override;

 private:
  void ShowLook();

  bool isOn = false;
  Ref<Object> onLook;
  Ref<Object> offLook;
  Ref<ToggleGroup> group;
};

/// Toggles of which at most one is on.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;  // whether a click on the one that is on switches it off

  /// In the order they joined.
  const std::vector<Ref<Toggle>>& Toggles() const { return toggles; }
  /// Empty when all are off.
  Ref<Toggle> Current() const;

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine::ui
