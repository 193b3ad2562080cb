#pragma once

#include "foundation/prelude.h"

namespace game {

/// A cloud of ink that blinds the fish that swim into it. The cuttlefish takes it from the level's pool; its template
/// fades it and switches it off.
class InkTrap : public Component {
 public:
  /// `seconds` is how long a fish stays blinded.
  void SetUp(float seconds, const Vec3& position);
  float Duration() const { return duration; }

 private:
  void OnEnable() override { isSetUp = false; }
  void OnDisable() override { isSetUp = false; }
  void OnTriggerEnter(Collider& other) override;

  float duration = 2.f;
  bool isSetUp = false;
};

}  // namespace game
