#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

/// A running engine with an empty scene, a fixed seed and a calendar that starts on 1 June 2026 at noon UTC.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  EngineTest() { Restart(); }

  void Restart() {
    app.reset();
    app.emplace(engine::AppOptions{.seed = 1, .calendarStart = 1780315200});
  }
  void RunFrames(int count, float frameSeconds = kFrame) {
    for (int i = 0; i < count; ++i) app->Frame(frameSeconds);
  }
  void RunSeconds(float seconds, float frameSeconds = kFrame) {
    RunFrames(static_cast<int>(std::lround(seconds / frameSeconds)), frameSeconds);
  }

  std::optional<engine::App> app;
};
