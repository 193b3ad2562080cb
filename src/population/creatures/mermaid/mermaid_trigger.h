#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Spline;
}

namespace game {

class CreatureController;

/// Sends the mermaid across a map once its level is won. The points along her path throw starfish, and the last one
/// ends the level. A map that holds one is a mermaid map.
class MermaidTrigger : public Component {
 public:
  Ref<CreatureController> controller;
  Template starfish;
  Ref<Object> model;
  Ref<Object> spawnPoint;  // where the starfish appear
  bool rightToLeft = false;
  Ref<engine::Spline> leftToRightSpline;
  Ref<engine::Spline> rightToLeftSpline;
  Ref<Object> vfxObj;  // shown from the moment she pauses

  void CreateStarFish();
  void LevelComplete();

 private:
  void OnStart() override;
  void Appear();
  void Leave();
  Routine ShowHerself();

  std::vector<Ref<Object>> thrown;  // her starfish, which go with her when a restart sends her away
};

}  // namespace game
