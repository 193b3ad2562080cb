#pragma once

#include <functional>
#include <vector>

#include "foundation/prelude.h"

namespace game {

/// Plays, stops and rewinds a set of tweens as one. Added by a template, which lists them:
///
///     group.anims.push_back({[&row] { return Tween::Scale(row, 1.1f, 0.3f).RealTime(); }});
class AnimationDOTweenManager : public Component {
 public:
  struct Animation {
    std::function<Tween()> create;
    Tween tween;
  };

  std::vector<Animation> anims;
  bool autoPlay = false;  // whenever it is enabled

  /// Starts those that are not running.
  void PlayAnim();
  /// Ends them where they stand.
  void StopAnim();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
