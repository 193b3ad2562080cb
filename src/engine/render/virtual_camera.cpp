#include "engine/render/virtual_camera.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// What is left of a distance after the damping time.
constexpr float kDampingRemainder = 0.01f;

struct Shot {
  Vec2 center;
  float size = 0;
};

struct Rig {
  std::vector<VirtualCamera*> live;  // in the order they were enabled
  Ref<VirtualCamera> driver;
  Shot blendFrom;
  float blendLeft = 0;  // real seconds
  Shot shown;           // where the driver last put the view, without the shake
};

Static<Rig> rig;

/// How far `offset` reaches out of a zone around zero.
Vec2 Overshoot(Vec2 offset, Vec2 zone) { return offset - glm::clamp(offset, -zone / 2.f, zone / 2.f); }

}  // namespace

void VirtualCamera::OnEnable() { rig->live.push_back(this); }
void VirtualCamera::OnDisable() { std::erase(rig->live, this); }

void VirtualCamera::SnapToTarget() {
  if (follow) GetObject().SetPosition(Confined(follow->Position2D()));
}

void VirtualCamera::Track() {
  Vec2 center = GetObject().Position2D();
  if (follow) {
    const Vec2 target = follow->Position2D();
    const float eased = dampingSeconds > 0.f ? 1.f - std::pow(kDampingRemainder, Time::Delta() / dampingSeconds) : 1.f;
    center += Overshoot(target - center, deadZone * ViewSize()) * eased;
    center += Overshoot(target - center, glm::max(softZone, deadZone) * ViewSize());
  }
  GetObject().SetPosition(Confined(center));
}

Vec2 VirtualCamera::ViewSize() const { return Vec2(Screen::Aspect(), 1.f) * (2.f * orthographicSize); }

Vec2 VirtualCamera::Confined(Vec2 center) const {
  if (!confiner) return center;
  return Rect::FromCenter(confiner->Center(), glm::max(confiner->Size() - ViewSize(), 0.f)).Clamp(center);
}

Vec2 VirtualCamera::Shake() const {
  if (shakeAmplitude == 0.f) return {};
  // Waves whose lengths share no measure never repeat, and need no chance.
  const double phase = Time::Now() * shakeFrequency * 2.0 * std::numbers::pi;
  const auto waves = [phase](double a, double b) {
    return 0.6 * std::sin(phase * a) + 0.4 * std::sin(phase * b + 1.0);
  };
  return Vec2(waves(1.0, 0.43), waves(0.83, 1.31)) * shakeAmplitude;
}

void CameraRig::Update() {
  Place();
  (*onPlaced)();
}

void CameraRig::Place() {
  VirtualCamera* chosen = nullptr;
  for (VirtualCamera* each : rig->live) {
    each->Track();
    if (!chosen || each->priority >= chosen->priority) chosen = each;
  }
  const auto camera = Camera::Main();
  if (!chosen || !camera) {
    rig->driver = nullptr;
    return;
  }

  Object& mount = camera->GetObject();
  if (rig->driver.Get() != chosen) {
    // With no shot to come from, it is a cut. With one, the view comes over from what it showed, even if the camera
    // was moved meanwhile: the shot that drove it held it there.
    rig->blendLeft = rig->driver ? chosen->blendSeconds : 0.f;
    rig->blendFrom = rig->driver ? rig->shown : Shot{mount.Position2D(), camera->orthographicSize};
    rig->driver = chosen;
  }
  rig->blendLeft = std::max(rig->blendLeft - Time::RealDelta(), 0.f);
  const float back = glm::smoothstep(0.f, 1.f, InverseLerp(0.f, chosen->blendSeconds, rig->blendLeft));
  rig->shown = {Lerp(chosen->GetObject().Position2D(), rig->blendFrom.center, back),
                Lerp(chosen->orthographicSize, rig->blendFrom.size, back)};
  mount.SetPosition(rig->shown.center + chosen->Shake());
  camera->orthographicSize = rig->shown.size;
}

}  // namespace engine
