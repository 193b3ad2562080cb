/*
 * Makes images and the plates that other things stand on. Nearly everything goes through Picture,
 * which takes the sprite's own size, or Icon, which fits the sprite into a square; the callers
 * then stretch, size or tint the result. Ribbon and SpeechBubble return the plate's rectangle with
 * the label's text, so placing the result moves the plate and writing to it changes the words.
 */
#include "foundation/kit/pictures.h"

#include <array>

#include "foundation/kit/labels.h"
#include "foundation/kit/motion.h"

namespace kit {

Widget<ui::Image> Picture(Object& parent, std::string name, std::string_view sprite) {
  const auto picture = Make<ui::Image>(parent, std::move(name), {}, sprite);
  picture->SetNativeSize();
  return picture;
}

Widget<ui::Image> Icon(Object& parent, std::string name, std::string_view sprite, float size) {
  const auto icon = Make<ui::Image>(parent, std::move(name), Vec2(size), sprite);
  icon->KeepAspect();
  return icon;
}

Widget<ui::Image> Wash(Object& parent, std::string name, Color color) {
  return Make<ui::Image>(parent, std::move(name), {}, color).Stretch();
}

Widget<ui::Image> Panel(Object& parent, std::string name, Vec2 size) {
  const auto panel = Picture(parent, std::move(name), "ui/panel").Sized(size);
  panel->BlockTouches();
  return panel;
}

Widget<ui::Image> Card(Object& parent, std::string name, CardLook look) {
  return Picture(parent, std::move(name), CardSprite(look)).Stretch();
}

std::string_view CardSprite(CardLook look) {
  // Indexed by CardLook, so a new look needs its sprite at the same position; `at` throws on a
  // look beyond the end.
  static constexpr std::array kSprites{"ui/card",        "ui/slot",      "ui/slot_dark",
                                       "ui/card_raised", "ui/card_gold", "ui/card_green",
                                       "ui/card_blue",   "ui/card_red",  "ui/card_grey"};
  return kSprites.at(static_cast<std::size_t>(look));
}

// The negative inset lets the outline reach 6 beyond the cell on each side, and Floating keeps it
// out of a layout on the cell.
Widget<ui::Image> Selection(Object& cell) { return Picture(cell, "Selection", "ui/selection").Stretch(-6).Floating(); }

Widget<ui::Text> Ribbon(Object& parent, std::string_view key, float width, std::string_view sprite) {
  const auto ribbon = Picture(parent, "Ribbon", sprite).Wide(width);
  ui::TextStyle style = Outlined(60);
  // Only the default ribbon gets this colour for its outline and shadow; with another sprite the
  // title keeps those of Outlined.
  if (sprite == "ui/ribbon") style.outlineColor = style.shadowColor = Color::Hex(0x84240f);
  const auto title = Label(ribbon, "Title", key, style).Stretch({80, 36, 80, 8});
  return {ribbon.GetRect(), title->NoWrap()};
}

Widget<ui::Text> SpeechBubble(Object& parent, std::string name, std::string_view key, Vec2 size, float tailAt) {
  const auto bubble = Picture(parent, std::move(name), "ui/bubble").Sized(size);
  // The pivot at the top makes the tail hang down from its anchor on the bottom edge; a `tailAt`
  // of 0.25 puts it a quarter of the way across.
  Picture(bubble, "Tail", "ui/bubble_tail").At({tailAt, 0.f}, {0, 16}).GetRect().SetPivot(Anchor::Top);
  return {bubble.GetRect(), *Label(bubble, "Label", key).Stretch({40, 32, 40, 24})};
}

Widget<ui::Image> Rays(Object& parent, float size, Color tint) {
  const auto rays = Icon(parent, "Rays", "ui/rays", size).Tint(tint);
  // At the default 24 degrees a second, a full turn takes 15 seconds.
  rays.Add<Spin>();
  return rays;
}

Widget<ui::RectTransform> Hand(Object& parent) {
  constexpr Vec2 kFingertip{0.41f, 0.96f};
  // A box without size serves as the point to place. The picture's pivot is the fingertip, so
  // turning and scaling leave the fingertip on that point.
  const auto hand = Box(parent, "Hand").At(Anchor::Center, {}, {});
  const auto picture = Picture(hand, "Picture", "ui/hand");
  picture.GetRect().SetPivot(kFingertip);
  picture.GetObject().SetLocalRotation(20.f);
  // The negative growth shrinks the hand to 0.86 and back every 0.8 seconds, which looks like a
  // tap.
  picture.Add<Pulse>(-0.14f, 0.8f);
  return hand;
}

}  // namespace kit
