/*
 * Draws letters on demand into shared texture pages and tells where each one landed. Find looks a
 * letter up by code, size and rounded outline; on a miss Pack renders it and copies it in at the
 * cursor. The cursor moves right along a row, then down to the next row, then on to a new page,
 * and never returns to an earlier one.
 */
#include "engine/ui/glyph_atlas.h"

#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace engine::ui {
namespace {

// A screen's letters usually fit one page; a page costs its size twice, once here and once on the graphics device.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 512;
constexpr std::size_t kPagesKept = 4;
constexpr int kMargin = 1;  // clear pixels around a letter, drawn with it so that its edge filters smoothly
constexpr float kOutlineStepsPerPixel = 4.f;
constexpr Pixel kClearWhite{255, 255, 255, 0};

Static<GlyphAtlas> atlas;

}  // namespace

GlyphAtlas& GlyphAtlas::Get() { return *atlas; }

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code, int pixelSize, float outline) {
  // Clearing waits for a new frame because glyphs handed out during this one point into the pages.
  // Both containers go together for the same reason, and Pack resets the cursor once it finds no
  // page.
  if (std::exchange(lastFrame, Time::Frame()) != Time::Frame() && pages.size() > kPagesKept) {
    glyphs.clear();
    pages.clear();
  }
  // Outlines are rounded to quarter pixels, so 0.3 is both stored and drawn as 0.25. Size and
  // steps get 16 bits each in the key.
  const auto steps = static_cast<std::uint16_t>(std::lround(outline * kOutlineStepsPerPixel));
  const auto [entry, isNew] =
      glyphs.try_emplace(std::uint64_t{code} << 32 | static_cast<std::uint64_t>(pixelSize) << 16 | steps);
  if (isNew) entry->second = Pack(code, pixelSize, steps / kOutlineStepsPerPixel);
  return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Pack(char32_t code, int pixelSize, float outline) {
  const Font::Bitmap bitmap = Font::Main().Render(code, pixelSize, outline);
  const int width = bitmap.width + 2 * kMargin, height = bitmap.height + 2 * kMargin;
  // A blank or oversized letter is remembered with a null texture, so it is not rendered again.
  if (bitmap.coverage.empty() || width > kPageWidth || height > kPageHeight) return {};

  if (cursorX + width > kPageWidth) {
    cursorX = 0;
    rowTop += std::exchange(rowHeight, 0);
  }
  if (pages.empty() || rowTop + height > kPageHeight) {
    pages.push_back(Texture::FromImage({kPageWidth, kPageHeight, kClearWhite}));
    cursorX = rowTop = rowHeight = 0;
  }

  auto& page = pages.back()->Edit();
  auto coverage = bitmap.coverage.begin();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) page.At(cursorX + kMargin + x, rowTop + kMargin + y).a = *coverage++;
  }

  const Vec2 pageSize(kPageWidth, kPageHeight);
  // A bitmap 10 high whose pen lies 8 below its top spans -3 to 9 here, margins included.
  const Vec2 bottomLeft(-bitmap.pen.x - kMargin, bitmap.pen.y - static_cast<float>(bitmap.height + kMargin));
  const Glyph glyph{pages.back().get(),
                    {bottomLeft, bottomLeft + Vec2(width, height)},
                    {Vec2(cursorX, rowTop + height) / pageSize, Vec2(cursorX + width, rowTop) / pageSize}};
  cursorX += width;
  rowHeight = std::max(rowHeight, height);
  return glyph;
}

}  // namespace engine::ui
