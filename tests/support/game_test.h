#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>

#include "playtest/script.h"

/// The whole game on a fresh data folder. It starts from the splash at the first frame, unless the test calls
/// `driver.SkipFirstScene()` and builds or loads a scene of its own.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(playtest::DriverOptions options = {}) : driver(std::move(options)) {}

  /// Runs lines of a playtest script.
  void Play(const std::string& lines) {
    std::istringstream script(lines);
    playtest::RunScript(driver, script);
  }

  /// From the splash into the first level as a player would: past its card, choosing the stick, and then `seconds`
  /// more, by which time the fish has landed and can be steered.
  void EnterFirstLevel(double seconds) {
    Play(
        "set /tutorialStep 99\nuntil scene Game\nuntil tappable TutorialInfoDialog/Joystick\n"
        "tap TutorialInfoDialog/Joystick\ntap TutorialInfoDialog/Confirm\nuntil tappable Pause\nwait " +
        std::to_string(seconds));
  }

  playtest::Driver driver;
};
