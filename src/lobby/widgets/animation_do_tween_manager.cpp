/*
 * Creates a set of tweens on play, kills them on stop and rewinds them when the component is
 * disabled.
 */
#include "lobby/widgets/animation_do_tween_manager.h"

namespace game {

void AnimationDOTweenManager::PlayAnim() {
  for (Animation& each : anims) {
    // An active tween is kept, so a second call does not stack another on the same target.
    if (!each.tween.IsActive()) each.tween = each.create();
  }
}

void AnimationDOTweenManager::StopAnim() {
  for (const Animation& each : anims) each.tween.Kill();
}

void AnimationDOTweenManager::OnEnable() {
  if (autoPlay) PlayAnim();
}

void AnimationDOTweenManager::OnDisable() {
  for (const Animation& each : anims) each.tween.Rewind();
}

}  // namespace game
