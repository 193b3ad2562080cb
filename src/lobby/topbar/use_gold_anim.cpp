/*
 * Floats a text from this object to the upper or lower point while it fades, taking the labels in
 * turn so that quick calls can overlap.
 */
#include "lobby/topbar/use_gold_anim.h"

#include "engine/ui/text.h"

namespace game {
namespace {

// With timeAnim at 0.7 the move ends at 0.7 s and the fade at 0.9 s.
constexpr float kFadeDelay = 0.2f;

}  // namespace

void UseGoldAnim::PlayAnim(std::string_view content, bool flyUp) {
  // On an empty list at() throws here, before the modulo below could divide by zero.
  const Ref<ui::Text> text = textAnim.at(idxTxt);
  idxTxt = (idxTxt + 1) % textAnim.size();

  Object& label = text->GetObject();
  Tween::KillOf(text);  // it may still be on its last flight
  label.SetActive(true);
  label.SetPosition(GetObject().Position());
  text->SetText(content);
  text->SetAlpha(1.f);

  const Vec2 destination = (flyUp ? upPoint : downPoint)->Position2D();
  Tween::Sequence(text)
      .RealTime()
      .Protected()
      .Insert(0.f, Tween::Move(label, destination, timeAnim).Ease(easeAnim))
      .Insert(kFadeDelay, Tween::Fade(text, 0.f, timeAnim))
      .OnComplete(this, [this, text] {
        text->GetObject().SetPosition(GetObject().Position());
        text->GetObject().SetActive(false);
      });
}

}  // namespace game
