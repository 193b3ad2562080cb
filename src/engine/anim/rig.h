#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

/// What all skeletons of one kind share: bones, the pictures that hang on them, clips, and the named shapes from which
/// a template makes colliders that match the picture. It is read once from rigs/<name>.json, which takes its clips
/// from rigs/clips/, and never changes. Lengths are in the units of the skeleton's object.
class Rig {
 public:
  static constexpr std::size_t kMaxBones = 24;

  /// A point, a circle or an upright or lying capsule, in the rest pose.
  struct Shape {
    Vec2 center;
    Vec2 size;  // zero for a point

    float Radius() const { return std::min(size.x, size.y) * 0.5f; }
  };
  /// A parent comes before its children; the first bone has none.
  struct Bone {
    std::string name;
    std::size_t parent = 0;
    Vec2 offset;  // from the parent
    Vec2 restPosition;
    float alpha = 1.f;
  };
  struct PartVertex {
    Vec2 position;  // from the part's bone
    Vec2 uv;
    float bend = 0.f;  // how far it follows `bendBone` instead
  };
  /// A picture on a bone, as a strip of vertex pairs. It may bend towards a second bone.
  struct Part {
    Sprite sprite;
    std::size_t bone = 0;
    std::size_t bendBone = 0;
    std::vector<PartVertex> strip;
  };

  /// Throws when the file is missing or wrong.
  static std::shared_ptr<const Rig> Load(std::string_view name);
  static bool Exists(std::string_view name);
  /// `clipSet` holds the clips by name. Their offsets are shares of the rig's length, so that rigs can share them, and
  /// bones that this rig lacks are passed over.
  Rig(std::string rigName, const Json& json, const Json& clipSet);

  const std::string& Name() const { return name; }
  /// From nose to tail.
  float Length() const { return length; }
  /// Around all the parts that show at rest.
  const Rect& Bounds() const { return bounds; }

  bool HasShape(std::string_view shapeName) const { return shapes.contains(shapeName); }
  /// Both throw when there is none of that name.
  const Shape& GetShape(std::string_view shapeName) const;
  std::size_t BoneIndex(std::string_view boneName) const;
  /// Null when there is none of that name.
  const Clip* FindClip(std::string_view clipName) const;

  const std::vector<Bone>& Bones() const { return bones; }
  /// Back to front. All lie in one texture.
  const std::vector<Part>& Parts() const { return parts; }

 private:
  void ReadBone(const Json& json);
  void ReadPart(const Json& json);
  void ReadClip(const std::string& clipName, const Json& json);

  std::string name;
  float length = 1.f;
  Rect bounds;
  std::vector<Bone> bones;
  std::vector<Part> parts;
  std::vector<Clip> clips;
  std::map<std::string, Shape, std::less<>> shapes;
};

}  // namespace engine
