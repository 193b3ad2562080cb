#pragma once

#include "foundation/prelude.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

namespace game {

/// What sets a trigger off. `None` leaves it to whoever calls it.
enum class TriggerMode { None, Button, Enable, Disable, Toggle };

/// What the sound and vibration triggers share: it listens to its object, or to a control, and calls Play. Added by
/// the object's template.
class FeedbackTrigger : public Component {
 public:
  const TriggerMode mode;
  Ref<ui::Button> btn;     // the object's own when left empty
  Ref<ui::Toggle> toggle;  // likewise

  /// Looks up the control that the mode needs.
  void SetUp();

 protected:
  explicit FeedbackTrigger(TriggerMode mode) : mode(mode) {}

 private:
  virtual void Play() = 0;
  virtual void PlayToggle(bool isOn);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
