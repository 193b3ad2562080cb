#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/math.h"

namespace engine {

class World;

struct AppOptions {
  std::filesystem::path assetsFolder;  // empty: the one that belongs to the executable
  std::uint64_t seed = 0;
  Vec2 screenSize{1080.f, 1920.f};
  std::optional<double> calendarStart;  // seconds since the Unix epoch; none: the system's clock
};

/// One run of the engine. It knows no window and reads no clock: whoever owns it feeds it input and frames. When it
/// goes, every object is destroyed and every Static is reset. There is at most one at a time.
class App {
 public:
  explicit App(const AppOptions& options = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Runs one frame that is `realSeconds` long. `draw`, when given, is called at the point where the frame is drawn.
  void Frame(float realSeconds, const std::function<void()>& draw = {});
  /// Lays the screens out for the screen as it is now, as each frame does. In the background, where no frame runs, a
  /// screen that changes its shape is thus drawn fitted to it.
  static void LayOut();

  /// Tells the components that the game goes to the background or comes back.
  void SetFocus(bool value);
  static bool HasFocus();

  /// Asks whoever runs the frames to stop.
  static void RequestQuit();
  static bool IsQuitRequested();

 private:
  void AdvanceClocks(float realSeconds);
  void RunPhysics();

  std::unique_ptr<World> world;
  double unsteppedSeconds = 0;  // game time that physics has yet to cover
};

}  // namespace engine
