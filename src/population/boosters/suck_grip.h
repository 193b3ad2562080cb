#pragma once

#include <cstdint>

#include "foundation/prelude.h"

namespace game {

class FieldOfView;
class Fish;

/// The hold of the player's suck cone on a pickup or a creature, which keeps it. The default holds nothing.
class SuckGrip {
 public:
  SuckGrip() = default;
  explicit SuckGrip(FieldOfView& cone);

  explicit operator bool() const { return static_cast<bool>(cone); }

  Ref<Fish> Sucker() const;
  bool IsSuckerDead() const;
  Vec2 ConePosition() const;
  /// How far it pulls in this frame.
  float Step() const;
  /// Whether something at `position` has arrived at the sucking fish's mouth.
  bool HasReachedMouth(Vec2 position) const;

 private:
  Ref<FieldOfView> cone;
  std::uint64_t idInstanceDetectSuck = 0;
};

}  // namespace game
