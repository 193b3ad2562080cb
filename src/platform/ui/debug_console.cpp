/*
 * Shows the engine's log in a window over the game and lets other code add command buttons and
 * readout lines to it. Build creates the whole tree with the window hidden; after that SetOpen
 * swaps the window and its opener. While the window is active, OnUpdate compares the log's line
 * count with the count last drawn and calls Refresh when they differ. AddCommand ends in Relayout,
 * since the number of command rows decides where the readouts and the log sit.
 */
#include "platform/ui/debug_console.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "platform/ui/card_parts.h"

namespace platform {
namespace {

using engine::Log;

constexpr int kConsoleOrder = 1500;  // above the banner, below the ad cards
constexpr std::size_t kLongestLine = 240;
constexpr std::array kLevelColours{"#e8f4ff", "#ffd75e", "#ffab91", "#ff5c7a"};
constexpr engine::Vec2 kCommandSize{312.f, 128.f};
constexpr float kCommandGap = 24;
constexpr float kTopInset = 152;  // clear of the frame rate
constexpr float kReadoutHeight = 72;
constexpr float kMargin = 48;
constexpr std::size_t kCommandsPerRow = 3;

// Turns one log line into a line of coloured rich text. The text is cut and its brackets replaced
// before the tags go round it, so neither step can damage the tags. A level beyond the four
// colours makes at() throw std::out_of_range.
std::string Marked(const engine::LogLine& line) {
  std::string text = line.text.size() > kLongestLine ? line.text.substr(0, kLongestLine) + "..." : line.text;
  std::ranges::replace(text, '<', '[');  // or it would be read as a tag
  return fmt::format("<color={}>{}</color>\n", kLevelColours.at(static_cast<std::size_t>(line.level)), text);
}

}  // namespace

DebugConsole& DebugConsole::Build(engine::Object& root) {
  root.Add<ui::Canvas>(engine::SortingLayer::Top, kConsoleOrder);
  auto& console = root.Add<DebugConsole>();
  auto& opener = AddRoundButton(root, "OpenConsole", "grey", "page").OnClick(console, [&] { console.SetOpen(true); });
  console.opener = opener.GetRect().At(ui::Anchor::Left, {8, -120}, {120, 120}).GetObject();

  auto& window = ui::AddRect(root, "Window").Stretch().Hidden();
  console.window = window.GetObject();
  window.Add<ui::Image>(kInk.WithAlpha(0.96f)).BlockTouches();
  auto& title = ui::AddRect(window, "Title").AlongTop(128, kTopInset, 48).Add<ui::Text>(OutlinedStyle(60));
  title.SetKey("platform.console_title").Align(ui::Anchor::Left);
  auto& close = AddRoundButton(window, "Close", "red", "close").OnClick(console, [&] { console.SetOpen(false); });
  close.GetRect().At(ui::Anchor::TopRight, {-48, -kTopInset}, {128, 128});
  close.answersBack = true;
  auto& clear = AddRoundButton(window, "Clear", "orange", "restart").OnClick(console, &DebugConsole::Clear);
  clear.GetRect().At(ui::Anchor::TopRight, {-200, -kTopInset}, {128, 128});

  console.scroll = ui::AddRect(window, "Log").Add<ui::ScrollView>();
  console.lines = console.scroll->Content().Add<ui::Text>(
      ui::TextStyle{.size = 28, .alignment = ui::Anchor::TopLeft, .minScale = 1});
  console.commands = ui::AddRect(window, "Commands").GetObject();
  console.readouts = ui::AddRect(window, "Readouts").GetObject();
  // Gives the log, the commands and the readouts their first places; with no commands yet, one row
  // is kept free.
  console.Relayout();
  return console;
}

// Needs no Relayout: the readout fills a strip whose height does not depend on what it holds.
void DebugConsole::AddReadout(const std::string& name, const std::string& text, engine::Callback<> command) {
  auto& rect = ui::AddRect(*readouts, name).Stretch();
  ui::AddRect(rect, "Label").Stretch().Add<ui::Text>(OutlinedStyle(36), text).Align(ui::Anchor::Left);
  rect.Add<ui::Button>().OnClick(this, [command = std::move(command)] { command(); });
}

void DebugConsole::AddCommand(const std::string& name, engine::Callback<> command) {
  auto& rect = ui::AddRect(*commands, name);
  rect.Add<ui::Image>("ui/button_purple");
  ui::AddRect(rect, "Label").Stretch({24, 30, 24, 12}).Add<ui::Text>(OutlinedStyle(40), name);
  rect.Add<ui::Button>().OnClick(this, [this, command = std::move(command)] {
    // The window closes first, so the command runs with the log already out of the way.
    SetOpen(false);
    command();
  });
  Relayout();
}

void DebugConsole::Relayout() {
  // The commands fill rows from the top, so many of them push the log up rather than off the screen.
  const std::span<engine::Object* const> buttons = commands->Children();
  // Rounds up: 4 commands give (4 + 2) / 3 = 2 rows. At least one row is kept, or an empty console
  // would get a height of -24.
  const int rows = std::max<int>(1, static_cast<int>((buttons.size() + kCommandsPerRow - 1) / kCommandsPerRow));
  // The last row has no gap after it: 2 rows give 2 * 152 - 24 = 280.
  const float height = static_cast<float>(rows) * (kCommandSize.y + kCommandGap) - kCommandGap;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const auto column = static_cast<float>(i % kCommandsPerRow);
    const std::size_t wholeRows = i / kCommandsPerRow;
    const auto row = static_cast<float>(wholeRows);
    // The fifth button, i = 4, falls in column 1 of row 1 and sits at {336, -152}; y is negative
    // because rows run down from the top.
    ui::RectOf(*buttons[i])
        .At(ui::Anchor::TopLeft, {column * (kCommandSize.x + kCommandGap), -row * (kCommandSize.y + kCommandGap)},
            kCommandSize);
  }
  ui::RectOf(*commands).AlongBottom(height, kMargin, kMargin);
  // The three areas stack upwards from the bottom margin. With one row the commands end at 48 +
  // 128 = 176, the readouts start at 200 and the log at 296.
  const float readoutsBottom = kMargin + height + kCommandGap;
  ui::RectOf(*readouts).AlongBottom(kReadoutHeight, readoutsBottom, kMargin);
  ui::RectOf(scroll->GetObject())
      .Stretch({kMargin, readoutsBottom + kReadoutHeight + kCommandGap, kMargin, kTopInset + 152});
}

void DebugConsole::OnUpdate() {
  // Lines logged while the window is hidden are picked up by the first update after it opens, as
  // shownUpTo has fallen behind by then.
  if (window->IsActive() && shownUpTo != Log::LineCount()) Refresh();
}

void DebugConsole::SetOpen(bool open) {
  window->SetActive(open);
  opener->SetActive(!open);
}

void DebugConsole::Clear() {
  // The log keeps its lines; only the mark from which Refresh counts moves.
  clearedAt = Log::LineCount();
  Refresh();
}

void DebugConsole::Refresh() {
  shownUpTo = Log::LineCount();
  const auto& recent = Log::Recent();
  // Takes the smaller of what Recent holds and what was logged since Clear. With 100 recent lines,
  // 1000 logged in all and the mark at 970, the last 30 are shown; with the mark at 0, all 100.
  const std::size_t count = std::min<std::size_t>(recent.size(), shownUpTo - clearedAt);
  std::string text;
  for (std::size_t i = recent.size() - count; i < recent.size(); ++i) text += Marked(recent[i]);

  // Must be read before the text changes, because the new height moves MaxOffset. Someone reading
  // within 1 unit of the end is carried along to the newest line, while someone who has scrolled
  // up is left at the same offset.
  const bool wasAtEnd = scroll->Offset() >= scroll->MaxOffset() - 1;
  lines->SetText(text);
  scroll->Content().SetHeight(lines->PreferredHeight());
  if (wasAtEnd) scroll->SetOffset(scroll->MaxOffset());
}

}  // namespace platform
