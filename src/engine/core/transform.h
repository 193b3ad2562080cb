#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Where an object stands: a 3D position, Euler angles in degrees and a scale, relative to its parent. It is drawn
/// flat, so 180 degrees about y mirrors. The setters that take a Vec2 keep z.
class Transform {
 public:
  const Vec3& LocalPosition() const { return position; }
  void SetLocalPosition(const Vec3& value) {
    position = value;
    Invalidate();
  }
  void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, position.z)); }

  /// As they were set, not wrapped into 0..360.
  const Vec3& LocalAngles() const { return angles; }
  void SetLocalAngles(const Vec3& degrees);
  /// The angle about z.
  float LocalRotation() const { return angles.z; }
  void SetLocalRotation(float degrees) { SetLocalAngles({angles.x, angles.y, degrees}); }

  const Vec3& LocalScale() const { return scale; }
  void SetLocalScale(const Vec3& value) {
    scale = value;
    Invalidate();
  }
  void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

  Vec3 Position() const { return {WorldMatrix().origin, worldZ}; }
  Vec2 Position2D() const { return WorldMatrix().origin; }
  void SetPosition(const Vec3& value);
  void SetPosition(Vec2 value);
  /// The lengths of the two axes in the world; never negative.
  Vec2 WorldScale() const { return {Length(WorldMatrix().x), Length(WorldMatrix().y)}; }

  Vec2 ToWorld(Vec2 localPoint) const { return WorldMatrix().Point(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return WorldMatrix().Inverse().Point(worldPoint); }
  const Affine& WorldMatrix() const {
    if (stale) Refresh();
    return world;
  }
  /// The same, worked out without being kept, so that moving the branch again has nothing more to mark stale: for
  /// what reads many small parts of something that moves in every step, once each.
  Affine PassingWorldMatrix() const {
    if (!stale) return world;
    const Affine local = Local();
    return above ? above->PassingWorldMatrix() * local : local;
  }

 protected:
  Transform() = default;
  ~Transform() = default;

  /// Moves this under another transform, or under none.
  void Attach(Transform* newParent, bool keepWorldPlacement);

 private:
  void Invalidate() {
    if (!stale) InvalidateBranch();
  }
  void InvalidateBranch();
  void Refresh() const;
  Affine Local() const { return {turnedX * scale.x, turnedY * scale.y, position}; }
  /// Moves a child among the first `freshBelow` of `below`.
  void ListFresh(const Transform& child);
  void SwapBelow(std::size_t a, std::size_t b);

  // What working out the world matrix reads comes first, so that it lies together: in an object, which starts on a
  // cache line, it all lies in the first one, up to position.y (the scale is read as a whole and a bit beyond).
  Transform* above = nullptr;
  // A stale transform has only stale descendants. A child that is not stale stands among the first `freshBelow` of
  // `below`, so that going stale visits only the children that have been brought up to date since, and not those that
  // nothing has read (most of a fish's parts, while nothing draws it).
  mutable bool stale = true;
  Vec2 turnedX{1.f, 0.f};
  Vec2 turnedY{0.f, 1.f};
  Vec3 scale{1.f};
  Vec3 position;
  mutable std::uint32_t freshBelow = 0;
  mutable Affine world;
  mutable float worldZ = 0.f;
  Vec3 angles;
  std::uint32_t slotInAbove = 0;
  std::vector<Transform*> below;  // in no order
};

}  // namespace engine
