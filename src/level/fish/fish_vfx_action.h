#pragma once

namespace game {

/// The occasions on which a fish shows a particle effect.
enum class FishVfxAction {
  SpeedBoost,
  Eat,
  Suck,
  Stun,
  Shield,
  Confuse,
  Rage,
  Ink,
  Dash,
  EatSmall,
  EatMedium,
  EatLarge,
  EatSuperLarge,
  EatBigSize,
};

}  // namespace game
