/*
 * Smooths the real frame time and writes it to an overlay label, with the frame rate worked out
 * from it.
 */
#include "foundation/display/fps_display.h"

#include "engine/core/screen.h"
#include "engine/ui/overlay_text.h"
#include "engine/ui/space.h"

namespace game {
namespace {

using engine::Screen;

constexpr float kSmoothing = 0.1f;
constexpr Color kYellow{1.f, 1.f, 0.f, 1.f};

float TypePixels() { return std::floor(2.f * Screen::Height() / 140.f); }

}  // namespace

void FPSDisplay::OnCreate() { label = ui::AddOverlayText(GetObject(), TypePixels(), kYellow); }

void FPSDisplay::OnUpdate() {
  // Each frame closes a tenth of the gap: after a steady 16 ms, one frame of 36 ms reads as 18.
  deltaTime += (Time::RealDelta() - deltaTime) * kSmoothing;
  // The rate below divides by this.
  if (deltaTime <= 0.f) return;
  label->SetSize(TypePixels() / ui::PixelsPerUnit());
  label->SetText(fmt::format("\n\n{:.1f} ms {:.0f} fps\nSize ({}, {})|DPI:{:.0f}", deltaTime * 1000.f, 1.f / deltaTime,
                             Screen::Width(), Screen::Height(), Screen::Dpi()));
}

}  // namespace game
