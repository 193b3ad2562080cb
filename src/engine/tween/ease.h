#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  OutQuart,
  OutQuint,
  InBack,
  OutBack,
  OutElastic,
  Flash,  // a single flash, which rises evenly
};

/// The share of the way covered when the share `t` of the time has passed.
float Eased(Ease ease, float t);

}  // namespace engine
