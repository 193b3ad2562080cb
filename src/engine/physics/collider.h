#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/shape.h"

namespace engine {

class Body;

/// A trigger area, in its object's own units, so it scales and mirrors with it. The components on the same object
/// hear of its contacts. Switching it off and on while it overlaps gives a fresh enter.
///
///     mouth.Add<Collider>().SetCircle(0.2f, {0.4f, 0.f}).DetectOnly({"Body", "Booster"});
class Collider : public Component {
 public:
  Collider& SetCircle(float circleRadius, Vec2 offset = {});
  Collider& SetBox(Vec2 size, Vec2 offset = {});
  /// Rounded at both ends of its longer side.
  Collider& SetCapsule(Vec2 size, Vec2 offset = {});
  /// An open chain of edges with no inside.
  Collider& SetEdge(std::span<const Vec2> chain, float thickness = 0.f);
  Collider& SetPolygon(std::span<const Vec2> outline);

  /// Reports only colliders whose objects have one of these tags. Set it wherever you can: it spares most tests.
  Collider& DetectOnly(std::initializer_list<std::string_view> tags);

  bool HasTag(std::string_view tag) const;
  float Radius() const { return radius; }
  /// In the world, as it stands now. These also work while it is switched off.
  Rect Bounds();
  Vec2 ClosestPoint(Vec2 point);
  bool Contains(Vec2 point);
  bool Touches(Collider& other);

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;

  Collider& Set(std::span<const Vec2> newPoints, float newRadius, bool isClosed);
  /// Brings the world shape and bounds up to date.
  Shape Place();
  Shape Placed() const { return {{Points() + count, count}, worldRadius, closed}; }
  /// Its own points, followed by as many in the world.
  const Vec2* Points() const { return count <= kNear ? near.data() : far.data(); }
  Vec2* Points() { return count <= kNear ? near.data() : far.data(); }
  /// Of its object, looked up again only when the object's components or tag have changed, since the step walks
  /// every collider and its object lies elsewhere in memory.
  bool ListensToTriggers() { return TriggerHooks() != 0; }
  /// World::kHearsEnter and World::kHearsStay.
  std::uint8_t TriggerHooks() {
    if (!knowsObject) LearnObject();
    return hooks;
  }
  std::uint64_t TagBit() {
    if (!knowsObject) LearnObject();
    return tagBit;
  }
  void LearnObject();

  // What the step reads of every collider comes first, so that it lies together.
  std::uint64_t detectedTags = ~std::uint64_t{0};
  std::uint64_t tagBit = 0;
  bool knowsObject = false;  // see Object::ContactChanges
  std::uint8_t hooks = 0;
  bool closed = false;
  std::uint32_t serial = 0;  // new each time it is switched on
  Rect worldBounds;
  float radius = 0.f;
  float worldRadius = 0.f;
  const Body* body = nullptr;  // only compared
  // Circles, capsules and boxes keep their points in place, which spares the step a look elsewhere for each.
  static constexpr std::size_t kNear = 4;
  std::size_t count = 0;
  std::array<Vec2, 2 * kNear> near{};
  std::vector<Vec2> far;

  std::size_t slot = 0;
  std::size_t serialSlot = 0;
};

}  // namespace engine
