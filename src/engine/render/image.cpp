/*
 * Decodes picture files into tightly packed RGBA pixels, halves them for mipmaps and writes them
 * out as PNG, with SDL surfaces as the go-between. Decoding reports failure by an empty result,
 * saving by an exception.
 */
#include "engine/render/image.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBytesPerPixel = sizeof(Pixel);

}  // namespace

std::optional<Image> Image::Decode(std::string_view bytes) {
  // SDL takes the size as an int, so a larger buffer is refused before the cast could wrap.
  if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) return {};
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // SDL_image closes the stream itself, even when decoding fails.
  Surface surface(IMG_Load_RW(stream, /*freesrc=*/1), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};

  Image image(surface->w, surface->h);
  // Source and target formats are equal here; the call is a copy that honours the surface's pitch,
  // since its rows may be padded while the image's are not.
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * kBytesPerPixel);
  return image;
}

Image Image::HalfSize() const {
  Image half(std::max(1, width / 2), std::max(1, height / 2));
  for (int y = 0; y < half.height; ++y) {
    // The clamp matters only for a side of 1: with height 1, both rows are row 0.
    const int top = std::min(2 * y, height - 1), bottom = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
      const std::array corners{&At(left, top), &At(right, top), &At(left, bottom), &At(right, bottom)};
      const auto mean = [&corners](std::uint8_t Pixel::* channel) {
        // Starting at 2 rounds to nearest: channels 1, 1, 0, 0 give 4 / 4 = 1, while 1, 0, 0, 0
        // give 3 / 4 = 0.
        int sum = 2;
        for (const Pixel* corner : corners) sum += corner->*channel;
        return static_cast<std::uint8_t>(sum / 4);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

void Image::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels without copying or owning them, so it must not outlive the
  // image.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, kBytesPerPixel * 8,
                                         width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace engine
