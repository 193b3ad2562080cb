/*
 * Turns the clocks of the clip lanes into bone matrices and then into one batch of textured
 * triangles. Advancing moves time and raises cues, while posing is worked out afresh from those
 * times and stores nothing. Lanes are applied in order, so a later one works on the pose that the
 * earlier ones left. Listeners may start or clear clips in the middle of an advance, which is why
 * each lane counts its changes.
 */
#include "engine/anim/skeleton.h"

#include <utility>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr std::string_view kFirstClip = "Idle";
constexpr float kFadeSeconds = 0.1f;
constexpr float kReachBeyondRest = 0.35f;  // of the rig's length: no clip takes a part further
constexpr float kFaintestAlpha = 0.01f;

// The columns are the bone's turned and scaled x and y axes, then its shift from the parent. An
// unturned bone skips the trigonometry.
Affine MatrixOf(const BonePose& pose, Vec2 restOffset) {
  const auto& [x, y, angle, scaleX, scaleY, alpha] = pose.values;
  const Vec2 along = angle == 0.f ? Vec2(1.f, 0.f) : DirectionOf(angle);
  return {along * scaleX, Vec2(-along.y, along.x) * scaleY, restOffset + Vec2(x, y)};
}

}  // namespace

Skeleton::Skeleton(std::string_view rigName, Sorting place) : Skeleton(Rig::Load(rigName), place) {}

Skeleton::Skeleton(std::shared_ptr<const Rig> shown, Sorting place) : rig(std::move(shown)) {
  sorting = place;
  // A rig without this clip gets an empty track here and no fault, unlike in Play.
  GetTrack(0).clip = rig->FindClip(kFirstClip);
  GetTrack(0).loop = true;
}

Skeleton::Track& Skeleton::Play(int track, std::string_view clipName, bool loop) {
  // Clearing first resets speed, weight and callback, so nothing set for the old clip carries over
  // to the new one.
  ClearTrack(track);
  Track& started = GetTrack(track);
  started.clip = rig->FindClip(clipName);
  started.loop = loop;
  if (!started.clip) Fault("the rig {} has no clip {}", rig->Name(), clipName);
  return started;
}

void Skeleton::ClearTrack(int track) {
  Lane& lane = lanes.at(static_cast<std::size_t>(track));
  // A clip that is replaced before it has moved was never seen, so the fade from the one before it goes on.
  if (lane.track.clip && lane.track.time > 0.f) {
    lane.fadingClip = lane.track.clip;
    lane.fadingTime = lane.track.time;
    lane.fadingWeight = lane.track.weight;
    lane.fadeLeft = 1.f;
  }
  lane.track = {};
  lane.isComplete = false;
  ++lane.plays;
}

void Skeleton::Advance(float seconds) {
  for (int index = 0; index < kTracks; ++index) AdvanceTrack(index, seconds);
}

void Skeleton::AdvanceTrack(int index, float seconds) {
  Lane& lane = lanes[static_cast<std::size_t>(index)];
  Track& track = lane.track;
  // This comes before the early return because a cleared or finished track must still fade out. A
  // step of 0.025 s takes off 0.25.
  lane.fadeLeft = std::max(0.f, lane.fadeLeft - seconds / kFadeSeconds);
  if (!track.clip || lane.isComplete) return;

  const Clip& clip = *track.clip;
  const float from = track.time;
  const float to = from + std::max(0.f, seconds * track.speed);
  track.time = track.loop ? Repeat(to, clip.duration) : std::min(to, clip.duration);

  const std::uint32_t plays = lane.plays;
  for (const Clip::Cue& cue : clip.cues) {
    // In a loop, a cue behind the clock belongs to the next round: with a 1 s clip going from 0.9
    // to 1.1, a cue at 0.05 is due at 1.05. The end of the span is left out, so a cue right on it
    // waits for the next step and is not raised twice.
    const float due = cue.time < from && track.loop ? cue.time + clip.duration : cue.time;
    if (due < from || due >= to) continue;
    OnEvent({cue.name, index});
    // The listener has changed this lane, so the remaining cues and the completion of the old clip
    // no longer apply.
    if (lane.plays != plays) return;
  }

  if (track.loop || to < clip.duration) return;
  lane.isComplete = true;
  // Taken out before ClearTrack wipes the track, and called last so that a clip started by the
  // callback is not cleared again.
  const Callback<> onComplete = std::exchange(track.onComplete, nullptr);
  if (index > 0) ClearTrack(index);
  onComplete();
}

Skeleton::Pose Skeleton::CurrentPose() const {
  const std::vector<Rig::Bone>& bones = rig->Bones();
  std::array<BonePose, Rig::kMaxBones> local;
  for (std::size_t i = 0; i < bones.size(); ++i) local[i].values[BonePose::kAlpha] = bones[i].alpha;

  for (const Lane& lane : lanes) {
    const auto applyTrack = [&] {
      if (lane.track.clip) lane.track.clip->Apply(lane.track.time, lane.track.weight, local);
    };
    if (lane.fadeLeft == 0.f) {
      applyTrack();
      continue;
    }
    // Old and new clip are each laid over the same lower lanes, then mixed. The fading clip is
    // never null here, as ClearTrack sets it together with fadeLeft. With no new clip, the mix
    // sinks back to the lower lanes.
    auto faded = local;
    lane.fadingClip->Apply(lane.fadingTime, lane.fadingWeight, faded);
    applyTrack();
    for (std::size_t i = 0; i < bones.size(); ++i) {
      for (std::size_t channel = 0; channel < BonePose::kChannels; ++channel) {
        local[i].values[channel] = Lerp(local[i].values[channel], faded[i].values[channel], lane.fadeLeft);
      }
    }
  }

  Pose pose;
  for (std::size_t i = 0; i < bones.size(); ++i) {
    // Parents come first in the list, so the parent's entry is already final. Alpha multiplies
    // down the chain: 0.5 under 0.5 shows as 0.25.
    const PosedBone parent = i == 0 ? PosedBone{} : pose[bones[i].parent];
    pose[i] = {parent.matrix * MatrixOf(local[i], bones[i].offset), parent.alpha * local[i].values[BonePose::kAlpha]};
  }
  return pose;
}

Affine Skeleton::BoneMatrix(std::size_t bone) const { return CurrentPose().at(bone).matrix; }

void Skeleton::Draw(DrawList& list) {
  if (rig->Parts().empty() || !list.IsVisible(rig->Bounds().Grown(rig->Length() * kReachBeyondRest))) return;

  // Shared by all skeletons only to keep their memory from frame to frame.
  static std::vector<Vertex> vertices;
  static std::vector<std::uint16_t> indices;
  vertices.clear();
  indices.clear();

  const Pose pose = CurrentPose();
  for (const Rig::Part& part : rig->Parts()) {
    const PosedBone& bone = pose[part.bone];
    if (bone.alpha < kFaintestAlpha) continue;

    // Must run before the part's vertices are added, since vertices.size() is still the index of
    // its first one. A strip of 6 vertices gives pairs 0 and 2, so two quads and 12 indices.
    for (std::size_t pair = vertices.size(); pair + 2 < vertices.size() + part.strip.size(); pair += 2) {
      for (const std::size_t corner : {0u, 1u, 2u, 2u, 1u, 3u}) {
        indices.push_back(static_cast<std::uint16_t>(pair + corner));
      }
    }
    // Re-expresses a vertex from the bend bone, so that both bones agree at rest. With the bones
    // at x 3 and 5 this is -2, and a vertex at 1 becomes -1: both mean x 4.
    const Vec2 toBendBone = rig->Bones()[part.bone].restPosition - rig->Bones()[part.bendBone].restPosition;
    for (const Rig::PartVertex& vertex : part.strip) {
      Vec2 position = bone.matrix.Point(vertex.position);
      if (vertex.bend > 0.f) {
        position = Lerp(position, pose[part.bendBone].matrix.Point(vertex.position + toBendBone), vertex.bend);
      }
      vertices.push_back({position, vertex.uv, Color{}.WithAlpha(bone.alpha)});
    }
  }
  if (!indices.empty()) list.Triangles(&rig->Parts().front().sprite.GetTexture(), vertices, indices);
}

}  // namespace engine
