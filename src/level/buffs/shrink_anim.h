#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "foundation/prelude.h"

namespace game {

/// The ghost images that close in on a shrinking enemy. Each shows once in a life of its fish.
class ShrinkAnim : public Component {
 public:
  std::vector<Ref<engine::Drawable>> shrinkObjs;
  std::vector<Ref<Object>> parentTrans;  // what is scaled and shown, in the same order
  bool isSpecial = false;                // the ghosts' scales are absolute, not relative to the fish's first size
  Vec3 InitScale;

  void ShowShrink(float timeFade, const Vec3& startScale, const Vec3& endScale);

 private:
  void OnEnable() override { shrinkIdx = 0; }
  void OnDisable() override;

  std::size_t shrinkIdx = 0;
};

}  // namespace game
