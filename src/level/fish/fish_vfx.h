#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "foundation/prelude.h"
#include "level/fish/fish_vfx_action.h"

namespace game {

/// An effect as a fish has it: on the fish itself, or as a template whose copies are left in the water.
struct FishEffect {
  Ref<engine::ParticleSystem> attached;
  Template sample;
};

struct FishVfxData {
  FishVfxAction action{};
  FishEffect vfx;
};

/// Effects of which one is picked, if any shows at all.
struct FishVfxMultipleData {
  FishVfxAction action{};
  std::vector<FishEffect> vfxs;
  float weightAppear = 100.f;  // percent
};

/// A fish's particle effects, by occasion. An occasion without one shows nothing.
class FishVfx : public Component {
 public:
  using FishVfxAction = game::FishVfxAction;

  std::vector<FishVfxData> vfxs;
  std::vector<FishVfxMultipleData> vfxsMultiple;
  std::vector<FishVfxAction> defineUseMultiple;  // the occasions that `vfxsMultiple` serves

  /// Plays the effect on the fish, and stops it after `delayHide` real seconds if that is above 0. Gives its object.
  Ref<Object> PlaySingleVfxWithAction(FishVfxAction action, bool isLoop = false, float delayHide = 0.f);
  /// The same with a pooled copy at a place in the world.
  Ref<Object> PlayMultipleVfxWithAction(FishVfxAction action, const Vec3& position, float delayHide = 0.f);
  void StopSingleVfxWithAction(FishVfxAction action);

 private:
  /// Null when there is none, or chance is against it.
  const FishEffect* Choose(FishVfxAction action) const;
};

}  // namespace game
