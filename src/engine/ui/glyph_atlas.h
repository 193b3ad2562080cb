#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Texture;
}

namespace engine::ui {

/// The letters that have been drawn so far, white, at each size and outline, packed in rows. When it has outgrown its
/// pages it starts afresh with the next frame.
class GlyphAtlas {
 public:
  struct Glyph {
    const Texture* texture = nullptr;  // null for a blank
    Rect area;                         // pixels from the pen, y up
    Rect uv;
  };

  static GlyphAtlas& Get();

  /// Valid for this frame. `outline` is in pixels.
  const Glyph& Find(char32_t code, int pixelSize, float outline);

 private:
  Glyph Pack(char32_t code, int pixelSize, float outline);

  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::vector<std::shared_ptr<Texture>> pages;
  int cursorX = 0;
  int rowTop = 0;
  int rowHeight = 0;
  std::uint64_t lastFrame = 0;
};

}  // namespace engine::ui
