#pragma once

#include <string>

namespace game {

struct BadgeConfigData {
  std::string tierMedal;  // "bronze", "silver" or "gold"

  void Fields(auto& field) { field("tierMedal", tierMedal); }
};

/// A medal of a level's result, and the score that earns it.
struct BadgeAchieveConfigData {
  BadgeConfigData data;
  int score = 0;

  void Fields(auto& field) {
    field("data", data);
    field("score", score);
  }
};

}  // namespace game
