/*
 * Plays at random until the given simulated time is over. Monkey picks each action by weighted
 * chance and carries it out through the driver, which throws on faults, and the balances in the
 * save are checked after each action.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>

#include <array>

#include "data/save/user_save_data.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace playtest {
namespace {

using engine::Vec2;

class Monkey {
 public:
  // The same script and seed repeat the same actions, while a second monkey later in a script gets
  // others: seed 1 at 2.5 s makes 2500 ^ 1 = 2501.
  explicit Monkey(Driver& driver)
      : driver(driver), random(driver.Options().seed ^ static_cast<std::uint64_t>(driver.Elapsed() * 1000)) {}

  void Act() {
    // The bounds below are running totals: 55% taps on controls, 10% taps anywhere, 29% drags, 3%
    // typing and 3% absences.
    const int roll = random.Range(0, 100);
    if (roll < 55) {
      TapAControl();
    } else if (roll < 65) {
      driver.TapAt(AnyPoint());
    } else if (roll < 94) {
      const Vec2 from = AnyPoint(), to = AnyPoint();
      driver.Drag(from, to, random.Range(0.1f, 2.5f));
    } else if (roll < 97) {
      constexpr std::array kTypings{"7", "-3", "99999999999", "\b\b\b", "Añil ☃", "\n"};
      engine::Input::Type(kTypings[static_cast<std::size_t>(random.Range(0, static_cast<int>(kTypings.size())))]);
    } else {
      LeaveForAWhile();
    }
    // Half of the actions follow at once, which is what finds the races between animations.
    if (random.Value() < 0.5f) driver.Wait(random.Range(0.f, 1.5f));
  }

 private:
  Vec2 AnyPoint() { return engine::Screen::Size() * Vec2{random.Value(), random.Value()}; }

  void TapAControl() {
    std::vector<Vec2> points;
    for (const auto& each : engine::ui::Inspector::Visible()) {
      if (const auto point = each.isControl ? Driver::TapPointOf(each) : std::nullopt) points.push_back(*point);
    }
    // With nothing to tap, a frame still has to pass, or this action would not bring the end of
    // the run closer.
    if (points.empty()) return driver.Frame();
    driver.TapAt(points[static_cast<std::size_t>(random.Range(0, static_cast<int>(points.size())))]);
  }

  void LeaveForAWhile() {
    constexpr float kDay = 86400.f;
    driver.SetFocus(false);
    // One absence in five lasts up to two days, the others up to two minutes. Only the calendar
    // moves, so they use up none of the monkey's time.
    driver.MoveCalendar(random.Value() < 0.2f ? random.Range(0.f, 2 * kDay) : random.Range(0.f, 120.f));
    driver.SetFocus(true);
  }

  Driver& driver;
  engine::RandomStream random;
};

/// Whatever the taps did, no balance may have gone below zero.
void CheckBalances() {
  const auto& save = *game::UserSaveData::Ins();
  const auto fail = [](std::string_view what, int value) {
    throw Failure(fmt::format("{} went below zero: {}", what, value));
  };
  for (const auto& each : save.currency.currencies) {
    if (each.value < 0) fail(fmt::format("currency {}", static_cast<int>(each.define)), each.value);
  }
  for (const auto& each : save.inventory.userBooster) {
    if (each.amount < 0) fail(fmt::format("booster {}", static_cast<int>(each.define)), each.amount);
  }
  if (save.userInfo.starfishCollected < 0) fail("the starfish", save.userInfo.starfishCollected);
}

}  // namespace

void RunMonkey(Driver& driver, float seconds) {
  Monkey monkey(driver);
  // The end is tested between actions, so the last one may run past it.
  for (const double end = driver.Elapsed() + seconds; driver.Elapsed() < end;) {
    monkey.Act();
    CheckBalances();
  }
}

}  // namespace playtest
