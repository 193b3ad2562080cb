/*
 * Keeps a tree of placements whose world matrices are worked out when read. A change marks the
 * transform and its up-to-date descendants stale; the next read refreshes it through its ancestors
 * and moves it into the fresh front part of its parent's `below`. Whatever reorders that list must
 * keep each child's slotInAbove in step.
 */
#include "engine/core/transform.h"

namespace engine {

void Transform::SetLocalAngles(const Vec3& degrees) {
  if (degrees == angles) return;
  angles = degrees;
  // About z, then x, then y, seen from the front.
  const auto turn = [](float angle) { return angle == 0.f ? Vec2(1.f, 0.f) : DirectionOf(angle); };
  // An angle of 0 gives exactly (1, 0), since the upright test in Attach compares with exact
  // zeros.
  const Vec2 x = turn(angles.x), y = turn(angles.y), z = turn(angles.z);
  turnedX = {y.x * z.x + y.y * x.y * z.y, x.x * z.y};
  turnedY = {y.y * x.y * z.x - y.x * z.y, x.x * z.x};
  Invalidate();
}

void Transform::SetPosition(const Vec3& value) {
  // World z is the plain sum of the z values up the tree, untouched by turns and scales, so the
  // local one is a difference.
  SetLocalPosition(above ? Vec3(above->ToLocal(value), value.z - above->Position().z) : value);
}

void Transform::SetPosition(Vec2 value) { SetLocalPosition(above ? above->ToLocal(value) : value); }

void Transform::Attach(Transform* newParent, bool keepWorldPlacement) {
  if (newParent == above) return;
  if (keepWorldPlacement && newParent) {
    const Vec3 worldPosition = Position();
    // Leads from the old parent's space to the new one's, so it is worked out while `above` is
    // still the old parent.
    const Affine change = newParent->WorldMatrix().Inverse() * (above ? above->WorldMatrix() : Affine{});
    position = Vec3(newParent->ToLocal(worldPosition), worldPosition.z - newParent->Position().z);
    const bool isUpright = change.x.x > 0.f && change.y.y > 0.f && change.x.y == 0.f && change.y.x == 0.f;
    const Vec2 newX = change.Vector(turnedX), newY = change.Vector(turnedY);
    if (isUpright) {
      scale *= Vec3(change.x.x, change.y.y, 1.f);
    } else if (change.Determinant() != 0.f) {
      scale *= Vec3(Length(newX), Length(newY), 1.f);
      // A mirrored result is written as 180 degrees about y, which negates the x axis; the sign is
      // undone before the angle about z is measured.
      const bool mirrored = Cross(newX, newY) < 0.f;
      SetLocalAngles({0.f, mirrored ? 180.f : 0.f, AngleOf({mirrored ? -newX.x : newX.x, newX.y})});
    }
  }
  if (above) {
    std::size_t slot = slotInAbove;
    // With [A, B, C, D] and two fresh, removing A first gives [B, A, C, D] with one fresh, then
    // swaps A with D and drops it: [B, D, C].
    if (slot < above->freshBelow) {
      above->SwapBelow(slot, --above->freshBelow);
      slot = above->freshBelow;
    }
    above->SwapBelow(slot, above->below.size() - 1);
    above->below.pop_back();
  }
  above = newParent;
  if (above) {
    slotInAbove = static_cast<std::uint32_t>(above->below.size());
    above->below.push_back(this);
  }
  Invalidate();  // among the stale children, where it now belongs
}

void Transform::InvalidateBranch() {
  stale = true;
  for (std::size_t i = 0; i < freshBelow; ++i) below[i]->Invalidate();
  freshBelow = 0;
}

void Transform::Refresh() const {
  const Affine local = Local();
  world = above ? above->WorldMatrix() * local : local;
  // Read after WorldMatrix() has refreshed the parent, as worldZ has no stale check of its own.
  worldZ = position.z + (above ? above->worldZ : 0.f);
  stale = false;
  if (above) above->ListFresh(*this);
}

void Transform::ListFresh(const Transform& child) {
  // A child that went stale by itself has kept its place in the front part.
  if (child.slotInAbove < freshBelow) return;
  SwapBelow(child.slotInAbove, freshBelow++);
}

void Transform::SwapBelow(std::size_t a, std::size_t b) {
  if (a == b) return;
  std::swap(below[a], below[b]);
  below[a]->slotInAbove = static_cast<std::uint32_t>(a);
  below[b]->slotInAbove = static_cast<std::uint32_t>(b);
}

}  // namespace engine
