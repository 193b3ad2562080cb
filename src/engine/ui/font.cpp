/*
 * Measures and draws the letters of one font file. Advances and kernings come from a face of fixed
 * size, are given in ems and are kept after the first request; pictures come from a second face,
 * which is resized as needed, and are fattened before they are returned. A character that the font
 * lacks is replaced by a question mark in both, so measure and picture agree.
 */
#include "engine/ui/font.h"

#include <SDL_ttf.h>

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/ui/utf8.h"

namespace engine::ui {
namespace {

constexpr const char* kFile = "fonts/main.ttf";
constexpr int kMeasuringSize = 1000;  // pixels to the em
// The boldest cut of the face is still light for a game, so every letter is fattened and given room for it. In ems.
constexpr float kExtraWeight = 0.02f;
constexpr float kExtraAdvance = 0.025f;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// The face reads from `bytes` for as long as it is open, without a copy, so the string must
// outlive it and stay unchanged.
Face Open(const std::string& bytes) {
  Face face(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kMeasuringSize),
            &TTF_CloseFont);
  if (!face) throw std::runtime_error(fmt::format("{}: {}", kFile, TTF_GetError()));
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

/// Moves the shape's edge outward by `radius` pixels, keeping it smooth: a partly covered pixel reaches that much less.
Font::Bitmap Fattened(const SDL_Surface& shape, Vec2 pen, float radius) {
  const auto coverageAt = [&shape](int x, int y) -> std::uint32_t {
    if (x < 0 || y < 0 || x >= shape.w || y >= shape.h) return 0;
    // The pitch is in bytes and a pixel has four, with its alpha in the top one.
    return static_cast<const std::uint32_t*>(shape.pixels)[y * shape.pitch / 4 + x] >> 24;
  };
  glm::ivec2 low(shape.w, shape.h), high(-1);
  for (int y = 0; y < shape.h; ++y) {
    for (int x = 0; x < shape.w; ++x) {
      if (coverageAt(x, y) == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  // Nothing is drawn, as for a space.
  if (high.x < 0) return {};

  const int reach = static_cast<int>(std::ceil(radius));
  // Room for the growth on both sides: 10 pixels with a radius of 1.5 have a reach of 2 and become
  // 14.
  const glm::ivec2 corner = low - reach, size = high - low + 1 + 2 * reach;
  Font::Bitmap result{size.x, size.y, pen - Vec2(corner),
                      std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y))};
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const std::uint32_t coverage = coverageAt(x, y);
      if (coverage == 0) continue;
      // Only pixels at the edge need to spread; one with full neighbours on all four sides just
      // marks itself.
      const bool isInside = std::min({coverage, coverageAt(x - 1, y), coverageAt(x + 1, y), coverageAt(x, y - 1),
                                      coverageAt(x, y + 1)}) == 255;
      const int spread = isInside ? 0 : reach;
      for (int dy = -spread; dy <= spread; ++dy) {
        for (int dx = -spread; dx <= spread; ++dx) {
          // With a radius of 1.5, a full pixel gives 1.5 + 1 - 2 = 0.5 at a distance of two
          // pixels, stored as 127.
          const float covered = Clamp01(radius + static_cast<float>(coverage) / 255.f - Length(Vec2(dx, dy)));
          auto& target = result.coverage[static_cast<std::size_t>((y + dy - corner.y) * size.x + x + dx - corner.x)];
          // The strongest reach wins; a sum would overfill where neighbours overlap.
          target = std::max(target, static_cast<std::uint8_t>(covered * 255.f));
        }
      }
    }
  }
  return result;
}

}  // namespace

// The order of members matters: the library starts first, and the bytes are read before the faces
// open on them. Destruction runs the other way, so the faces close before the bytes and the
// library go.
struct Font::Faces {
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  } library;
  std::string bytes = Assets::Read(kFile);
  Face measuring = Open(bytes);
  Face drawing = Open(bytes);
  int drawingSize = kMeasuringSize;
};

Font::Font() : faces(std::make_unique<Faces>()) {}
Font::~Font() = default;

Font& Font::Main() {
  static Font font;
  return font;
}

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = advances.try_emplace(code);
  if (isNew) {
    int pixels = 0;
    TTF_GlyphMetrics32(faces->measuring.get(), OrSubstitute(code), nullptr, nullptr, nullptr, nullptr, &pixels);
    // 600 pixels make 0.6 em, and 0.625 with the extra room.
    entry->second = static_cast<float>(pixels) / kMeasuringSize + kExtraAdvance;
  }
  return entry->second;
}

/// The library applies a modern font's kerning only to whole texts, so it is found by difference.
float Font::Kerning(char32_t before, char32_t code) {
  // The first letter fills the upper half of the key, so AV and VA have entries of their own.
  const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{before} << 32 | code);
  if (isNew) {
    // The bars and the letters' own widths cancel out: 1.77 for the pair, less 1.2 and 1.15 for
    // the single letters, plus 0.5 for the bars alone, leaves a kerning of -0.08.
    entry->second = MeasureBetweenBars({before, code}) - MeasureBetweenBars({before}) - MeasureBetweenBars({code}) +
                    MeasureBetweenBars({});
  }
  return entry->second;
}

Font::Bitmap Font::Render(char32_t code, int pixelSize, float outline) {
  TTF_Font* face = faces->drawing.get();
  if (std::exchange(faces->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(face, pixelSize);
  code = OrSubstitute(code);
  int left = 0, top = 0;
  TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shape(
      TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}), &SDL_FreeSurface);
  if (!shape) return {};

  const auto em = static_cast<float>(pixelSize);
  // Where the pen stands in the picture: a letter that reaches 3 pixels left of it has it at x =
  // 3, and the baseline lies at the ascent, or lower for a letter that is taller.
  const Vec2 pen(std::max(-left, 0), std::max(TTF_FontAscent(face), top));
  return Fattened(*shape, pen, outline + kExtraWeight * em);
}

bool Font::Has(char32_t code) const { return TTF_GlyphIsProvided32(faces->measuring.get(), code) != 0; }

char32_t Font::OrSubstitute(char32_t code) const { return Has(code) ? code : U'?'; }

/// The bars, which nothing kerns with, keep overhanging letters out of the measure.
float Font::MeasureBetweenBars(std::initializer_list<char32_t> codes) const {
  std::string text = "|";
  for (const char32_t code : codes) AppendCharacter(text, OrSubstitute(code));
  text += '|';
  int pixels = 0;
  TTF_SizeUTF8(faces->measuring.get(), text.c_str(), &pixels, nullptr);
  return static_cast<float>(pixels) / kMeasuringSize;
}

}  // namespace engine::ui
