/*
 * Builds a player fish by hand and gives tests the means to steer, place and measure it without
 * loading a level. The constructor creates the stick and its controller, then the fish through
 * Build, and fills the config that StartPlay later hands to SetUp. A test that needs borders or a
 * water surface calls AddMap itself, before StartPlay.
 */
#pragma once

#include "data/config/fish/main_character_config.h"
#include "data/save/user_save_data.h"
#include "engine/physics/body.h"
#include "engine/ui/joystick.h"
#include "level/camera/light_follow_target.h"
#include "level/eating/fish_body.h"
#include "level/eating/fish_collide_with.h"
#include "level/eating/radar.h"
#include "level/fish/main_character.h"
#include "level/input/fish_jump_state.h"
#include "level/input/main_character_move_state.h"
#include "level/input/swipe_controller.h"
#include "population/map/map_in_game_config.h"
#include "support/game_test.h"

namespace game {

/// A stick that the test holds where it wants.
class HeldStick : public ui::Joystick {
 public:
  // The direction stays until the next call, across as many frames as the test drives; a zero
  // vector lets go.
  void Hold(Vec2 direction) { input = direction; }
};

/// The game's services, and a bare player fish of its own steered by swipe, in an empty scene. Its stages end at 10,
/// 12 and 30 experience; it swims 5 units a second.
class PlayerTest : public GameTest {
 protected:
  static constexpr float kSpeed = 5.f;

  explicit PlayerTest(float framesPerSecond = 60.f) : GameTest({.framesPerSecond = framesPerSecond}) {
    driver.SkipFirstScene();
    UserSaveData::Ins()->isSwipeControl = true;
    Object& steering = Object::Create("Swipe");
    stick = &steering.Add<HeldStick>();
    steering.Add<SwipeController>().joystick = stick;
    Object::Create("Player", {}, [this](Object& root) { Build(root); });
    config.movementSpeed = kSpeed;
    config.expLevelUp = {10, 12, 30};
    config.initScale = {1.f, 1.5f, 2.2f};
    driver.Frame();
  }

  // The root carries the position, the display below it the tilt and the model below that the
  // size, so a test can read each apart from the others.
  void Build(Object& root) {
    auto& body = root.Add<engine::Body>();
    Object& display = root.AddChild("Display");
    auto& model = display.AddChild("Model").Add<FishBody>();
    auto& idle = root.Add<FishIdleState>();
    auto& moving = root.Add<MainCharacterMoveState>();
    auto& jumping = root.Add<FishJumpState>();
    fish = &root.Add<MainCharacter>();
    fish->isMain = true;
    fish->rigid = &body;
    fish->model = &model;
    fish->display = &display;
    fish->allState = {&idle, &moving, &jumping};
    fish->moveState = &moving;
    fish->jumpState = &jumping;
    fish->collideWith = &root.AddChild("Mouth").Add<MainCharacterCollideWith>();
    fish->radar = &root.AddChild("Radar").Add<Radar>();
    fish->shieldFishPoint = &root.AddChild("Guardians");
    // With the root itself as the point there is no offset, so tests can set the fish's height
    // directly against the surface, such as 0.05 over a surface at 0.
    fish->checkWaterPoint = &root;
    fish->effectPoint = &root.AddChild("Effects");
  }

  /// A map from (-50, 50) to (50, -50), with the surface at `water` when one is given.
  void AddMap(std::optional<float> water = {}) {
    Object::Create("Map", {}, [water](Object& root) {
      auto& map = root.Add<MapInGameConfig>();
      map.topLeft = &root.AddChild("TopLeft");
      map.topLeft->SetPosition(Vec2(-50.f, 50.f));
      map.botRight = &root.AddChild("BotRight");
      map.botRight->SetPosition(Vec2(50.f, -50.f));
      map.rebirthPoint = &root.AddChild("Rebirth");
      map.mainLight = &root.AddChild("Light").Add<LightFollowTarget>();
      if (water) {
        map.waterPoint = &root.AddChild("Water");
        map.waterPoint->SetPosition(Vec2(0.f, *water));
      }
    });
  }

  /// Set up and in play at the origin.
  void StartPlay() {
    // SetUp alone leaves the fish at level 2 but out of play, where experience is ignored, so
    // StartLevel must follow. Placing it last overrides any position or speed the start gave it.
    fish->SetUp(1, 2, config);
    fish->StartLevel();
    Place({0.f, 0.f});
  }
  void Place(Vec2 point) {
    fish->GetObject().SetPosition(point);
    fish->rigid->velocity = {};
  }
  Vec2 Position() const { return fish->GetObject().Position2D(); }
  float Tilt() const { return engine::DeltaAngle(0.f, fish->display->LocalRotation()); }

  MainCharacterConfig config;
  Ref<HeldStick> stick;
  Ref<MainCharacter> fish;
};

}  // namespace game
