#pragma once

#include "engine/ui/slider.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/widget.h"

// Things that show an amount.
namespace kit {

enum class BarLook { Green, Gold, Blue, Red, White };

inline constexpr Vec2 kBarSize{560.f, 56.f};

/// A progress bar with a "Fill" whose end stays round, and an empty "Label" over it. Its height is set here, for good.
Widget<ui::Slider> Bar(Object& parent, std::string name, BarLook look = BarLook::Green, Vec2 size = kBarSize);
/// The same, driven by its fill image's amount.
Widget<ui::Image> FillBar(Object& parent, std::string name, BarLook look = BarLook::Green, Vec2 size = kBarSize);
/// A dark pill with an "Icon" over its left end and a number, "Label".
Widget<ui::Text> Counter(Object& parent, std::string name, std::string_view icon, float width = 260.f);
/// An "Icon" and a number, "Label", side by side and as wide as both: a reward, a price.
Widget<ui::Text> Amount(Object& parent, std::string name, std::string_view icon, const ui::TextStyle& style = Ink(48));
/// A small tag that grows with its "Label", on the top right corner of its parent. Red, green or blue.
Widget<ui::Text> Badge(Object& parent, std::string name, std::string_view key = {}, Hue hue = Hue::Red);
/// The pulsing red "Dot" on the top right corner of something that has news.
Widget<ui::Image> Dot(Object& parent);

}  // namespace kit
