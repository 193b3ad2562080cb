#pragma once

#include "foundation/kit/theme.h"
#include "foundation/kit/widget.h"

// Type. Each label starts out as wide as its parent and one line high, and shrinks its letters to fit.
namespace kit {

/// Shows the string of `key` in the current language. With no key it is empty, for the game to fill in.
Widget<ui::Text> Label(Object& parent, std::string name, std::string_view key = {}, const ui::TextStyle& style = Ink());
/// Shows `text` as it stands, on one line: a number, a time, a player's name.
Widget<ui::Text> Value(Object& parent, std::string name, std::string_view text = {},
                       const ui::TextStyle& style = Ink());
/// A label that wraps and is as high as its lines: for columns.
Widget<ui::Text> Paragraph(Object& parent, std::string name, std::string_view key = {},
                           const ui::TextStyle& style = Ink());

}  // namespace kit
