#pragma once

#include <string_view>

#include "foundation/prelude.h"

// What a builder can have happen whenever an object of the interface is switched on.

namespace game {

/// Calls back each time its object is switched on, after the components that were added before it.
class WhenShown : public Component {
 public:
  template <class Function>
  explicit WhenShown(Function function) : action(this, std::move(function)) {}

 private:
  void OnEnable() override { action(); }

  Callback<> action;
};

/// Grows the object from nothing, with an overshoot, after `delay` seconds of real time.
void PopIn(Object& object, float delay = 0.f);
/// Makes the object swell for a moment, now.
void Punch(Object& object);
/// One of the particle effects, `offset` from the middle of `parent`.
Object& AddEffect(Object& parent, std::string_view name, Vec2 offset = {}, float scale = 1.f);

}  // namespace game
