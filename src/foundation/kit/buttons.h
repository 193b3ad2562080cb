#pragma once

#include "engine/ui/button.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/widget.h"

// Buttons. Each clicks, vibrates and dips under the finger. What dips is its child "Face", which holds the "Label" and
// the "Icon"; the button's own scale is free for the game to animate.
namespace kit {

inline constexpr Vec2 kButtonSize{440.f, 144.f};

Widget<ui::Button> Button(Object& parent, std::string name, std::string_view key, Hue hue = Hue::Green);
/// With a picture before its words.
Widget<ui::Button> IconButton(Object& parent, std::string name, std::string_view icon, std::string_view key,
                              Hue hue = Hue::Green);
/// Blue, with the play badge.
Widget<ui::Button> AdButton(Object& parent, std::string name, std::string_view key);
/// Orange, with a coin and the text "Price", after its words if it has any.
Widget<ui::Button> PriceButton(Object& parent, std::string name, std::string_view key = {});
/// A disc with a symbol such as "ui/icon_pause".
Widget<ui::Button> RoundButton(Object& parent, std::string name, std::string_view icon, Hue hue = Hue::Blue,
                               float size = 128.f);
/// The red disc "Close" on the top right corner of a panel. The Escape and back keys press it too.
Widget<ui::Button> CloseButton(Object& panel);
/// A picture that needs no plate, such as "meta/shop", over its caption if it has one.
Widget<ui::Button> PictureButton(Object& parent, std::string name, std::string_view sprite, float size = 176.f,
                                 std::string_view captionKey = {});
/// Words alone, for the choice that is not urged: "No thanks".
Widget<ui::Button> LinkButton(Object& parent, std::string name, std::string_view key,
                              const ui::TextStyle& style = Ink(42, kSoftInk));
/// A button with an empty face: build its look under `Child("Face")`.
Widget<ui::Button> BlankButton(Object& parent, std::string name, Vec2 size);
/// An unseen button over the whole parent, which does not dip: "tap to continue".
Widget<ui::Button> TapArea(Object& parent, std::string name);

/// Repaints a button that has a plate.
void SetHue(ui::Button& button, Hue hue);

}  // namespace kit
