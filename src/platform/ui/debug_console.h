#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine::ui {
class ScrollView;
class Text;
}  // namespace engine::ui

namespace platform {

/// The log on screen, for testers: a small "OpenConsole" button at the left edge opens a window with the latest lines,
/// "Clear" and "Close", and a row of whatever commands the game adds.
class DebugConsole : public engine::Component {
 public:
  /// Makes `root` the console's canvas.
  static DebugConsole& Build(engine::Object& root);

  /// A button of that name which closes the window and runs `command`.
  void AddCommand(const std::string& name, engine::Callback<> command);

  /// A line of that name above the commands, whose first child is its text, reading `text`; a tap runs `command` and
  /// keeps the window open, so that what the command writes there can be read.
  void AddReadout(const std::string& name, const std::string& text, engine::Callback<> command);

 private:
  void OnUpdate() override;
  void Relayout();
  void SetOpen(bool open);
  void Clear();
  void Refresh();

  engine::Ref<engine::Object> opener;
  engine::Ref<engine::Object> window;
  engine::Ref<engine::Object> commands;
  engine::Ref<engine::Object> readouts;
  engine::Ref<engine::ui::ScrollView> scroll;
  engine::Ref<engine::ui::Text> lines;
  std::uint64_t clearedAt = 0;  // both count the log's lines
  std::uint64_t shownUpTo = 0;
};

}  // namespace platform
