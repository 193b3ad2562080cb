#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

// The pieces of the services' own screens. They wear the game's pictures but cannot use its kit, which lies above.

namespace platform {

namespace ui = engine::ui;

inline constexpr engine::Color kInk = engine::Color::Hex(0x12304f);
inline constexpr engine::Vec2 kButtonSize{520.f, 144.f};

/// Navy type for panels.
inline ui::TextStyle InkStyle(float size) { return {.size = size, .color = kInk}; }
/// White type with an outline, for pictures.
inline ui::TextStyle OutlinedStyle(float size) { return {.size = size, .wrap = false, .outline = 0.1f}; }

/// A panel in the middle of the screen under a title ribbon. It pops in whenever it is made.
ui::RectTransform& AddPanel(engine::Object& root, engine::Vec2 size, std::string_view titleKey);
/// `colour` completes the sprite's name, as in "green". The caller places it.
ui::Button& AddTextButton(engine::Object& parent, std::string name, std::string_view colour, std::string_view textKey);
ui::Button& AddRoundButton(engine::Object& parent, std::string name, std::string_view colour, std::string_view icon);
/// "Close", on the panel's top right corner. Escape and the back key press it too.
ui::Button& AddCloseButton(engine::Object& panel);

}  // namespace platform
