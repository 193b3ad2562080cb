/*
 * Puts the object where the bone's origin lies in the world; the matrix's axis lengths give the
 * scale without the turn.
 */
#include "engine/anim/bone_follower.h"

#include "engine/core/object.h"

namespace engine {

void BoneFollower::OnLateUpdate() {
  if (!skeleton) return;
  const Affine matrix = skeleton->BoneMatrix(bone);
  GetObject().SetPosition(skeleton->GetObject().ToWorld(matrix.origin));
  GetObject().SetLocalScale(Vec3(Length(matrix.x), Length(matrix.y), 1.f));
}

}  // namespace engine
