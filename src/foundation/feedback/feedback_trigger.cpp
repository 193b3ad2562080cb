/*
 * Connects one source, chosen by `mode`, to the virtual Play. Control modes subscribe once on
 * creation, while Enable and Disable answer the component's own callbacks.
 */
#include "foundation/feedback/feedback_trigger.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace game {

void FeedbackTrigger::SetUp() {
  // A control assigned beforehand is kept, so calling SetUp again is harmless to it.
  if (mode == TriggerMode::Button && !btn) btn = GetObject().Get<ui::Button>();
  if (mode == TriggerMode::Toggle && !toggle) toggle = GetObject().Get<ui::Toggle>();
}

void FeedbackTrigger::PlayToggle(bool isOn) {
  // By default only switching on plays; a subclass may override this.
  if (isOn) Play();
}

void FeedbackTrigger::OnCreate() {
  SetUp();
  if (mode == TriggerMode::Button && btn) btn->OnClick(this, &FeedbackTrigger::Play);
  if (mode == TriggerMode::Toggle && toggle) toggle->OnChange(this, &FeedbackTrigger::PlayToggle);
}

void FeedbackTrigger::OnEnable() {
  if (mode == TriggerMode::Enable) Play();
}

void FeedbackTrigger::OnDisable() {
  if (mode == TriggerMode::Disable) Play();
}

}  // namespace game
