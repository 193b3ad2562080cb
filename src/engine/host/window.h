#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class App;
class SdlVideo;

struct WindowOptions {
  std::string title;
  std::string iconAsset;     // a packaged PNG file; optional
  std::optional<Vec2> size;  // none: 9:16, as tall as fits the display
  bool fullscreen = false;   // F11 switches
};

/// The game's real window and the loop that runs the application in it. The mouse is a finger, and losing focus is
/// going to the background.
class Window {
 public:
  /// Starts the video system, then makes the window and its graphics device on a thread of their own, so that the
  /// game can get ready meanwhile; the window shows once Run begins. Throws an error that the player can read when
  /// there is no display; a window that cannot be opened is reported by Run.
  explicit Window(const WindowOptions& options);
  /// Closes the window, or waits for it to be made and closes it unseen.
  ~Window();

  /// The pixels that the game gets: the window without its side bars. Until it shows, those of the size it was asked
  /// for.
  Vec2 ScreenSize() const;

  /// Runs frames until the window is closed, SIGINT or SIGTERM arrives or the application asks to quit, and ends with
  /// one last loss of focus. `tick` gets the real seconds since its last call, before each frame; in the background,
  /// where no frame runs, it is called a few times a second with 0.
  void Run(App& app, const std::function<void(float)>& tick = {});

 private:
  class Shell;
  struct Opening;

  /// Waits for the window to be made, and shows it.
  Shell& Ready();

  std::unique_ptr<SdlVideo> video;  // outlives the rest
  std::unique_ptr<Opening> opening;
  std::unique_ptr<Shell> shell;
};

}  // namespace engine
