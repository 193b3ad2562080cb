/*
 * Builds the lobby's world behind the interface: the camera, the music, the stand, the point where
 * the fish floats, and the controller that gets these places. The backdrop is a separate template,
 * because it depends on the chapter: scenery first, then passers-by whose species come from a data
 * file and whose paths come from a fixed table. Sorting orders stack the parts, with the
 * passers-by at -20, the stand at -10 and its shadow at -9.
 */
#include "engine/anim/skeleton.h"
#include "engine/assets/json.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/display/camera_scaler.h"
#include "foundation/scenery/scenery.h"
#include "foundation/sound/music_trigger.h"
#include "lobby/lobby_controller.h"
#include "lobby/lobby_map.h"
#include "lobby/templates/builders.h"
#include "lobby/widgets/passer_by.h"

namespace game {
namespace {

using engine::SortingLayer;

// The camera keeps a world unit at 100 reference units, so the scene lines up with the screen over it.
constexpr float kPixelsPerUnit = 100.f;
// Twice 9.6 units at 100 each make a view 1920 reference units high; the tallest one below makes
// 2520.
constexpr float kHalfHeight = 9.6f;
constexpr float kTallestHalfHeight = 12.6f;

constexpr Rect kSea{{-8.f, -6.4f}, {8.f, kHalfHeight}};
constexpr Vec2 kStandPlace{0.f, -3.f};
constexpr Vec2 kFishPlace{0.f, -0.2f};
constexpr float kFishScale = 4.2f;

/// Where a chapter's passers-by swim: the first species as a school, the second alone.
struct Lane {
  // An index into the chapter's list of species. The lanes use 0 and 1, so each list needs at
  // least two names.
  std::size_t species;
  Vec2 start;
  // The sign of the speed is the direction: positive swims right, negative left.
  float scale, speed;
};
constexpr std::array<Lane, 7> kLanes{{{0, {-3.4f, 3.1f}, 0.9f, 0.7f},
                                      {0, {-4.2f, 3.5f}, 0.8f, 0.7f},
                                      {0, {-4.4f, 2.7f}, 0.8f, 0.7f},
                                      {0, {-5.2f, 3.2f}, 0.7f, 0.7f},
                                      {0, {9.f, -1.4f}, 0.8f, -0.9f},
                                      {0, {9.8f, -1.f}, 0.7f, -0.9f},
                                      {1, {3.f, 2.f}, 0.9f, -0.45f}}};
constexpr float kPasserByAlpha = 0.6f;  // so that they seem far off

}  // namespace

void BuildLobbyScene(Object& scene) {
  Object& camera = scene.AddChild("Camera");
  camera.Add<engine::Camera>().orthographicSize = kHalfHeight;
  auto& scaler = camera.Add<CameraScaler>();
  // With the minimum equal to the default, the scaler can enlarge the view up to 12.6 but not go
  // below 9.6.
  scaler.sizeMin = scaler.defaultSize = kHalfHeight;
  scaler.sizeMax = kTallestHalfHeight;
  MusicTrigger::OnShow(scene.AddChild("Music"), SoundDefine::BG1);

  Object& stand = scene.AddChild("Stand");
  stand.SetLocalPosition(kStandPlace);
  auto& rock = stand.Add<engine::SpriteRenderer>();
  rock.sorting = {SortingLayer::Default, -10};
  // The loader refers to the renderer above, which has no sprite of its own yet.
  stand.Add<LobbyMap>().mapLoader = {{rock, "lobby_stand", kPixelsPerUnit}};

  Object& shadow = stand.AddChild("Shadow");
  auto& shade = shadow.Add<engine::SpriteRenderer>("ui/glow", engine::Sorting{SortingLayer::Default, -9});
  shade.size = Vec2(4.6f, 0.9f);
  shade.SetColor(kit::kInk.WithAlpha(0.45f));

  Object& point = scene.AddChild("FishPoint");
  point.SetLocalPosition(kFishPlace);
  point.Add<kit::Bob>(Vec2(0.f, 0.4f), 3.6f);

  auto& controller = scene.AddChild("LobbyController").Add<LobbyController>();
  controller.bgPoint = scene.AddChild("BackgroundPoint");
  for (const std::string_view fish : kPlayableFish) {
    // All the fish get the same point and scale, so whichever is shown there moves with the
    // point's bobbing.
    controller.lobbyPosition.push_back({std::string(fish), point, kFishScale});
  }
}

void BuildLobbyBackground(Object& root, std::string_view chapter) {
  BuildScenery(root, chapter, {.bounds = kSea});

  const auto species = Json::Load("scenery/lobby.json")["passersBy"][chapter].As<std::vector<std::string>>();
  for (const Lane& lane : kLanes) {
    // A list that is too short throws here, through at(), instead of reading past its end.
    const std::string& rig = species.at(lane.species);
    Object& fish = root.AddChild("PasserBy");
    fish.SetLocalPosition(lane.start);
    // A negative speed mirrors the fish: scale 0.8 at speed -0.9 gives -0.8 across and 0.8 up, so
    // it faces the way it swims.
    fish.SetLocalScale({std::copysign(lane.scale, lane.speed), lane.scale, 1.f});
    fish.Add<PasserBy>(lane.speed);
    auto& skeleton = fish.Add<engine::Skeleton>(rig, engine::Sorting{SortingLayer::Default, -20});
    skeleton.SetAlpha(kPasserByAlpha);
    // Smaller fish move their bodies faster: a scale of 0.8 plays the animation at 1.25 times its
    // speed.
    skeleton.timeScale = 1.f / lane.scale;
  }
}

}  // namespace game
