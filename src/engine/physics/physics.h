#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Body;
class Collider;

/// Steps the bodies and reports the contacts of the colliders, in an order that is the same in every run.
class Physics {
 public:
  static constexpr std::uint32_t kAllLayers = ~std::uint32_t{0};

  /// A collider that touches the circle and whose object's layer is a bit of `layerMask`.
  static Ref<Collider> OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask = kAllLayers);
  static std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask = kAllLayers);

 private:
  friend class App;
  friend class Body;
  friend class Collider;

  static void Add(Body& body);
  static void Remove(Body& body);
  static void Add(Collider& collider);
  static void Remove(Collider& collider);

  /// Puts the objects where their bodies really are.
  static void BeginStep();
  static void Step();
  /// Puts the objects that share of the way from the last step but one to the last.
  static void Interpolate(float share);

  static void FindContacts();
  static void ReportContacts();
  /// The colliders of the objects whose components or tag have changed look at their objects again when next asked.
  static void ForgetChangedObjects();
  static bool Touches(Collider& collider, Vec2 center, float radius, std::uint32_t layerMask);
};

}  // namespace engine
