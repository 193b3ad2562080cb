#pragma once

#include "foundation/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Plays a particle effect at a stored position, or wherever a followed object is: either by replaying one effect
/// object or with a fresh copy from the scene's pool. Added by the template of the object that shows the effect.
class VfxTrigger : public Component {
 public:
  Ref<Object> vfxSample;  // the effect that is replayed
  Template vfxTemplate;   // what pooled copies are made from
  Ref<Object> vfxPoint;   // optional: its position is taken at every play
  Vec3 vfxPosition;
  Ref<engine::ParticleSystem> vfxParticle;  // that of `vfxSample` when left empty

  void SetUp(const Vec3& position);
  void SetVFXPoint(Ref<Object> point) { vfxPoint = point; }

  /// Each does nothing without its effect.
  void PlayVfxTrigger();
  void PlayPoolVfxTrigger();
};

}  // namespace game
