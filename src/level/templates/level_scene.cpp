#include "level/templates/level_scene.h"

#include <string>

#include "data/database.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "foundation/display/camera_scaler.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "foundation/scenery/scenery.h"
#include "foundation/sound/music_trigger.h"
#include "level/camera/camera_dead_zone.h"
#include "level/camera/camera_follow.h"
#include "level/camera/camera_view_check.h"
#include "level/camera/parallax.h"
#include "level/camera/stress_receiver_2d.h"
#include "level/game_controller.h"
#include "level/in_game_define.h"
#include "level/offers/level_offers.h"
#include "level_ui/templates/level_interface.h"
#include "level_ui/ui_ingame.h"
#include "population/boosters/booster_spawner.h"
#include "population/spawning/enemy_spawner.h"
#include "population/templates/booster_spawner_template.h"
#include "population/templates/enemy_spawner_template.h"

namespace game {
namespace {

// The camera shows this much water across the portrait screen, whatever its shape: the view grows taller on a
// narrow screen rather than narrower.
constexpr float kWaterAcross = 12.f;
constexpr float kReferenceHalfHeight = kWaterAcross / 2.f * 16.f / 9.f;
constexpr float kWidestHalfHeight = kWaterAcross / 2.f * 4.f / 3.f;   // 3:4
constexpr float kNarrowHalfHeight = kWaterAcross / 2.f * 21.f / 9.f;  // 9:21

// The follow camera's slack, in shares of the screen; the player's fish narrows it as it grows.
constexpr Vec2 kDeadZone{0.08f, 0.08f};
constexpr Vec2 kSoftZone{0.5f, 0.5f};
constexpr float kDampingSeconds = 0.35f;
constexpr int kFollowPriority = 10;
constexpr int kRestartPriority = 20;
constexpr float kRestartBlendSeconds = 0.6f;

void FitToScreen(Object& camera) {
  auto& scaler = camera.Add<CameraScaler>();
  scaler.defaultSize = kReferenceHalfHeight;
  scaler.sizeMin = kWidestHalfHeight;
  scaler.sizeMax = kNarrowHalfHeight;
}

void AddMainCamera(Object& scene) {
  Object& camera = scene.AddChild("Main Camera");
  camera.SetPosition(Vec3(0.f, 0.f, kCameraZ));
  camera.Add<engine::Camera>().orthographicSize = kReferenceHalfHeight;
  camera.Add<ParallaxCamera>();
  // On an object of its own, since it switches that off once it has nothing left to watch for.
  Object& watch = camera.AddChild("ViewCheck");
  auto& viewCheck = watch.Add<CameraViewCheck>();
  viewCheck.boxCollider = watch.Add<Collider>()
                              .SetBox({kWaterAcross, 2.f * kReferenceHalfHeight})
                              .DetectOnly({InGameDefine::kFishTag, InGameDefine::kCreatureTag});
}

/// A virtual camera at the reference height, fitted to the screen's shape.
engine::VirtualCamera& AddVirtualCamera(Object& scene, std::string name, int priority) {
  Object& camera = scene.AddChild(std::move(name));
  camera.SetPosition(Vec3(0.f, 0.f, kCameraZ));
  auto& lens = camera.Add<engine::VirtualCamera>();
  lens.orthographicSize = kReferenceHalfHeight;
  lens.priority = priority;
  FitToScreen(camera);
  return lens;
}

engine::VirtualCamera& AddFollowCamera(Object& scene) {
  auto& lens = AddVirtualCamera(scene, "Follow Camera", kFollowPriority);
  lens.deadZone = kDeadZone;
  lens.softZone = kSoftZone;
  lens.dampingSeconds = kDampingSeconds;
  Object& camera = lens.GetObject();
  camera.Add<CameraDeadZone>().virtualCamera = lens;
  camera.Add<StressReceiver2D>().cam = lens;
  return lens;
}

/// Holds the view still while the level empties before a restart.
engine::VirtualCamera& AddRestartCamera(Object& scene) {
  auto& lens = AddVirtualCamera(scene, "Restart Camera", kRestartPriority);
  lens.blendSeconds = kRestartBlendSeconds;
  lens.GetObject().SetActive(false);
  return lens;
}

void AddMusic(Object& scene) {
  const LevelConfigData* level = Database::levelConfig()->FindCurrent();
  const auto look = level ? std::ranges::find(kChapterLooks, level->lobbyBG) : kChapterLooks.end();
  const int chapter = look != kChapterLooks.end() ? static_cast<int>(look - kChapterLooks.begin()) + 1 : 1;
  MusicTrigger::OnShow(scene.AddChild("Music"), ChapterMusic(chapter));
}

}  // namespace

void BuildLevelScene(Object& scene, bool timed) {
  AddMainCamera(scene);
  auto& follow = AddFollowCamera(scene);
  auto& restart = AddRestartCamera(scene);
  AddMusic(scene);
  scene.AddChild("Pools").Add<PoolSystemNoSingleton>();

  // The controller sets the level up once the spawners and the interface stand, so it comes last in the scene.
  Object& root = scene.AddChild("GameController");
  auto& controller = root.Add<GameController>();
  auto& offers = root.Add<LevelOffers>();
  controller.virtualCamera = follow;
  controller.restartVirtualCamera = restart;
  controller.offers = offers;
  controller.enemySpawner = AddEnemySpawner(scene, controller);
  controller.boosterSpawner = AddBoosterSpawner(scene);
  auto& interface = BuildLevelInterface(scene, controller, timed);
  controller.uiInGame = interface;
  offers.uiInGame = interface;
  root.SetAsLastSibling();
}

}  // namespace game
