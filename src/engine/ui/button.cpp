#include "engine/ui/button.h"

#include "engine/render/draw_list.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {

/// Greys the control's branch while it is out of use. Added when that first happens.
class Selectable::Greying : public DrawScope {
 public:
  explicit Greying(const Selectable& control) : control(control) {}

 private:
  void Apply(DrawState& state) const override { state.grey |= control.greyWhenOff && !control.interactable; }

  const Selectable& control;  // on the same object
};

void Selectable::SetInteractable(bool value) {
  interactable = value;
  if (!value && !std::exchange(hasGreying, true)) GetObject().Add<Greying>(*this);
}

bool Selectable::IsUsable() const {
  for (Ref<Object> object = GetObject(); object; object = object->Parent()) {
    const auto group = object->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return IsLive() && interactable;
}

}  // namespace engine::ui
