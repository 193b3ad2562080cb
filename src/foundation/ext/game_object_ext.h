/*
 * Each setter reads the current vector from the transform, swaps in the new components and writes
 * the whole vector back in one call. The single-axis setters go through the two-axis ones, handing
 * over the present value of the second axis. One group works on Position, the other on
 * LocalPosition.
 */
#pragma once

#include "engine/core/transform.h"

/// Setting some components of a position and keeping the others.
namespace game::GameObjectExt {

using engine::Transform;
using engine::Vec3;

inline void SetPositionXZ(Transform& t, float x, float z) { t.SetPosition(Vec3(x, t.Position().y, z)); }
inline void SetPositionYZ(Transform& t, float y, float z) { t.SetPosition(Vec3(t.Position().x, y, z)); }
// From (1, 2, 3), x = 9 passes z = 3 along and writes (9, 2, 3).
inline void SetPositionX(Transform& t, float x) { SetPositionXZ(t, x, t.Position().z); }
inline void SetPositionY(Transform& t, float y) { SetPositionYZ(t, y, t.Position().z); }
inline void SetPositionZ(Transform& t, float z) { SetPositionXZ(t, t.Position().x, z); }

inline void SetLocalPositionXZ(Transform& t, float x, float z) { t.SetLocalPosition(Vec3(x, t.LocalPosition().y, z)); }
inline void SetLocalPositionYZ(Transform& t, float y, float z) { t.SetLocalPosition(Vec3(t.LocalPosition().x, y, z)); }
inline void SetLocalPositionX(Transform& t, float x) { SetLocalPositionXZ(t, x, t.LocalPosition().z); }
inline void SetLocalPositionY(Transform& t, float y) { SetLocalPositionYZ(t, y, t.LocalPosition().z); }
inline void SetLocalPositionZ(Transform& t, float z) { SetLocalPositionXZ(t, t.LocalPosition().x, z); }

}  // namespace game::GameObjectExt
