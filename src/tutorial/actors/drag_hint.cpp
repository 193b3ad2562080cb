#include "tutorial/actors/drag_hint.h"

namespace game {

void DragHint::OnCreate() { rest = GetObject().LocalPosition(); }

void DragHint::Play() {
  Stop();
  playing = true;
  Object& hand = GetObject();
  Tween::Sequence(this)
      .Append(Tween::LocalMove(hand, rest + Vec3(reach, 0.f), strokeSeconds).Ease(Ease::InOutQuad))
      .AppendInterval(0.25f)
      .Append(Tween::LocalMove(hand, rest, strokeSeconds * 0.6f).Ease(Ease::OutQuad))
      .AppendInterval(0.35f)
      .Loops(Tween::kForever)
      .RealTime();
}

void DragHint::Stop() {
  playing = false;
  Tween::KillOf(this);
  Tween::KillOf(GetObject());
  GetObject().SetLocalPosition(rest);
}

}  // namespace game
