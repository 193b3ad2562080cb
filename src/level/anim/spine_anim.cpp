/*
 * Plays clips that are looked up by kind, and remembers the track started last until its clip
 * ends. A one-off clip that finishes and a clip that is cut short by the next both go through
 * AnimationComplete, which clears that state before it runs the caller's callback. Changes of
 * speed and the random offset act on the remembered track, and do nothing without one.
 */
#include "level/anim/spine_anim.h"

#include <array>
#include <utility>

#include "level/anim/immortal_animator.h"

namespace game {
namespace {

/// The clips that the rigs share, by the kind that plays them.
constexpr std::array<std::pair<SpineAnimType, std::string_view>, 5> kUsualClips{{
    {SpineAnimType::idle, "Idle"},
    {SpineAnimType::idle_2, "Idle2"},
    {SpineAnimType::eat, "Eat"},
    {SpineAnimType::suck, "Suck"},
    {SpineAnimType::flip, "Flip"},
}};

constexpr float kRandomSpeedMin = 0.8f;
constexpr float kRandomSpeedMax = 1.2f;

}  // namespace

SpineAnim& SpineAnim::Attach(Object& object, std::string_view rigName, engine::Sorting place) {
  auto& skeleton = object.Add<engine::Skeleton>(rigName, place);
  auto& wrapper = object.Add<SpineAnim>();
  wrapper.anim = skeleton;
  for (const auto& [type, clip] : kUsualClips) {
    if (skeleton.GetRig().FindClip(clip)) wrapper.defineSpine.push_back({type, std::string(clip), 1.f});
  }
  // Rebuilt from defineSpine, which was filled only after the component had been added.
  wrapper.defineAnim.clear();
  for (const SpineAnimData& data : wrapper.defineSpine) wrapper.defineAnim.try_emplace(data.typeAnim, data);
  return wrapper;
}

void SpineAnim::OnCreate() {
  // The first record of a kind wins; later ones of the same kind are ignored.
  for (const SpineAnimData& data : defineSpine) defineAnim.try_emplace(data.typeAnim, data);
  if (!anim) anim = GetObject().Get<engine::Skeleton>();
  if (anim) anim->OnEvent.Add(this, [this](const engine::AnimationEvent& event) { SpineEventHandle(event); });
}

void SpineAnim::PlayAnim(SpineAnimType animType, int idx, bool isLoop, float /*speed*/, Callback<> complete,
                         float mix) {
  const auto record = defineAnim.find(animType);
  if (record == defineAnim.end() || !anim) return;
  anim->timeScale = timeScale = record->second.defaultTimeScale;
  // Comes before Play, so that the earlier clip's callback is not mistaken for the new one's.
  if (curEntry) AnimationComplete();

  auto& track = anim->Play(idx, record->second.animAsset, isLoop);
  curEntry = idx;
  if (mix > 0.f) track.weight = mix;
  if (!isLoop) {
    animComplete = std::move(complete);
    track.onComplete = trackDone;
  }
  curAnimType = animType;
}

void SpineAnim::AnimationComplete() {
  // Without this, a clip that was cut short could still report its end and finish its successor.
  if (curEntry && anim) anim->GetTrack(*curEntry).onComplete = nullptr;
  curEntry.reset();
  curAnimType = SpineAnimType::none;
  // Moved out before the call, so a callback that starts another one-off clip can store its own
  // `complete` without losing it here.
  if (const Callback<> done = std::exchange(animComplete, nullptr)) done();
}

void SpineAnim::SetTimeScale(float value) {
  if (value == timeScale || !curEntry || !anim) return;
  anim->GetTrack(*curEntry).speed = value;
  timeScale = value;
}

bool SpineAnim::IsEatenAnim() const {
  if (!curEntry || !anim) return false;
  const auto* clip = anim->GetTrack(*curEntry).clip;
  // Goes by the clip's name in the rig, not by curAnimType.
  return clip && clip->name == "Eat";
}

void SpineAnim::RandomTrack() {
  if (!curEntry || !anim) return;
  auto& track = anim->GetTrack(*curEntry);
  if (!track.clip) return;
  auto& random = Random::Visual();
  // For a clip of 2 seconds the start falls between 0 and 2. The offset separates the members at
  // once, and the differing speeds keep them from falling into step later.
  track.time = random.Range(0.f, track.clip->duration);
  track.speed = random.Range(kRandomSpeedMin, kRandomSpeedMax);
}

void SpineAnim::PlayAnimator(bool isActive) {
  if (!animator) return;
  animator->SetEnabled(isActive);
  animator->SetImmortal(isActive);
}

void SpineAnim::HideAnimator() {
  // Enough by itself, as the animator's OnDisable takes away the bubble and the tint.
  if (animator) animator->SetEnabled(false);
}

}  // namespace game
