#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

/// The game's one typeface, fonts/main.ttf: its measures, in ems, and the shapes of its letters. It needs no display,
/// and is read once for the whole process.
class Font {
 public:
  /// How much of each pixel a letter covers, row by row from the top left.
  struct Bitmap {
    int width = 0;
    int height = 0;
    Vec2 pen;  // pixels from the top left
    std::vector<std::uint8_t> coverage;
  };

  static constexpr float kCapitalHeight = 0.7f;

  /// Throws when the file is missing or is no font.
  static Font& Main();
  ~Font();

  /// Whether the typeface has a shape for the letter; any other is drawn as "?".
  bool Has(char32_t code) const;
  float Advance(char32_t code);
  float Kerning(char32_t before, char32_t code);
  /// The letter with `pixelSize` pixels to the em, made `outline` pixels fatter all round.
  Bitmap Render(char32_t code, int pixelSize, float outline);

 private:
  struct Faces;

  Font();
  char32_t OrSubstitute(char32_t code) const;
  float MeasureBetweenBars(std::initializer_list<char32_t> codes) const;

  std::unique_ptr<Faces> faces;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace engine::ui
