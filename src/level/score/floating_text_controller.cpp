/*
 * Turns score changes into entries in the level's report and labels on the screen. Both Spawn
 * overloads record the score first and then show the value the report returns, so a caller uses
 * just one of them for each score. One sends a pooled label past a first stop to the counter, the
 * other lets a number float up in place. World positions pass through LabelPoint, which converts
 * them to the labels' parent.
 */
#include "level/score/floating_text_controller.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/ui/floating_number.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ext/string_ext.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "level/score/frenzy_text_controller.h"
#include "level_ui/followers/score_text.h"

namespace game {
namespace {

constexpr Color kPenaltyColor{1.f, 0.f, 0.f, 1.f};
constexpr Color kTimeColor{0.f, 1.f, 0.f, 1.f};
// A school eaten in one sweep sends its labels to the same mouth at once: each waits a line above the one before.
constexpr double kLabelLinger = 0.35;  // game seconds that a label stays near its first stop
constexpr float kLabelStagger = 56.f;  // interface units
constexpr float kLabelMargin = 24.f;   // from the sides of the screen

Color ScoreColor(int value) {
  // A penalty is red at any frenzy level; gains take the colour of the current level.
  if (value < 0) return kPenaltyColor;
  const auto frenzy = FrenzyTextController::Instance();
  return frenzy ? frenzy->FrenzyLevelColor() : Color{};
}

}  // namespace

void FloatingTextController::OnCreate() {
  GameEvent::OnUpdateScore->Set(this, [this] {
    if (totalScoreTxt && controller) totalScoreTxt->SetText(StringExt::ToStringEnUs(controller->report.TotalScore()));
  });
}

Vec2 FloatingTextController::LabelPoint(Vec2 worldPosition) const {
  const auto camera = cam ? cam : engine::Camera::Main();
  // Goes by way of the screen because the world and the interface share no coordinates. With no
  // camera, the position is taken as a screen point already.
  const Vec2 screen = camera ? camera->WorldToScreen(worldPosition) : worldPosition;
  return rectParent ? rectParent->ScreenToLocal(screen) : screen;
}

void FloatingTextController::Spawn(const Vec3& worldPosition, const Vec3& firstDestination, int value,
                                   std::string_view sub) {
  if (value == 0 || !controller) return;
  // Recorded before the pool and the parent are checked, so the score counts even when no label
  // can be shown.
  const int realScore = controller->report.AddScoreReport(value);
  const Vec2 start = LabelPoint(worldPosition);
  Vec2 first = LabelPoint(firstDestination) + Vec2(0.f, StaggerNewLabel());
  std::string text = (value > 0 ? "+" : "") + StringExt::ToStringEnUs(realScore);
  text += sub;
  const Color color = ScoreColor(value);

  const auto pool = PoolSystemNoSingleton::Ins();
  if (!pool || !rectParent) return;
  const auto label = pool->RequireObject<ScoreText>(numberTxt);
  if (!label) return;
  // Where it lingers to be read, a long label such as a school's bonus stays whole on the screen.
  if (label->contentTxt) {
    const float half = label->contentTxt->SetText(text).PreferredWidth() / 2.f + kLabelMargin;
    // On a parent 1080 wide, a text 400 wide gives a half of 224 and a room of 316, so a stop at
    // 500 moves to 316. A text wider than the screen leaves no room and is centred.
    const float room = std::max(0.f, rectParent->Width() / 2.f - half);
    first.x = std::clamp(first.x, -room, room);
  }
  // The counter may have another parent, so its centre is taken on the screen and converted.
  // Without a counter the label ends at its first stop.
  const Vec2 end = scorePoint ? rectParent->ScreenToLocal(scorePoint->ScreenRect().Center()) : first;
  label->SetAnchoredPosition(rectParent->GetObject(), start);
  label->RunAimScore(text, color, first, end);
}

float FloatingTextController::StaggerNewLabel() {
  const double now = Time::Now();
  std::erase_if(recentLabels, [now](double spawned) { return now - spawned > kLabelLinger; });
  // Counted before the new label is added: the first gets no lift, and a third within 0.35 seconds
  // gets 112 units.
  const float lift = kLabelStagger * static_cast<float>(recentLabels.size());
  recentLabels.push_back(now);
  return lift;
}

void FloatingTextController::Spawn(const Vec3& worldPosition, int value, std::string_view sub) {
  if (value == 0 || !controller) return;
  const int realScore = controller->report.AddScoreReport(value);
  if (!rectParent) return;
  // The sign is written separately from the absolute value, so a negative score does not get two
  // minus signs.
  const std::string text =
      (realScore > 0 ? "+" : "-") + StringExt::ToStringEnUs(std::abs(realScore)) + std::string(sub);
  ui::FloatingNumber::Spawn(number, rectParent->GetObject(), LabelPoint(worldPosition), text, ScoreColor(realScore));
}

void FloatingTextController::TimeBooster(const Vec3& worldPosition, int value) {
  if (!rectParent) return;
  ui::FloatingNumber::Spawn(number, rectParent->GetObject(), LabelPoint(worldPosition), fmt::format("+{0}s", value),
                            kTimeColor);
}

}  // namespace game
