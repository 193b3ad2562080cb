#pragma once

#include "foundation/kit/theme.h"
#include "foundation/kit/widget.h"

// Pictures, and the plates that other things stand on.
namespace kit {

enum class CardLook { Sunken, Slot, SlotDark, Raised, Gold, Green, Blue, Red, Grey };

/// A sprite at its natural size. A nine-slice frame stretches as it should.
Widget<ui::Image> Picture(Object& parent, std::string name, std::string_view sprite);
/// A sprite that keeps its shape inside a square. With no sprite it is empty, for the game to fill in.
Widget<ui::Image> Icon(Object& parent, std::string name, std::string_view sprite, float size = 96.f);
/// A plain colour over the whole parent.
Widget<ui::Image> Wash(Object& parent, std::string name, Color color);

/// The cream plate with the blue rim. It swallows touches.
Widget<ui::Image> Panel(Object& parent, std::string name, Vec2 size);
/// A cell, a row or a sunken area. It covers its parent until it is placed.
Widget<ui::Image> Card(Object& parent, std::string name, CardLook look = CardLook::Raised);
std::string_view CardSprite(CardLook look);
/// The golden outline "Selection" round the chosen cell.
Widget<ui::Image> Selection(Object& cell);
/// The ribbon "Ribbon" with the label "Title".
Widget<ui::Text> Ribbon(Object& parent, std::string_view key, float width = 680.f,
                        std::string_view sprite = "ui/ribbon");
/// A speech bubble with a "Label", and a "Tail" that hangs from its bottom, `tailAt` of the way across.
Widget<ui::Text> SpeechBubble(Object& parent, std::string name, std::string_view key, Vec2 size, float tailAt = 0.5f);

/// Slowly turning light, "Rays", to put behind a reward.
Widget<ui::Image> Rays(Object& parent, float size, Color tint = kGold);
/// The tapping hand of the tutorials, "Hand". Its fingertip is on the rectangle's pivot: place it with CenterAt.
Widget<ui::RectTransform> Hand(Object& parent);

}  // namespace kit
