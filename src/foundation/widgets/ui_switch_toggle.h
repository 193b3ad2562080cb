#pragma once

#include <optional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/localize_object.h"
#include "foundation/prelude.h"

namespace game {

/// A two-state switch whose knob slides and whose background changes colour, on real time. Made by kit::Switch; its
/// owner stores the state when it is called back.
class UISwitchToggle : public Component {
 public:
  /// The look of one state.
  struct SwitchGroup {
    Color bgColor;
    std::string content;  // the label, when no key is set
    LocalizedString localizeString;
    Ref<Object> startTrans;  // where the knob rests; for UISwitchOnOff, the state's picture
    float timeAnim = 0.f;
    std::optional<Vec2> labelPosition;  // anchored; for a label that makes way for the knob
  };

  SwitchGroup onSwitch;
  SwitchGroup offSwitch;
  Ref<ui::Image> bgImg;  // these three are optional
  Ref<ui::Text> contentTxt;
  Ref<Object> switchTrans;

  bool SwitchStatus() const { return switchStatus; }
  /// Shows that state at once, without calling back.
  virtual void SetUp(bool status, Callback<bool> onSwitched);
  /// The click.
  void Switch();
  void RefeshContent() { ShowLabel(CurrentGroup()); }

 protected:
  virtual void Switch(const SwitchGroup& group);
  const SwitchGroup& CurrentGroup() const { return switchStatus ? onSwitch : offSwitch; }
  void ShowLabel(const SwitchGroup& group);

 private:
  Vec2 KnobPlace(const SwitchGroup& group) const;

  bool switchStatus = false;
  Callback<bool> OnSwitch;
  Tween change;
};

/// A switch that shows one of two pictures instead. Made by kit::RoundSwitch.
class UISwitchOnOff : public UISwitchToggle {
 public:
  using UISwitchToggle::Switch;
  void SetUp(bool status, Callback<bool> onSwitched) override;

 private:
  void Switch(const SwitchGroup& group) override;
};

}  // namespace game
