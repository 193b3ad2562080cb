#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "foundation/prelude.h"

namespace game {

class ImmortalAnimator;

enum class SpineAnimType { none = -1, idle, idle_2, eat, suck, flip };

/// The clip that plays one kind of animation.
struct SpineAnimData {
  SpineAnimType typeAnim = SpineAnimType::idle;
  std::string animAsset;  // the clip's name in the rig
  float defaultTimeScale = 1.f;
};

/// Plays a skeleton's clips by kind, and tells of their ends and events. Every fish, creature and lobby character is
/// animated through one, which its template adds with Attach.
class SpineAnim : public Component {
 public:
  /// Adds a skeleton of that rig to `object`, and a wrapper that knows each of the usual clips that the rig has.
  static SpineAnim& Attach(Object& object, std::string_view rigName, engine::Sorting place = {});

  Ref<engine::Skeleton> anim;  // the object's own when left empty
  std::vector<SpineAnimData> defineSpine;
  Ref<ImmortalAnimator> animator;  // optional
  Callback<const engine::AnimationEvent&> eventActive;

  /// Starts the clip at its own default speed, whatever speed is asked for, and ends the one before it first.
  /// `complete` is for a clip that does not loop. A `mix` above 0 is the clip's blend weight. An unknown kind does
  /// nothing.
  void PlayAnim(SpineAnimType animType, int idx = 0, bool isLoop = false, float speed = 1.f, Callback<> complete = {},
                float mix = 0.f);
  void SetDefault(bool isLoop = true, float speed = 1.f) { PlayAnim(SpineAnimType::idle, 0, isLoop, speed); }
  void ClearTrack(int trackIdx) { anim->ClearTrack(trackIdx); }
  /// Puts a school's member out of step with the others.
  void RandomTrack();

  /// The speed of the running clip.
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float value);
  SpineAnimType CurAnimType() const { return curAnimType; }
  bool IsEatenAnim() const;

  /// Shows or hides invulnerability.
  void PlayAnimator(bool isActive);
  void HideAnimator();

 protected:
  virtual void SpineEventHandle(const engine::AnimationEvent& event) { eventActive(event); }

 private:
  void OnCreate() override;
  void OnDestroy() override { eventActive = nullptr; }

  void AnimationComplete();

  std::map<SpineAnimType, SpineAnimData> defineAnim;
  Callback<> animComplete;
  Callback<> trackDone{this, &SpineAnim::AnimationComplete};  // a one-off animation plays on every bite
  std::optional<int> curEntry;                                // the track of the clip started last, until that ends
  float timeScale = 1.f;
  SpineAnimType curAnimType = SpineAnimType::none;
};

}  // namespace game
