#pragma once

#include <vector>

#include "playtest/driver.h"

namespace playtest {

/// What it took the bot to win a level.
struct LevelRow {
  int level = 0;
  double seconds = 0;  // of steering, over all attempts
  int deaths = 0;
  int score = 0;  // of the winning attempt, like the gold
  int gold = 0;
};

/// Plays on from wherever the game stands until it has won `count` levels, and stops at the moment of the last win.
/// Prints each row as it comes. Fails when a level takes too long.
std::vector<LevelRow> PlayLevels(Driver& driver, int count);

/// Plays on in the same way until it has steered for that long.
void Swim(Driver& driver, float seconds);

}  // namespace playtest
