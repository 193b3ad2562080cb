#pragma once

#include <string_view>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"

namespace engine {

/// While it is enabled, keeps its object on a bone of a skeleton, and gives it the bone's scale as its local scale.
class BoneFollower : public Component {
 public:
  BoneFollower(Skeleton& followed, std::string_view boneName)
      : skeleton(followed), bone(followed.GetRig().BoneIndex(boneName)) {}

 private:
  void OnLateUpdate() override;

  Ref<Skeleton> skeleton;
  std::size_t bone;
};

}  // namespace engine
