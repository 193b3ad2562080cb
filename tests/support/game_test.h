#pragma once

#include <gmock/gmock.h>

#include <sstream>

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

  playtest::Driver driver;
};
