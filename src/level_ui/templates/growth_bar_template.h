#pragma once

#include "foundation/kit/kit.h"

namespace game {

class UIMenuGrowth;

inline constexpr float kGrowthBarHeight = 128.f;

/// One stage of a growth bar: a slider with a star at its end that lights up when it is full.
kit::Widget<ui::Slider> AddGrowthStage(Object& parent, std::string name);
/// Fills `root` with the three stages, and over each the fish that are to be eaten in it.
void BuildGrowthBar(Object& root, UIMenuGrowth& bar);

}  // namespace game
