/*
 * Builds rigs from JSON files and keeps each loaded one for later requests by the same name. A
 * rig's own file gives its bones, sprite parts and shapes, and names a clip set, which may build
 * on another set. Bones are read first, because parts and clips refer to them by name and store
 * their index. Sprites are cut into strips, so that a part can bend between two bones.
 */
#include "engine/anim/rig.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/json.h"
#include "engine/core/static.h"

namespace engine {
namespace {

// In the order of BonePose::Channel, since ReadClip turns a position in this list into a channel.
constexpr std::array<std::string_view, BonePose::kChannels> kChannelNames{"x",      "y",      "angle",
                                                                          "scaleX", "scaleY", "alpha"};
constexpr int kBendSlices = 4;

Static<std::map<std::string, std::shared_ptr<const Rig>, std::less<>>> loadedRigs;

std::string PathOf(std::string_view rigName) { return fmt::format("rigs/{}.json", rigName); }

/// The clips of rigs/clips/<name>.json, laid over those of the file that it names as its base.
Json LoadClipSet(const std::string& name) {
  // The base is loaded the same way, so it may name a base of its own; the recursion ends at a
  // file without one.
  const Json file = Json::Load(PathOf("clips/" + name));
  return file["base"] ? LoadClipSet(file["base"].As<std::string>()).Merged(file["clips"]) : file["clips"];
}

/// Cuts a sprite across the axis along which `from` and `to` lie further apart, so that it can bend between them.
std::vector<Rig::PartVertex> Slice(const Sprite& sprite, Vec2 from, Vec2 to) {
  const Rect area = sprite.Bounds();
  const int along = std::abs(to.x - from.x) >= std::abs(to.y - from.y) ? 0 : 1;
  std::vector<float> cuts{area.min[along], area.max[along]};
  // Equal points mean no bend, which leaves the two outer cuts and a plain quad of four vertices.
  for (int i = 0; from != to && i <= kBendSlices; ++i) {
    const float cut = Lerp(from[along], to[along], static_cast<float>(i) / kBendSlices);
    // Cuts on or beyond the edge are dropped, as they would add empty slices. For a sprite from
    // -10 to 10 bent from -8 to 8, the cuts are -10, -8, -4, 0, 4, 8 and 10, which makes 14
    // vertices.
    if (cut > area.min[along] && cut < area.max[along]) cuts.push_back(cut);
  }
  // The edges were added first, and `from` may lie beyond `to`, so the cuts are not yet in order
  // along the strip.
  std::ranges::sort(cuts);

  std::vector<Rig::PartVertex> strip;
  for (const float cut : cuts) {
    for (Vec2 position : {area.min, area.max}) {
      // Replaces one coordinate only, so each cut yields a vertex on either side of the sprite.
      position[along] = cut;
      const Vec2 uv = sprite.Uv().min + sprite.Uv().Size() * (position - area.min) / area.Size();
      strip.push_back({position, uv, InverseLerp(from[along], to[along], cut)});
    }
  }
  return strip;
}

}  // namespace

std::shared_ptr<const Rig> Rig::Load(std::string_view name) {
  if (const auto found = loadedRigs->find(name); found != loadedRigs->end()) return found->second;
  const Json json = Json::Load(PathOf(name));
  // A rig that throws while it is built never gets into loadedRigs, so the next call tries again.
  auto rig = std::make_shared<const Rig>(std::string(name), json, LoadClipSet(json["clips"].As<std::string>()));
  return loadedRigs->emplace(name, std::move(rig)).first->second;
}

bool Rig::Exists(std::string_view name) { return Assets::Exists(PathOf(name)); }

Rig::Rig(std::string rigName, const Json& json, const Json& clipSet)
    : name(std::move(rigName)), length(json["length"].As<float>()) {
  for (const Json& bone : json["bones"].Items()) ReadBone(bone);
  for (const Json& part : json["parts"].Items()) ReadPart(part);
  for (const auto& [clipName, clip] : clipSet.Members()) ReadClip(clipName, clip);
  for (const auto& [shapeName, shape] : json["shapes"].Members()) {
    shapes[shapeName] = {shape["at"].As<Vec2>(), shape["size"].Or(Vec2())};
  }
}

void Rig::ReadBone(const Json& json) {
  if (bones.size() == kMaxBones) json.Fail("is one bone too many");
  Bone bone;
  bone.name = json["name"].As<std::string>();
  bone.offset = bone.restPosition = json["at"].Or(Vec2());
  bone.alpha = json["alpha"].Or(1.f);
  if (!bones.empty()) {
    // The search covers only the bones read so far, so a parent has to be listed before its
    // children. The first bone is the root, and its parent is not read.
    bone.parent = BoneIndex(json["parent"].As<std::string>());
    // Offsets add up along the parents: a bone at (1, 0) under one resting at (2, 3) rests at (3,
    // 3).
    bone.restPosition += bones[bone.parent].restPosition;
  }
  bones.push_back(std::move(bone));
}

void Rig::ReadPart(const Json& json) {
  Part part;
  part.sprite = Sprite::Load(json["sprite"].As<std::string>());
  if (!part.sprite) json.Fail("has no picture");
  if (!parts.empty() && &part.sprite.GetTexture() != &parts.front().sprite.GetTexture()) {
    json.Fail("is in another atlas than the first part");
  }
  const Json bend = json["bend"];
  part.bone = BoneIndex(json["bone"].As<std::string>());
  // Without a bend both indices name the same bone.
  part.bendBone = bend ? BoneIndex(bend["bone"].As<std::string>()) : part.bone;
  part.strip = Slice(part.sprite, bend["from"].Or(Vec2()), bend["to"].Or(Vec2()));

  const Bone& bone = bones[part.bone];
  // Parts on a bone that is invisible at rest do not widen the bounds, even if a clip shows them
  // later.
  if (bone.alpha > 0.f) {
    const Rect area = part.sprite.Bounds();
    bounds = bounds.Including(bone.restPosition + area.min).Including(bone.restPosition + area.max);
  }
  parts.push_back(std::move(part));
}

void Rig::ReadClip(const std::string& clipName, const Json& json) {
  Clip& clip = clips.emplace_back();
  clip.name = clipName;
  clip.duration = json["duration"].As<float>();
  clip.fullWeight = json["fullWeight"].Or(1.f);
  // Both are divisors: Curve divides by the duration, Clip::Apply by the full weight.
  if (clip.duration <= 0.f || clip.fullWeight <= 0.f) json.Fail("needs a duration and a full weight above 0");
  for (const auto& [cueName, time] : json["events"].Members()) clip.cues.push_back({cueName, time.As<float>()});

  // Goes by the rig's bones, so a clip's entries for bones that this rig lacks are passed over,
  // and rigs with different bones can share a clip set.
  for (std::size_t bone = 0; bone < bones.size(); ++bone) {
    for (const auto& [channelName, curve] : json["bones"][bones[bone].name].Members()) {
      const auto known = std::ranges::find(kChannelNames, channelName);
      if (known == kChannelNames.end()) curve.Fail("is not a channel");
      const auto channel = static_cast<BonePose::Channel>(known - kChannelNames.begin());
      const bool isOffset = channel == BonePose::kX || channel == BonePose::kY;
      // Offsets are written in rig lengths: with a length of 200, a key of 0.5 moves the bone by
      // 100. Angles, scales and opacity are taken as written.
      clip.motions.push_back({bone, channel, Curve(curve, clip.duration, isOffset ? length : 1.f)});
    }
  }
}

const Rig::Shape& Rig::GetShape(std::string_view shapeName) const {
  const auto found = shapes.find(shapeName);
  if (found == shapes.end()) throw std::runtime_error(fmt::format("the rig {} has no shape {}", name, shapeName));
  return found->second;
}

// Throws on an unknown name, so callers can use the index unchecked.
std::size_t Rig::BoneIndex(std::string_view boneName) const {
  const auto found = std::ranges::find(bones, boneName, &Bone::name);
  if (found == bones.end()) throw std::runtime_error(fmt::format("the rig {} has no bone {}", name, boneName));
  return static_cast<std::size_t>(found - bones.begin());
}

// A missing clip is no error here, unlike a missing bone or shape. The pointer leads into the
// rig's own list and must not outlive the rig.
const Clip* Rig::FindClip(std::string_view clipName) const {
  const auto found = std::ranges::find(clips, clipName, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace engine
