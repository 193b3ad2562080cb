/*
 * Places a score at zero scale, then runs it through two timed steps and switches its object off.
 */
#include "level_ui/followers/score_text.h"

#include "engine/ui/text.h"

namespace game {

void ScoreText::SetAnchoredPosition(Ref<Object> parent, Vec2 pos) {
  GetObject().SetParent(parent, /*keepWorldPlacement=*/false);
  rectTrans->SetAnchoredPosition(pos);
  // The pop in RunAimScore grows from this zero to 1, so the placing has to come before the run.
  GetObject().SetLocalScale(0.f);
}

void ScoreText::RunAimScore(std::string_view content, Color color, Vec2 firstPosition, Vec2 secondPosition) {
  contentTxt->SetText(content).SetColor(color);
  // Growth and first move share one step; with the default times the whole flight takes 0.2 + 0.6
  // = 0.8 seconds.
  Tween::Sequence(this)
      .Append(Tween::Scale(GetObject(), 1.f, timeFirstStep).Ease(Ease::OutElastic))
      .Join(Tween::AnchoredMove(rectTrans, firstPosition, timeFirstStep))
      // It lingers where it can be read, then hurries to the counter.
      .Append(Tween::AnchoredMove(rectTrans, secondPosition, timeSecondStep).Ease(Ease::InBack))
      .OnComplete(this, [this] { GetObject().SetActive(false); });
}

}  // namespace game
