#include "population/boosters/skills/first_fury.h"

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "level/fish/fish_vfx.h"
#include "level/fish/main_character.h"

namespace game {
namespace {

constexpr float kShortestHop = 0.1f;  // seconds

bool IsOnScreen(const Object& object) {
  const Vec2 point = engine::Camera::Main()->WorldToViewport(object.Position2D());
  return point.x > 0.f && point.x < 1.f && point.y > 0.f && point.y < 1.f;
}

}  // namespace

bool B_FirstFury::Target::IsAlive() const {
  return fish && fish->isActived && fish->GetObject().ActivationCount() == life;
}

void B_FirstFury::Affect() {
  const FirstFuryData data = GameEvent::OnGetTargetBoosterFirstFury();
  if (data.fish.empty()) {
    GameEvent::OnReleaseFirstFury();
  } else {
    Begin(data);
  }
  ShowButtonImpact();
}

void B_FirstFury::Begin(const FirstFuryData& data) {
  main = data.main;
  main->AddBuff(BuffDefine::Root);
  main->AddBuff(BuffDefine::Invisible);
  main->vfx->PlaySingleVfxWithAction(FishVfxAction::Rage, true);
  GameEvent::OnCameraFollow(false);

  // A second press of the button takes over from the running rush, and still ends where that one began.
  if (!rush.IsRunning()) lastPosition = main->GetObject().Position2D();
  rush.Stop();
  hop.Kill();

  std::vector<Target> targets;
  for (const auto& fish : data.fish) {
    if (IsOnScreen(fish->GetObject())) targets.push_back({fish, fish->GetObject().ActivationCount()});
  }
  rush = engine::Routines::Start(this, Rush(std::move(targets), std::max(Duration(), kShortestHop)));
}

Routine B_FirstFury::Rush(std::vector<Target> targets, float hopSeconds) {
  for (const Target& target : targets) {
    if (!main->isActived) break;
    if (!target.IsAlive()) continue;
    co_await Hop(target.fish->GetObject().Position2D(), hopSeconds);
    if (target.IsAlive()) target.fish->BeingEaten(*main->collideWith);
  }
  co_await Hop(lastPosition, hopSeconds);

  GameEvent::OnReleaseFirstFury();
  GameEvent::OnCameraFollow(true);
  main->vfx->StopSingleVfxWithAction(FishVfxAction::Rage);
  main->RemoveBuff(BuffDefine::Root);
  // Winning in mid-rush made the fish safe for good, and the fish swimming out must not get it now.
  if (!main->IsFullGrown()) main->RemoveBuff(BuffDefine::Invisible);
}

Routine B_FirstFury::Hop(Vec2 to, float seconds) {
  main->FaceTowards(to.x - main->Rigid()->Position().x);
  hop = Tween::MoveBody(main->Rigid(), to, seconds);
  // Waiting, rather than a callback: the fish's death kills the tween, and the enemies must still be released.
  co_await Until([this] { return !hop.IsActive(); });
  if (main->isActived) main->Rigid()->SetPosition(to);
}

}  // namespace game
