#include <fmt/core.h>

#include <exception>
#include <optional>
#include <random>

#include "app/allocator.h"
#include "app/game.h"
#include "engine/audio/audio_opening.h"
#include "engine/core/screen.h"
#include "engine/host/window.h"

namespace {

void Play(const platform::Options& options) {
  engine::WindowOptions look{
      .title = std::string(platform::kGameName), .iconAsset = "icons/app.png", .fullscreen = options.fullscreen};
  if (options.size) look.size = {options.size->width, options.size->height};
  // The window is made, unseen, while the game gets ready beside it; it shows once the game stands, so that unusable
  // settings, a broken packaged document or a busy data folder are reported before a window flashes up. Those come
  // first even without a display.
  std::optional<engine::Window> window;
  std::exception_ptr noWindow;
  try {
    window.emplace(look);
  } catch (const std::exception&) {
    noWindow = std::current_exception();
  }
  game::Game game(options, {.seed = std::random_device()()});
  if (noWindow) std::rethrow_exception(noWindow);
  engine::Screen::SetSize(window->ScreenSize());
  engine::AudioOpening audio;

  game.Start();
  // The first frame builds the first scene, before the window has to show it.
  game.Frame(0.f);
  window->Run(game.Engine(), [&game, &audio](float realSeconds) {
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
