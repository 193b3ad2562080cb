/*
 * Shows an effect by restarting one sample object or by requesting an object from the pool. Both
 * paths first refresh the stored position from `vfxPoint` when there is one.
 */
#include "foundation/feedback/vfx_trigger.h"

#include "engine/render/particle_system.h"
#include "foundation/pool/pool_system_no_singleton.h"

namespace game {

void VfxTrigger::SetUp(const Vec3& position) {
  vfxPosition = position;
  if (vfxSample) vfxParticle = vfxSample->Get<engine::ParticleSystem>();
}

void VfxTrigger::PlayVfxTrigger() {
  if (!vfxSample) return;
  if (vfxPoint) vfxPosition = vfxPoint->Position();
  // Covers a sample that was assigned without calling SetUp.
  if (!vfxParticle) vfxParticle = vfxSample->Get<engine::ParticleSystem>();
  vfxSample->SetPosition(vfxPosition);
  // The object is placed and activated before its particles start.
  vfxSample->SetActive(true);
  vfxParticle->Play();
}

void VfxTrigger::PlayPoolVfxTrigger() {
  if (!vfxTemplate) return;
  if (vfxPoint) vfxPosition = vfxPoint->Position();
  // Pooled effects are put on the z = 0 plane, and the stored position keeps that zero.
  vfxPosition.z = 0.f;
  PoolSystemNoSingleton::RequireObject(vfxTemplate)->SetPosition(vfxPosition);
}

}  // namespace game
