#include "engine/render/image.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBytesPerPixel = sizeof(Pixel);

}  // namespace

std::optional<Image> Image::Decode(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) return {};
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface surface(IMG_Load_RW(stream, /*freesrc=*/1), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};

  Image image(surface->w, surface->h);
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * kBytesPerPixel);
  return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, kBytesPerPixel * 8,
                                         width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace engine
