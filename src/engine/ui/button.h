#pragma once

#include "engine/core/static.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// A control that can be put out of use in two ways: disabled, it looks the same; not interactable, it and everything
/// under it are drawn grey, unless `greyWhenOff` is cleared.
class Selectable : public PointerHandler {
 public:
  bool greyWhenOff = true;

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);
  /// Active, enabled, interactable, and in no canvas group that is not.
  bool IsUsable() const;

 private:
  class Greying;

  bool interactable = true;
  bool hasGreying = false;
};

class Button : public Selectable {
 public:
  Event<> onClick;
  /// The Escape key, or a phone's back key, presses the topmost such button on screen, unless something covers it: a
  /// dialog's close button. A dialog that must be answered has none, and so keeps the key from those below it.
  bool answersBack = false;

  /// Does what a tap on it does, sound included, when it is usable.
  void Press() { OnPointerClick({}); }

  /// The clicks that a usable button has answered in this run: the moment the interface first takes input shows here.
  static int ClicksAnswered() { return *clicksAnswered; }

  /// Adds a listener: `OnClick(dialog, &Dialog::CloseBtnHandle)` or `OnClick(owner, [] { ... })`.
  template <class Target, class Function>
  Button& OnClick(Target&& owner, Function function) {
    onClick.Add(std::forward<Target>(owner), std::move(function));
    return *this;
  }

 protected:
  void OnPointerClick(const PointerEvent&) override {
    if (!IsUsable()) return;
    ++*clicksAnswered;
    onClick();
  }

 private:
  static inline Static<int> clicksAnswered{0};
};

}  // namespace engine::ui
