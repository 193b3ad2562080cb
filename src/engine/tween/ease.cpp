/*
 * Maps progress from 0 to 1 onto a curve that starts at 0 and ends at 1, using tweeny's formulas.
 */
#include "engine/tween/ease.h"

#include <tweeny/easing.h>

namespace engine {

float Eased(Ease ease, float t) {
  // Progress outside the range is held at the ends, which also makes both ends exact for every
  // curve.
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  using Curves = tweeny::easing;
  const auto run = [t](auto curve) { return curve.run(t, 0.f, 1.f); };
  switch (ease) {
    case Ease::InSine: return run(Curves::sinusoidalIn);
    case Ease::OutSine: return run(Curves::sinusoidalOut);
    case Ease::InOutSine: return run(Curves::sinusoidalInOut);
    case Ease::InQuad: return run(Curves::quadraticIn);
    case Ease::OutQuad: return run(Curves::quadraticOut);
    case Ease::InOutQuad: return run(Curves::quadraticInOut);
    case Ease::OutCubic: return run(Curves::cubicOut);
    case Ease::OutQuart: return run(Curves::quarticOut);
    case Ease::OutQuint: return run(Curves::quinticOut);
    // The back and elastic curves pass outside 0..1 on their way.
    case Ease::InBack: return run(Curves::backIn);
    case Ease::OutBack: return run(Curves::backOut);
    case Ease::OutElastic: return run(Curves::elasticOut);
    // Flash has no curve here and gives the same values as Linear.
    case Ease::Linear:
    case Ease::Flash: break;
  }
  return t;
}

}  // namespace engine
