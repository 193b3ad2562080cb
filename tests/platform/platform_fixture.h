#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/app.h"
#include "engine/assets/assets.h"
#include "platform/device/shell.h"
#include "platform/options.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "support/temp_folder.h"

namespace platform {

/// The services without the game. Change `settings`, then Start; Start again is a later run on the same data folder.
class PlatformFixture : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  Services& Start() {
    services.reset();
    return services.emplace(Options{.dataDir = folder.Path(), .headless = true}, settings);
  }

  void Frame() {
    services->Update(kFrame);
    app.Frame(kFrame);
  }
  /// False after ten seconds.
  bool RunUntil(const auto& condition) {
    for (int frame = 0; frame < 600 && !condition(); ++frame) Frame();
    return condition();
  }
  template <class Operation>
  Operation Finish(Operation operation) {
    EXPECT_TRUE(RunUntil([&] { return operation.Done(); }));
    return operation;
  }

  std::vector<std::string>& ShellRequests() { return static_cast<HeadlessShell&>(services->shell).requests; }

  test::TempFolder folder;
  std::optional<Services> services;
  engine::App app{{.calendarStart = 1'700'000'000}};
  Settings settings = Settings::Load(engine::Assets::PathOf("settings.json"));
};

}  // namespace platform
