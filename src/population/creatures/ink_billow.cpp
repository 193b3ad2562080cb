/*
 * Plays an ink cloud's whole life as one tween sequence, started when its object is switched on.
 */
#include "population/creatures/ink_billow.h"

#include "engine/render/drawable.h"

namespace game {
namespace {

constexpr float kFirstSize = 0.25f;
constexpr float kSpreadSeconds = 0.45f;
constexpr float kLingerSeconds = 2.6f;
constexpr float kFadeSeconds = 0.6f;

}  // namespace

void InkBillow::OnEnable() {
  // The last run ended at full size and invisible, so both are reset before the sequence starts.
  GetObject().SetLocalScale(kFirstSize);
  picture->SetAlpha(1.f);
  life = Tween::Sequence(this)
             .Append(Tween::Scale(GetObject(), 1.f, kSpreadSeconds).Ease(Ease::OutCubic))
             .AppendInterval(kLingerSeconds)
             .Append(Tween::Fade(picture, 0.f, kFadeSeconds).Ease(Ease::InQuad))
             .OnComplete(this, [this] { GetObject().SetActive(false); });
}

}  // namespace game
