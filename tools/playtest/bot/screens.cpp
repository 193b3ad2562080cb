#include "playtest/bot/screens.h"

namespace playtest {
namespace {

using engine::ui::VisibleObject;

/// Best first. Offers are declined, so that a level is won on the player's own merits. A leading `*` stands for any
/// start of the name, as in the tutorial's tap-to-continue lines; the side that the bot steers with is one of two.
constexpr std::string_view kWaysOn[]{"Refuse", "Continue", "Next",  "*Next",    "Side",  "TutorialCanvas/Confirm",
                                     "Ok",     "Claim",    "Retry", "NoThanks", "Later", "Skip",
                                     "Close",  "Start",    "Play"};
constexpr std::string_view kSides[]{"LeftHand", "RightHand"};
/// These lead out of a level, or change what a run should leave alone.
constexpr std::string_view kShunned[]{"Pause", "Dash", "Suck", "Settings"};

constexpr int kUnknown = std::size(kWaysOn);
constexpr int kTapsPerRound = 3;  // after which a control has to wait until the others have had their turn

// Seconds since the last tap.
constexpr double kPauseBeforeKnown = 0.4;
constexpr double kPauseBeforeUnknown = 3;  // a way on often comes a moment after the offers

bool IsShunned(const VisibleObject& control) {
  return std::ranges::any_of(kShunned, [&](std::string_view name) { return Driver::Matches(*control.object, name); });
}

int RankOf(const VisibleObject& control, std::string_view side) {
  const auto isMatch = [&](std::string_view name) {
    if (name == "Side") name = side;
    if (name.starts_with('*')) return control.object->Name().ends_with(name.substr(1));
    return Driver::Matches(*control.object, name);
  };
  return static_cast<int>(std::ranges::find_if(kWaysOn, isMatch) - std::begin(kWaysOn));
}

}  // namespace

void Screens::Act() {
  const double waited = driver.Elapsed() - lastTap;
  if (waited < kPauseBeforeKnown) return;

  struct Choice {
    std::pair<int, int> order;  // round and rank
    std::string path;
    engine::Vec2 point;
  };
  std::optional<Choice> best;
  for (const VisibleObject& each : engine::ui::Inspector::Visible()) {
    const auto point = each.isControl && !IsShunned(each) ? Driver::TapPointOf(each) : std::nullopt;
    if (!point) continue;
    const std::string path = each.object->Path();
    const int rank = RankOf(each, kSides[driver.Options().seed % 2]);
    const std::pair order{rank == kUnknown ? taps[path] : taps[path] / kTapsPerRound, rank};
    if (!best || order < best->order) best = Choice{order, path, *point};
  }
  if (!best) lastTap = driver.Elapsed() - kPauseBeforeKnown;
  if (!best || (best->order.second == kUnknown && waited < kPauseBeforeUnknown)) return;

  ++taps[best->path];
  driver.TapAt(best->point);
  lastTap = driver.Elapsed();
}

void Screens::Forget() {
  taps.clear();
  lastTap = driver.Elapsed();
}

}  // namespace playtest
