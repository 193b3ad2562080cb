#pragma once

#include "engine/ui/rect_transform.h"

namespace engine::ui {

/// How a text is set. Lengths are in the units of its rectangle, or in ems (shares of the type size), which shrink
/// with it.
struct TextStyle {
  float size = 40.f;
  Color color;                      // the label's first colour; later it is its SetColor
  Vec2 alignment = Anchor::Center;  // of the lines in the rectangle
  bool wrap = true;
  float minScale = 0.5f;     // how far the type may shrink to fit the rectangle; 1: never
  float lineSpacing = 1.2f;  // ems
  float outline = 0.f;       // ems; 0.1 is a sturdy one
  Color outlineColor = Color::Hex(0x12304f);
  Vec2 shadow;  // ems; none when zero
  Color shadowColor = Color::Hex(0x12304f);
  bool richText = true;  // reads <color=#RRGGBB>...</color>, also written <color #RRGGBBAA> or with a colour's name

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine::ui
