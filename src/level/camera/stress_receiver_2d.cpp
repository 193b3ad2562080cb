#include "level/camera/stress_receiver_2d.h"

#include "engine/render/virtual_camera.h"
#include "level/game_event.h"
#include "level_ui/ui_ingame.h"

namespace game {

void StressReceiver2D::OnStart() { GameEvent::OnShakeCamera->Set(this, &StressReceiver2D::ShakeCamera); }

void StressReceiver2D::ShakeCamera() {
  if (timer != 0.f || *UIIngame::isEnd || !cam) return;
  // A shake with no time left is over before it starts: nothing would ever calm the camera again.
  if (shakeTimer <= 0.f) return;
  cam->shakeAmplitude = intensity;
  timer = shakeTimer;
}

void StressReceiver2D::OnUpdate() {
  if (timer <= 0.f) return;
  if (!*UIIngame::isEnd) timer -= Time::Delta();
  if (*UIIngame::isEnd || timer <= 0.f) {
    timer = 0.f;
    if (cam) cam->shakeAmplitude = 0.f;
  }
}

}  // namespace game
