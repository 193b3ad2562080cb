/*
 * Plays the game unattended, to win a number of levels or to steer for a given time. Each act
 * takes one look: with a fish to steer, the pilot's move goes to the thumb, and otherwise the
 * screens get a tap. After either one the score is brought up to date, and a won level yields its
 * row once.
 */
#include "playtest/bot/bot.h"

#include <fmt/core.h>

#include "data/save/user_save_data.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "playtest/bot/eyes.h"
#include "playtest/bot/pilot.h"
#include "playtest/bot/screens.h"
#include "playtest/bot/thumb.h"

namespace playtest {
namespace {

// Seconds.
constexpr float kReaction = 0.12f;
// Counted in seconds of steering on one level, so time spent on screens does not use it up.
constexpr double kLevelPatience = 1200;
constexpr double kScreenPatience = 180;

/// Steers while the stick can be reached, and otherwise works its way through whatever is on the screen.
class Bot {
 public:
  explicit Bot(Driver& driver) : driver(driver), screens(driver), pilot(driver.Options().seed) {}

  /// One look and one action. Gives the level's row when that has won it.
  std::optional<LevelRow> Act() {
    // Without a grip on the stick there is no look at all, and the act goes to the screen.
    const auto sight = thumb.Grip() ? eyes.Look() : std::nullopt;
    sight ? Steer(*sight) : PassScreen();
    return KeepScore();
  }
  double SecondsSteered() const { return secondsSteered; }

 private:
  void Steer(const Sight& sight) {
    const double start = driver.Elapsed();
    const Pilot::Move move = pilot.Decide(sight);
    thumb.Push(move.stick);
    if (move.dash) TapIfReady("Dash");
    if (move.suck) TapIfReady("Suck");
    driver.Wait(kReaction);
    screens.Forget();
    lastSteered = driver.Elapsed();
    row.seconds += lastSteered - start;
    secondsSteered += lastSteered - start;
  }

  void TapIfReady(std::string_view button) {
    if (const auto point = Driver::FindTapPoint(button)) driver.TapAt(*point);
  }

  void PassScreen() {
    thumb.Lift();
    screens.Act();
    driver.Wait(kReaction);
    // Measured from the last steering, so a single steered moment starts the patience afresh.
    if (driver.Elapsed() - lastSteered > kScreenPatience) throw Failure("the bot finds no way on from this screen");
  }

  std::optional<LevelRow> KeepScore() {
    const auto level = game::GameController::Ins();
    if (!level || !level->MainChar()) return std::nullopt;
    const bool isWon = game::UserSaveData::Ins()->curLevel > level->gameLevel;
    if (!isWon && row.level != level->gameLevel) row = {.level = level->gameLevel};
    // Handing out a row leaves an empty one with level 0. After level 5 is won and counted, 0 no
    // longer matches 5, so later looks at the same level add nothing.
    if (row.level != level->gameLevel) return std::nullopt;  // won before the bot came, or counted already

    const bool isDead = level->MainChar()->Hp() <= 0;
    // Only the change from alive to dead counts, since the fish stays dead over many looks.
    if (isDead && !wasDead) ++row.deaths;
    wasDead = isDead;
    if (row.seconds > kLevelPatience) {
      throw Failure(fmt::format("the bot cannot win level {}; it has died {} times", row.level, row.deaths));
    }
    if (!isWon) return std::nullopt;
    row.score = level->report.TotalScore();
    row.gold = level->report.totalGold;
    return std::exchange(row, {});
  }

  Driver& driver;
  Screens screens;
  Eyes eyes;
  Pilot pilot;
  Thumb thumb;
  LevelRow row;
  bool wasDead = false;
  // Reads the member driver, which therefore has to stay declared above it.
  double lastSteered = driver.Elapsed();
  double secondsSteered = 0;
};

}  // namespace

std::vector<LevelRow> PlayLevels(Driver& driver, int count) {
  fmt::print("level  seconds  deaths    score   gold\n");
  std::vector<LevelRow> rows;
  for (Bot bot(driver); std::ssize(rows) < count;) {
    const auto row = bot.Act();
    if (!row) continue;
    fmt::print("{:5} {:8.0f} {:7} {:8} {:6}\n", row->level, row->seconds, row->deaths, row->score, row->gold);
    rows.push_back(*row);
  }
  return rows;
}

void Swim(Driver& driver, float seconds) {
  // The rows are dropped, so a win does not end the swim, but running out of patience still
  // throws.
  for (Bot bot(driver); bot.SecondsSteered() < seconds;) bot.Act();
}

}  // namespace playtest
