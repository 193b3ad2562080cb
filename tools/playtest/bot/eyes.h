#pragma once

#include <map>
#include <optional>

#include "engine/core/object.h"
#include "playtest/bot/sight.h"

namespace game {
class Fish;
class MainCharacterTutorial;
}  // namespace game

namespace playtest {

/// Reads the scene for the bot. Like a player it sees only what is in view, and tells speeds from one look to the next.
class Eyes {
 public:
  /// Nothing while there is no fish to steer.
  std::optional<Sight> Look();

 private:
  std::optional<Sight> LookAtLevel();
  /// The first-play tutorial: its rings and its fish to eat are food, its hunters danger.
  std::optional<Sight> LookAtTutorial();
  void LookAtTutorialFish(const game::MainCharacterTutorial& player, Sight& sight);
  void LookAtFish(const game::Fish& player, Sight& sight);
  void LookAtCreatures(const game::Fish& player, Sight& sight);
  void Note(std::vector<Sight::Thing>& list, const engine::Object& object, float radius, float weight);

  std::map<std::uint64_t, engine::Vec2> places;  // at this look and at the last
  std::map<std::uint64_t, engine::Vec2> lastPlaces;
  double lookTime = 0;
  float interval = 0.f;
};

}  // namespace playtest
