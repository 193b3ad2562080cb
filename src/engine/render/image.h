#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A straight-alpha colour in bytes.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  bool operator==(const Pixel&) const = default;
};

/// How bright a colour looks.
inline float Luminance(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }

/// A picture in memory, row by row from the top left.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Image() = default;
  Image(int width, int height, Pixel fill = {})
      : width(width),
        height(height),
        pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

  /// From the bytes of a PNG or JPEG file; none when they are not one.
  static std::optional<Image> Decode(std::string_view bytes);
  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
  /// The next smaller mipmap: half as wide and as high, rounded down but never nothing, each pixel the rounded mean of
  /// the four below it. An odd last row or column is left out.
  Image HalfSize() const;

  Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
  const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

}  // namespace engine
