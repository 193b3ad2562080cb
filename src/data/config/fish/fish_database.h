#pragma once

#include <string_view>
#include <vector>

#include "data/config/fish/fish_config.h"
#include "foundation/singleton_mono.h"

namespace game {

/// Every fish and creature of the game (assets/config/fish.json), by name. It comes into being on first use and lasts
/// for the run, so pointers to its records stay good.
class FishDatabase : public SingletonMono<FishDatabase> {
 public:
  FishDatabase();

  std::vector<FishConfig> mains;  // the fish that the player can be
  std::vector<FishConfig> enemies;
  std::vector<FishConfig> creatures;

  /// The first of exactly that name, or null.
  FishConfig* FindMain(std::string_view nameFish);
  FishConfig* FindEnemy(std::string_view nameFish);
  FishConfig* FindCreature(std::string_view nameFish);
};

}  // namespace game
