#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace game {

/// Shows the parts of the interface that belong to a step exactly while the step's own object is switched on, as if
/// they were its children.
class ShowWhileActive : public Component {
 public:
  std::vector<Ref<Object>> shown;

 private:
  void OnEnable() override { Switch(true); }
  void OnDisable() override { Switch(false); }
  void Switch(bool isOn) const {
    for (const Ref<Object>& each : shown) {
      if (each) each->SetActive(isOn);
    }
  }
};

}  // namespace game
