#include <fmt/core.h>

#include <exception>
#include <random>

#include "app/allocator.h"
#include "app/game.h"
#include "engine/audio/audio_opening.h"
#include "engine/core/screen.h"
#include "engine/host/window.h"

namespace {

void Play(const platform::Options& options) {
  // The game comes first, so that unusable settings or a busy data folder are reported before a window flashes up.
  game::Game game(options, {.seed = std::random_device()()});

  engine::WindowOptions look{
      .title = std::string(platform::kGameName), .iconAsset = "icons/app.png", .fullscreen = options.fullscreen};
  if (options.size) look.size = {options.size->width, options.size->height};
  engine::Window window(look);
  engine::Screen::SetSize(window.ScreenSize());
  engine::AudioOpening audio;

  game.Start();
  window.Run(game.Engine(), [&game, &audio](float realSeconds) {
    audio.InstallWhenOpen();
    game.Update(realSeconds);
  });
}

}  // namespace

int main(int argc, char** argv) try {
  game::SetUpAllocator();
  const auto request = platform::ParseCommandLine(argc, argv);
  if (const int* exitCode = std::get_if<int>(&request)) return *exitCode;
  Play(std::get<platform::Options>(request));
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}: {}\n", platform::kGameName, error.what());
  return 1;
}
