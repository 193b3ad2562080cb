/*
 * Plays the game in this process on simulated time, in the place of both the window and the
 * player. Launch builds the game, and waits, taps and drags then move it on through Frame, which
 * adds to the elapsed time and throws on a logged fault. Names are looked up with Matches among
 * the objects that the Inspector reports as visible, and TapPointOf turns a match into a point
 * where a press would reach it. Deadlines count simulated seconds, so a slow machine does not
 * bring them closer.
 */
#include "playtest/driver.h"

#include <fmt/format.h>
#include <unistd.h>

#include <ranges>

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "platform/services/analytics.h"

namespace playtest {
namespace {

using engine::Input, engine::Object, engine::Vec2;
using engine::ui::Inspector, engine::ui::VisibleObject;

constexpr double kFirstLaunch = 1780315200;  // 1 June 2026, noon UTC
constexpr float kTapPatience = 3.f;
constexpr int kFinger = 0;

std::filesystem::path MakeTemporaryFolder() {
  // mkdtemp writes the folder's real name over the X's, so this has to be a writable string, and
  // it holds the result afterwards.
  std::string pattern = std::filesystem::temp_directory_path() / "tidegulp-XXXXXX";
  if (!mkdtemp(pattern.data())) throw Failure("cannot make a temporary folder");
  return pattern;
}

}  // namespace

// `ownsDataDir` is settled before the folder is filled in, since an empty path is what marks the
// folder as ours to remove.
Driver::Driver(DriverOptions driverOptions)
    : options(std::move(driverOptions)), ownsDataDir(options.dataDir.empty()), calendar(kFirstLaunch) {
  if (ownsDataDir) options.dataDir = MakeTemporaryFolder();
  Launch();
}

Driver::~Driver() {
  // The game goes first, so that it no longer uses the folder when that is removed. The error code
  // keeps a failed removal from throwing out of the destructor.
  game.reset();
  std::error_code ignored;
  if (ownsDataDir) std::filesystem::remove_all(options.dataDir, ignored);
}

void Driver::Launch() {
  // Each launch gets another seed, yet a run can be repeated: seed 1 gives 1, then 1001, then
  // 2001.
  game.emplace(platform::Options{.dataDir = options.dataDir, .settingsFile = options.settingsFile, .headless = true},
               engine::AppOptions{.seed = options.seed + static_cast<std::uint64_t>(launches++) * 1000,
                                  .screenSize = options.screenSize,
                                  .calendarStart = calendar});
  engine::Calendar::SetZone("UTC0");
  started = false;
  eventsSeen.clear();
}

void Driver::Restart() {
  // The time is read before the old game goes, and the next launch continues from it. Faults
  // logged while closing are thrown before the new game starts.
  calendar = engine::Calendar::NowPrecise();
  game.reset();
  ThrowOnFault();
  Launch();
}

void Driver::SetFocus(bool hasFocus) {
  if (!hasFocus) Input::ReleaseAll();
  game->Engine().SetFocus(hasFocus);
  ThrowOnFault();
}

void Driver::MoveCalendar(double seconds) { engine::Calendar::Set(engine::Calendar::NowPrecise() + seconds); }

void Driver::Frame() { Frame(1.f / options.framesPerSecond); }

void Driver::Frame(float seconds) {
  if (!std::exchange(started, true)) game->Start();
  elapsed += seconds;
  if (engine::App::HasFocus()) {
    game->Frame(seconds, options.draw);
  } else {
    // Without focus nothing is drawn. The calendar is moved by hand, and the layout is still
    // brought up to date for the lookups by rectangle.
    MoveCalendar(seconds);
    game->Update(seconds);
    engine::App::LayOut();
  }
  ThrowOnFault();
}

void Driver::ThrowOnFault() {
  const auto faults = engine::Log::TakeFaults();
  if (!faults.empty()) throw Failure("fault: " + faults.front());
}

void Driver::Wait(float seconds) {
  // Rounds to whole frames: at 60 a second, 0.5 s is 30 frames and 0.005 s is none.
  for (long frames = std::lround(seconds * options.framesPerSecond); frames > 0; --frames) Frame();
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience) {
  // The condition comes before the deadline, so one that already holds costs no frame, and the
  // last frame still gets its test.
  for (const double deadline = elapsed + patience; !condition(); Frame()) {
    if (elapsed > deadline) throw Failure(fmt::format("timed out waiting for {}", what));
  }
}

void Driver::WaitForEvent(const std::string& name) {
  // Rises by one for each wait that succeeds: two sendings satisfy two calls at once, and a third
  // call waits for another.
  int& seen = eventsSeen[name];
  WaitUntil("the event " + name, [&] { return game->Services().analytics.Count(name) > seen; });
  ++seen;
}

bool Driver::Matches(const Object& object, std::string_view name) {
  // The last part must be the object's own name, but the rest may match any ancestor, not just the
  // parent. Without a slash, npos + 1 is 0 and the whole name is compared.
  const std::size_t slash = name.rfind('/');
  if (object.Name() != name.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (auto above = object.Parent(); above; above = above->Parent()) {
    if (Matches(*above, name.substr(0, slash))) return true;
  }
  return false;
}

std::optional<VisibleObject> Driver::Find(std::string_view name) {
  const auto visible = Inspector::Visible();
  for (const auto& each : visible | std::views::reverse) {
    if (Matches(*each.object, name)) return each;
  }
  return std::nullopt;
}

std::optional<Vec2> Driver::TapPointOf(const VisibleObject& target) {
  for (const Vec2& share : {Vec2(0.5f, 0.5f), {0.2f, 0.2f}, {0.8f, 0.8f}, {0.2f, 0.8f}, {0.8f, 0.2f}, {0.5f, 0.03f}}) {
    Vec2 point = target.screenRect.min + target.screenRect.Size() * share;
    const auto pressed = Inspector::PressedAt(point);
    if (!pressed) continue;
    // A label is tapped through the button that it lies on.
    if (pressed == target.object || (!target.isControl && target.object->IsWithin(*pressed))) return point;
    // A target that is no control also counts as hit through something inside it; a control must
    // be hit itself.
    if (!target.isControl && pressed->IsWithin(*target.object)) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> Driver::FindTapPoint(std::string_view name) {
  // Any uncovered match will do, so this may settle on another object than Find, which takes the
  // frontmost even if it is covered.
  for (const auto& each : Inspector::Visible()) {
    if (!Matches(*each.object, name)) continue;
    if (const auto point = TapPointOf(each)) return point;
  }
  return std::nullopt;
}

bool Driver::IsTappable(std::string_view name) {
  const auto visible = Inspector::Visible();
  for (const auto& each : visible) {
    if (!Matches(*each.object, name)) continue;
    const auto point = TapPointOf(each);
    if (!point) continue;
    // The tap goes to the match, to a control within it, or to the control that it lies on, not to one further out.
    const auto pressed = Inspector::PressedAt(*point);
    const auto under = each.object->GetInParents<engine::ui::PointerHandler>();
    const bool reaches = pressed->IsWithin(*each.object) || (under && pressed.Get() == &under->GetObject());
    if (!reaches) continue;
    const auto answers = [&](const VisibleObject& other) { return other.object == pressed && other.isControl; };
    if (std::ranges::any_of(visible, answers)) return true;
  }
  return false;
}

std::string Driver::TextOf(std::string_view name) {
  const auto target = Find(name);
  if (!target) throw Failure(fmt::format("{} is not on screen", name));
  for (const auto& each : Inspector::Visible()) {
    if (!each.text.empty() && each.object->IsWithin(*target->object)) return each.text;
  }
  return {};
}

std::string Driver::Tree() {
  std::string tree;
  for (const auto& each : Inspector::Visible()) {
    const auto& rect = each.screenRect;
    tree += fmt::format("{:{}}{}{}{} [{:.0f} {:.0f} {:.0f} {:.0f}]\n", "", each.depth, each.object->Name(),
                        each.isControl ? "*" : "", each.text.empty() ? "" : " \"" + each.text + '"', rect.min.x,
                        engine::Screen::Height() - rect.max.y, rect.Width(), rect.Height());
  }
  return tree;
}

void Driver::Tap(std::string_view name) {
  std::optional<Vec2> point;
  for (const double deadline = elapsed + kTapPatience; !(point = FindTapPoint(name)); Frame()) {
    if (elapsed > deadline) throw Failure(fmt::format("{} is {}", name, Find(name) ? "covered" : "not on screen"));
  }
  TapAt(*point);
}

void Driver::TapAt(Vec2 point) {
  // Within one frame, so that a control that is still moving cannot slip from under the finger.
  Input::PointerDown(kFinger, point);
  Input::PointerUp(kFinger, point);
  Frame();
  Frame();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Input::PointerDown(kFinger, from);
  Frame();
  // At least one step, so that a drag of 0 s neither divides by zero nor stops short of `to`.
  const long frames = std::max(1L, std::lround(seconds * options.framesPerSecond));
  for (long i = 1; i <= frames; ++i) {
    Input::PointerMove(kFinger, engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Frame();
  }
  Input::PointerUp(kFinger, to);
  Frame();
}

}  // namespace playtest
