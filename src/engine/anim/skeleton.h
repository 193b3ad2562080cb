#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/anim/rig.h"
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/render/drawable.h"

namespace engine {

/// An event of a clip, such as the oyster's "Eat".
struct AnimationEvent {
  std::string_view name;
  int track = 0;
};

/// Shows a Rig on its object and plays the rig's clips. A higher track is laid over a lower one, so a fish can bite on
/// track 1 while it swims on track 0. Each frame only moves the tracks' clocks: bones are posed when they are drawn or
/// asked for. It starts by looping the rig's "Idle". Tint, opacity and grey come from Drawable.
///
///     auto& skeleton = model.Add<Skeleton>("oyster");
///     skeleton.Play(0, "Eat", false).onComplete = {this, &Oyster::Rest};
class Skeleton : public Drawable {
 public:
  static constexpr int kTracks = 2;

  /// A clip that is playing. One that does not loop keeps its last pose on track 0, and lets go of a higher track.
  struct Track {
    const Clip* clip = nullptr;  // null: the track is empty
    float time = 0.f;            // seconds into the clip
    float speed = 1.f;
    float weight = 1.f;
    bool loop = false;
    Callback<> onComplete;  // once, at the end of a clip that does not loop; dropped when the clip is replaced
  };

  explicit Skeleton(std::string_view rigName, Sorting place = {});
  explicit Skeleton(std::shared_ptr<const Rig> shown, Sorting place = {});

  const Rig& GetRig() const { return *rig; }

  /// Starts a clip from its beginning, fading out what the track showed. A clip that the rig lacks is a fault, and
  /// leaves the track empty.
  Track& Play(int track, std::string_view clipName, bool loop);
  Track& GetTrack(int track) { return lanes.at(static_cast<std::size_t>(track)).track; }
  void ClearTrack(int track);

  /// Moves every track on, raising the events and completions that it passes.
  void Advance(float seconds);
  /// Where a bone (Rig::BoneIndex) is now, relative to the object.
  Affine BoneMatrix(std::size_t bone) const;

  float timeScale = 1.f;  // multiplies every track's speed
  Clock clock = Clock::Game;

 private:
  // What each frame reads of a lane comes first, and the lanes follow the clock: a crowd of skeletons lies all over
  // memory, and each frame reads every one.
  struct Lane {
    float fadeLeft = 0.f;  // of what the track showed before: 1 to 0
    bool isComplete = false;
    std::uint32_t plays = 0;  // tells that a listener has replaced the clip
    Track track;

    // What the track showed before, frozen while it fades.
    const Clip* fadingClip = nullptr;
    float fadingTime = 0.f;
    float fadingWeight = 0.f;
  };
  struct PosedBone {
    Affine matrix;
    float alpha = 1.f;
  };
  using Pose = std::array<PosedBone, Rig::kMaxBones>;

  void OnUpdate() override { Advance(Time::Delta(clock) * timeScale); }
  void Draw(DrawList& list) override;

  void AdvanceTrack(int index, float seconds);
  Pose CurrentPose() const;

  std::array<Lane, kTracks> lanes;
  std::shared_ptr<const Rig> rig;

 public:
  Event<const AnimationEvent&> OnEvent;
};

}  // namespace engine
