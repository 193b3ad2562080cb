#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/ui/inspector.h"

namespace playtest {

/// What the game did differs from what was asked or expected.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed afterwards
  std::filesystem::path settingsFile;
  std::uint64_t seed = 1;
  engine::Vec2 screenSize{540.f, 960.f};
  float framesPerSecond = 60.f;
  /// Called in each frame where a window would draw it: for painting the frames as they are played.
  std::function<void()> draw;
};

/// Runs the whole real game without a window, on simulated time, and acts on it as a player does. Points are screen
/// pixels from the bottom left. Whatever goes wrong, a fault included, throws Failure.
///
/// A control is named by its object's name, after those of any of its ancestors: "SettingDialog/Close".
class Driver {
 public:
  static constexpr float kPatience = 60.f;  // seconds

  /// The services and the save can be used at once; the first scene loads with the first frame.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  /// Runs frames on the scene that the caller builds or loads, in place of the splash.
  void SkipFirstScene() { started = true; }
  /// Quits and starts again on the same data folder.
  void Restart();
  void SetFocus(bool hasFocus);
  void MoveCalendar(double seconds);

  void Frame();
  /// One frame that takes `seconds`, as after a hitch of the device.
  void Frame(float seconds);
  void Wait(float seconds);
  /// `what` completes "timed out waiting for ...".
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience = kPatience);
  /// Waits for a sending of the analytics event that no earlier call has waited for.
  void WaitForEvent(const std::string& name);
  /// Seconds since the driver was made, across restarts.
  double Elapsed() const { return elapsed; }

  static bool Matches(const engine::Object& object, std::string_view name);
  /// The frontmost visible match.
  static std::optional<engine::ui::VisibleObject> Find(std::string_view name);
  /// A point of a visible match that nothing covers.
  static std::optional<engine::Vec2> FindTapPoint(std::string_view name);
  /// A tap on a visible match, where Tap would make it, lands on a control that would answer it now: the match, one
  /// within it or the one that it lies on, enabled, interactable, and in no canvas group that is not or that lets
  /// touches through.
  static bool IsTappable(std::string_view name);
  static std::optional<engine::Vec2> TapPointOf(const engine::ui::VisibleObject& target);
  /// The first text on or under the match.
  static std::string TextOf(std::string_view name);
  /// The visible names, texts and rectangles (left, top, width, height), one a line.
  static std::string Tree();

  /// Gives an animation a moment to uncover the control, then fails.
  void Tap(std::string_view name);
  void TapAt(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);

  const DriverOptions& Options() const { return options; }

 private:
  void Launch();
  static void ThrowOnFault();

  DriverOptions options;
  bool ownsDataDir;
  std::optional<game::Game> game;
  bool started = false;
  int launches = 0;
  double calendar;
  double elapsed = 0;
  std::map<std::string, int> eventsSeen;
};

}  // namespace playtest
