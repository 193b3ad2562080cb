#include "level/camera/light_follow_target.h"

#include "level/game_event.h"

namespace game {

void LightFollowTarget::Setup(Ref<Object> followed) {
  target = followed;
  curLevel = LevelLight::Stage_0;
  // The level's one light answers the pickups, however often the level starts again.
  GameEvent::OnBoosterLightbulb->Set(this, [this](float) { LightAll(); });
  GameEvent::OnBoosterLightbean->Set(this, [this](float) { LightUp(); });
}

void LightFollowTarget::ActiveLight(float delay, float duration) {
  Tween::Scale(GetObject(), StageScale(), duration).Delay(delay);
}

void LightFollowTarget::LightAll() {
  curLevel = LevelLight::Stage_3;
  SetLight();
}

void LightFollowTarget::LightUp() {
  curLevel = static_cast<LevelLight>(std::min(static_cast<int>(curLevel) + 1, static_cast<int>(LevelLight::Stage_3)));
  SetLight();
}

void LightFollowTarget::SetLight() {
  sequence.Kill();
  sequence = Tween::Sequence(this)
                 .Append(Tween::Scale(GetObject(), StageScale(), scaleUpDuration))
                 .Append(Tween::CallAfterReal(this, pauseScaleDuration, [] {}))
                 .Append(Tween::Scale(GetObject(), scalesLight[0], scaleDownToZeroDuration)
                             .OnUpdate(this, &LightFollowTarget::FollowShrinking));
}

void LightFollowTarget::FollowShrinking() {
  // The stage names the widest one that the light still reaches, so that a bean taken now raises it from there.
  if (curLevel != LevelLight::Stage_0 && GetObject().LocalScale().x < StageScale()) {
    curLevel = static_cast<LevelLight>(static_cast<int>(curLevel) - 1);
  }
}

void LightFollowTarget::OnLateUpdate() {
  if (target) GetObject().SetPosition(Vec3(target->Position2D(), GetObject().Position().z));
}

}  // namespace game
