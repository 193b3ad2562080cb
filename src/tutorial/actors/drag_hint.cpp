/*
 * Loops one stroke out to reach and a quicker one back, in real time, so slowed game time does not
 * affect it.
 */
#include "tutorial/actors/drag_hint.h"

#include "engine/ui/rect_transform.h"

namespace game {

void DragHint::Play() {
  Stop();
  playing = true;
  Tween::Sequence(this)
      .Append(Tween::AnchoredMove(hand, reach, strokeSeconds).Ease(Ease::InOutQuad))
      .AppendInterval(0.25f)
      .Append(Tween::AnchoredMove(hand, Vec2(), strokeSeconds * 0.6f).Ease(Ease::OutQuad))
      .AppendInterval(0.35f)
      .Loops(Tween::kForever)
      .RealTime();
}

void DragHint::Stop() {
  playing = false;
  Tween::KillOf(this);
  if (!hand) return;
  // The strokes move the hand itself, so they are ended before it returns to rest.
  Tween::KillOf(*hand);
  hand->SetAnchoredPosition({});
}

}  // namespace game
