/*
 * Turns a styled string into positioned letters and paints them from the glyph atlas. A changed
 * string is parsed in Show, while the arranging waits until Arranged is called, as Draw does, and
 * is repeated only after Invalidate or when the rectangle's size differs. A bound key sends its
 * translated string through Show again at each change of locale. LetterPainter lives for one Draw
 * and chooses the raster size that all its layers share.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list.h"
#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/space.h"

namespace engine::ui {
namespace {

constexpr float kLargestStretch = 1.15f;  // of a letter's picture, before a larger one is made
constexpr float kSmallType = 32.f;        // pixels to the em
constexpr float kLargestRaster = 256.f;
constexpr Rect kCaret{{0.04f, -0.12f}, {0.12f, Font::kCapitalHeight + 0.12f}};  // ems from the pen

/// Draws the letters of one text, a layer at a time.
class LetterPainter {
 public:
  LetterPainter(DrawList& list, float typeSize) : list(list), toScreen(list.ToScreen()) {
    // While a label is being scaled it keeps to sizes a power of two apart, or it would flood the atlas.
    const float scale = list.PixelsPerUnit() / PixelsPerUnit();
    // Rounds up to the power of two that keeps the picture's stretch within kLargestStretch: a
    // scale of 1 or 1.15 gives 1, and 1.2 gives 2. Below a half the step stays at 0.5. The scale
    // must be above zero for the logarithm, which Draw ensures.
    const float step = std::max(std::exp2(std::ceil(std::log2(scale / kLargestStretch))), 0.5f);
    float pixels = typeSize * PixelsPerUnit() * step;
    const bool isTrueSize = std::abs(scale - step) < 1e-3f && toScreen.x.y == 0.f && pixels < kLargestRaster;
    // Small type cannot afford to have its letters pushed onto whole pixels; it is filtered down from double size.
    const bool isSmall = pixels < kSmallType;
    // Doubling is left out where the picture is already reduced enough: at step 1, a scale of 0.8
    // gives 0.92 and keeps its size, while a scale of 1 gives 1.15 and doubles, so 24 pixels
    // become 48.
    if (isSmall && scale * kLargestStretch > step) pixels *= 2.f;
    pixelSize = std::clamp(std::round(pixels), 1.f, kLargestRaster);
    snaps = isTrueSize && !isSmall;
    // When snapping, one atlas pixel covers exactly one screen pixel, even though pixelSize was
    // rounded. Otherwise the em's picture is fitted to the type size.
    unitsPerPixel = snaps ? 1.f / list.PixelsPerUnit() : typeSize / pixelSize;
  }

  /// `outline` is in ems.
  void Paint(char32_t code, Vec2 pen, float outline, Color top, Color bottom) {
    if (code <= U' ') return;
    const auto& glyph = GlyphAtlas::Get().Find(code, static_cast<int>(pixelSize), outline * pixelSize);
    if (!glyph.texture) return;
    if (snaps) pen = toScreen.Inverse().Point(glm::round(toScreen.Point(pen)));
    const Vec2 min = pen + glyph.area.min * unitsPerPixel, max = pen + glyph.area.max * unitsPerPixel;
    const Rect& uv = glyph.uv;
    const Vertex quad[] = {{min, uv.min, bottom},
                           {{max.x, min.y}, {uv.max.x, uv.min.y}, bottom},
                           {max, uv.max, top},
                           {{min.x, max.y}, {uv.min.x, uv.max.y}, top}};
    list.Quads(glyph.texture, quad);
  }

 private:
  DrawList& list;
  Affine toScreen;
  float pixelSize;  // of an em in the atlas
  float unitsPerPixel;
  bool snaps;
};

}  // namespace

Text::Text(const TextStyle& style, std::string_view text) : style(style) {
  appliesOwnColor = true;
  SetColor(style.color);
  Show(text);
}

Text& Text::SetText(std::string_view value) {
  Show(value);
  // An empty key makes Translate do nothing, so the locale handler can stay registered.
  key.clear();
  return *this;
}

Text& Text::SetStyle(const TextStyle& value) {
  style = value;
  SetColor(style.color);
  // Show would skip an unchanged string, but richText may differ, so the tags are read again here.
  layout.Parse(text, style.richText);
  Invalidate();
  return *this;
}

Text& Text::SetSize(float size) {
  style.size = size;
  Invalidate();
  return *this;
}

Text& Text::Align(Vec2 alignment) {
  style.alignment = alignment;
  Invalidate();
  return *this;
}

Text& Text::NoWrap() {
  style.wrap = false;
  Invalidate();
  return *this;
}

const TextLayout& Text::Arranged() {
  const Vec2 box = GetRect().Size();
  // An empty arrangedFor differs from every box, which is how Invalidate forces a new arrangement.
  if (std::exchange(arrangedFor, box) != box) layout.Arrange(style, box);
  return layout;
}

float Text::PreferredWidth() { return layout.Measure(style, std::numeric_limits<float>::infinity()).x; }
float Text::PreferredHeight() { return layout.Measure(style, GetRect().Width()).y; }

Text& Text::Bind(std::string_view newKey, std::vector<std::string> values) {
  key = newKey;
  keyValues = std::move(values);
  // The handler is added once, however often the label is bound.
  if (!std::exchange(followsLocale, true)) Strings::OnLocaleChanged->Add(this, &Text::Translate);
  Translate();
  return *this;
}

void Text::Translate() {
  if (!key.empty()) Show(Strings::Fill(Strings::Get(key), keyValues));
}

void Text::Show(std::string_view value) {
  if (value == text) return;
  text = value;
  layout.Parse(text, style.richText);
  Invalidate();
}

void Text::Invalidate() {
  arrangedFor.reset();
  MarkLayoutDirty();
}

void Text::Draw(DrawList& list) {
  const Rect area = GetRect().LocalRect();
  // The area is grown because shadow, outline and caret can reach beyond the rectangle.
  if ((text.empty() && !showCaret) || list.PixelsPerUnit() <= 0.f || !list.IsVisible(area.Grown(style.size))) return;

  // Arranged comes first, since the pens and the end pen read below are its results. The em is the
  // size after shrinking, not style.size.
  const float em = Arranged().TypeSize();
  const auto letters =
      std::span(layout.Letters()).first(static_cast<std::size_t>(std::clamp(visibleLetters, 0, LetterCount())));
  LetterPainter painter(list, em);
  const auto paintBehind = [&](Vec2 offset, Color color) {
    for (const auto& letter : letters)
      painter.Paint(letter.code, area.min + letter.pen + offset, style.outline, color, color);
  };
  // Each layer is painted for all letters before the next, so that no letter's outline or shadow
  // covers a neighbour's face. The shadow includes the outline's width.
  if (style.shadow != Vec2()) paintBehind(style.shadow * em, style.shadowColor);
  if (style.outline > 0.f) paintBehind({}, style.outlineColor);

  const Color face = GetColor().WithAlpha(1.f);
  for (const auto& letter : letters) {
    const Color color = letter.color.value_or(face);
    painter.Paint(letter.code, area.min + letter.pen, 0.f, color * gradientTop, color * gradientBottom);
  }
  const Vec2 end = area.min + layout.EndPen();
  if (showCaret) list.Fill({end + kCaret.min * em, end + kCaret.max * em}, face);
}

}  // namespace engine::ui
