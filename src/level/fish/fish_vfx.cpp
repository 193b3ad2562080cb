/*
 * Picks the particle effect for an occasion and plays it, either on the fish itself or as a pooled
 * copy at a place in the world. Both play methods ask Choose for a record, then use their own half
 * of it, `attached` or `sample`, and give an empty reference when that half is missing. Stopping
 * looks only in `vfxs` and draws no chance.
 */
#include "level/fish/fish_vfx.h"

#include <algorithm>

#include "foundation/pool/pool_system_no_singleton.h"

namespace game {
namespace {

// A weight is compared with a draw of 1 to 99: 100 always shows, 1 never does.
constexpr int kLeastDraw = 1;
constexpr int kDrawBound = 100;

void StopAfter(engine::ParticleSystem& system, float delayHide) {
  if (delayHide <= 0.f) return;
  Tween::CallAfterReal(system, delayHide, [&system] { system.Stop(); });
}

}  // namespace

const FishEffect* FishVfx::Choose(FishVfxAction action) const {
  // An occasion in this list never falls back to `vfxs`, even when the draw goes against it.
  if (std::ranges::find(defineUseMultiple, action) != defineUseMultiple.end()) {
    const auto record = std::ranges::find(vfxsMultiple, action, &FishVfxMultipleData::action);
    if (record == vfxsMultiple.end()) return nullptr;
    // A weight of 50 shows for the draws 1 to 49.
    const int draw = Random::Range(kLeastDraw, kDrawBound);
    if (!(record->weightAppear > static_cast<float>(draw)) || record->vfxs.empty()) return nullptr;
    return &record->vfxs[Random::Range(0, static_cast<int>(record->vfxs.size()))];
  }
  const auto record = std::ranges::find(vfxs, action, &FishVfxData::action);
  return record == vfxs.end() ? nullptr : &record->vfx;
}

Ref<Object> FishVfx::PlaySingleVfxWithAction(FishVfxAction action, bool isLoop, float delayHide) {
  const FishEffect* effect = Choose(action);
  if (!effect || !effect->attached) return {};
  engine::ParticleSystem& system = *effect->attached;
  Object& object = system.GetObject();
  system.loop = isLoop;
  // This must be read before SetActive: an inactive object with `playOnEnable` starts as it is
  // switched on, and a second Play is needed only if it did not.
  const bool startsItself = !object.IsActive() && system.playOnEnable;
  object.SetActive(true);
  if (!startsItself || !system.IsPlaying()) system.Play();
  StopAfter(system, delayHide);
  return object;
}

Ref<Object> FishVfx::PlayMultipleVfxWithAction(FishVfxAction action, const Vec3& position, float delayHide) {
  const FishEffect* effect = Choose(action);
  if (!effect || !effect->sample || !PoolSystemNoSingleton::Ins()) return {};
  Object& copy = PoolSystemNoSingleton::RequireObjectAt(effect->sample, position);
  const auto system = copy.GetInChildren<engine::ParticleSystem>();
  if (system && (!system->playOnEnable || !system->IsPlaying())) system->Play();
  if (delayHide > 0.f) Tween::CallAfterReal(copy, delayHide, [&copy] { copy.SetActive(false); });
  return copy;
}

void FishVfx::StopSingleVfxWithAction(FishVfxAction action) {
  const auto record = std::ranges::find(vfxs, action, &FishVfxData::action);
  if (record != vfxs.end() && record->vfx.attached) record->vfx.attached->GetObject().SetActive(false);
}

}  // namespace game
