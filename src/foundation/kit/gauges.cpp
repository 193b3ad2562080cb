/*
 * Builds bars, counters and tags that show an amount. Both kinds of bar share Track, which returns
 * the track's rectangle together with the fill's image; Bar then drives the fill with a slider,
 * and FillBar through the image's own fill amount. The others return their outer rectangle with
 * the text to be written.
 */
#include "foundation/kit/gauges.h"

#include <array>

#include "foundation/kit/groups.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/motion.h"
#include "foundation/kit/pictures.h"

namespace kit {
namespace {

/// The track, with its fill as the part.
Widget<ui::Image> Track(Object& parent, std::string name, BarLook look, Vec2 size) {
  // Indexed by BarLook, so the order must follow that enum; `at` throws if a look has no entry.
  static constexpr std::array kFills{"ui/bar_green", "ui/bar_gold", "ui/bar_blue", "ui/bar_red", "ui/bar_white"};
  constexpr float kRim = 8.f, kTypeSize = 36.f;
  // The rim and the borders shrink with the height, but the letters stop at 0.9. A bar 28 high has
  // scale 0.5, a rim of 4 and type of 36 * 0.9 = 32.4.
  const float scale = size.y / kBarSize.y;
  const auto track = Picture(parent, std::move(name), "ui/bar_track").Sized(size);
  const auto groove = Box(track, "Groove").Stretch(kRim * scale);
  const auto fill = Picture(groove, "Fill", kFills.at(static_cast<std::size_t>(look))).Stretch();
  track->ScaleBorder(scale);
  fill->ScaleBorder(scale);
  Value(track, "Label", {}, Outlined(kTypeSize * std::max(scale, 0.9f)));
  return {track.GetRect(), *fill};
}

}  // namespace

Widget<ui::Slider> Bar(Object& parent, std::string name, BarLook look, Vec2 size) {
  const auto track = Track(parent, std::move(name), look, size);
  // `track.` reaches the track object, which gets the slider, while `track->` reaches the fill
  // image, whose rectangle the slider drives.
  return {track.GetRect(), track.Add<ui::Slider>().SetFill(track->GetRect())};
}

Widget<ui::Image> FillBar(Object& parent, std::string name, BarLook look, Vec2 size) {
  const auto track = Track(parent, std::move(name), look, size);
  // Starts out empty.
  track->Filled(ui::Fill::FromLeft, 0.f);
  return track;
}

Widget<ui::Text> Counter(Object& parent, std::string name, std::string_view icon, float width) {
  const auto pill = Picture(parent, std::move(name), "ui/pill_dark").Wide(width);
  // Centred 24 from the left and 96 wide, the icon reaches from -24 to 72, so the label's inset of
  // 76 just clears it.
  Icon(pill, "Icon", icon).CenterAt(Anchor::Left, {24, 0});
  return {pill.GetRect(), *Value(pill, "Label", "0", Outlined(44)).Stretch({76, 0, 24, 0})};
}

Widget<ui::Text> Amount(Object& parent, std::string name, std::string_view icon, const ui::TextStyle& style) {
  constexpr float kIconEms = 1.4f;
  // At size 48 the icon and the row are 67.2 high, the same 1.4 ems that Label uses for a line.
  const float height = style.size * kIconEms;
  const auto row = Row(parent, std::move(name), 8).At(Anchor::Center, {}, Vec2(height)).FitWidth();
  Icon(row, "Icon", icon, height);
  return {row.GetRect(), *Value(row, "Label", "0", style).FitWidth()};
}

Widget<ui::Text> Badge(Object& parent, std::string name, std::string_view key, Hue hue) {
  constexpr Vec2 kSize{64.f, 56.f};
  // Any hue but green and blue falls back to red.
  const char* sprite = hue == Hue::Green ? "ui/badge_green" : hue == Hue::Blue ? "ui/badge_blue" : "ui/badge_red";
  const auto badge = Row(parent, std::move(name)).CenterAt(Anchor::TopRight, {-16, -12}, kSize).Pad({18, 4, 18, 0});
  badge.FitWidth().Add<ui::Image>(sprite);
  // Ignore keeps the badge out of its parent's layout. The minimum holds it at 64 wide while the
  // words need no more than 64 - 36 = 28.
  badge.Add<ui::LayoutElement>().Ignore().minSize = kSize;
  return {badge.GetRect(), Label(badge, "Label", key, Outlined(34)).FitWidth()->NoWrap()};
}

Widget<ui::Image> Dot(Object& parent) {
  const auto dot = Picture(parent, "Dot", "ui/dot").CenterAt(Anchor::TopRight, {-20, -20}).Floating();
  dot.Add<Pulse>(0.16f);
  return dot;
}

}  // namespace kit
