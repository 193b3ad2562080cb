/*
 * Tints the picture anew each frame while immortality is on, and puts the plain colour back when
 * it goes off, keeping the picture's current alpha both times so that a fade is not undone.
 */
#include "level/anim/immortal_animator.h"

#include <cmath>

namespace game {
namespace {

// One full wave takes 2π / 9, about 0.7 seconds.
constexpr float kShimmerPerSecond = 9.f;  // radians, real time
constexpr float kShimmerDepth = 0.35f;    // how far the picture pales towards gold
constexpr Color kGold = Color::Hex(0xffe48a);

}  // namespace

void ImmortalAnimator::SetImmortal(bool value) {
  isImmortal = value;
  if (bubble) bubble->SetActive(value);
  if (!value && picture) picture->SetColor(Color{}.WithAlpha(picture->Alpha()));
}

void ImmortalAnimator::OnUpdate() {
  if (!isImmortal || !picture) return;
  // The sine is lifted from -1..1 to 0..2 and halved, so the share runs from 0 to 0.35, with 0.175
  // in the middle.
  const float share =
      kShimmerDepth * 0.5f * (1.f + std::sin(static_cast<float>(Time::Now(Clock::Real)) * kShimmerPerSecond));
  const Color tint = engine::Lerp(Color{}, kGold, share);
  picture->SetColor(tint.WithAlpha(picture->Alpha()));
}

}  // namespace game
