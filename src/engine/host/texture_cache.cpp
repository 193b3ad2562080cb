#include "engine/host/texture_cache.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Below an eighth of their size, the neighbours in an atlas would run into each other.
constexpr int kSmallestMipLevel = 3;
// Leans to the larger of two levels: crisp, and still free of shimmer.
constexpr float kMipBias = -0.35f;

void RemoveColor(Image& image) {
  for (Pixel& pixel : image.pixels) {
    const Color color{static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b)};
    pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(Luminance(color));
  }
}

template <class Function>
Function GlFunction(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& device) : device(device) {
  Scene::OnLoaded->Add(this, [this] { isNewScene = true; });
}

SDL_Texture* TextureCache::Get(const Texture& texture, bool grey) {
  auto [place, isNew] = copies.try_emplace({texture.Id(), grey});
  Copy& copy = place->second;
  if (isNew || copy.version != texture.Version()) {
    copy.source = texture;
    copy.version = texture.Version();
    Guarded("loading a texture", [&] { Upload(copy, grey); });
  }
  return copy.pixels.get();
}

std::size_t TextureCache::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& [key, copy] : copies) {
    int width = 0, height = 0;
    if (!copy.pixels || SDL_QueryTexture(copy.pixels.get(), nullptr, nullptr, &width, &height) != 0) continue;
    const std::size_t base = std::size_t(width) * std::size_t(height) * sizeof(Pixel);
    bytes += base;
    if (copy.source && !copy.source->IsEditable()) {
      for (int level = 1; level <= kSmallestMipLevel; ++level) bytes += base >> (2 * level);
    }
  }
  return bytes;
}

void TextureCache::DropUnused(const DrawList& list) {
  const auto isShown = [&list](const Key& key) {
    return std::ranges::any_of(list.Batches(), [&key](const DrawList::Batch& batch) {
      return batch.material.texture && Key(batch.material.texture->Id(), batch.material.grey) == key;
    });
  };
  std::erase_if(copies, [&](const auto& each) { return !each.second.source || (isNewScene && !isShown(each.first)); });
  isNewScene = false;
}

void TextureCache::Upload(Copy& copy, bool grey) {
  Image image = copy.source->ReadPixels();
  if (grey) RemoveColor(image);
  if (!copy.pixels) {
    copy.pixels =
        Created(SDL_CreateTexture(&device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height),
                "Cannot make a texture");
    SDL_SetTextureScaleMode(copy.pixels.get(), SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(copy.pixels.get(), nullptr, image.pixels.data(), image.width * int{sizeof(Pixel)});
  if (!copy.source->IsEditable()) AddMipmaps(*copy.pixels);
}

/// SDL has no mipmaps, but lends its texture to OpenGL. Other devices go without.
void TextureCache::AddMipmaps(SDL_Texture& texture) const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&device, &info);
  if (std::string_view(info.name) != "opengl" || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
  const auto generate = GlFunction<PFNGLGENERATEMIPMAPPROC>("glGenerateMipmap");
  const auto set = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
  if (generate && set) {
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    generate(GL_TEXTURE_2D);
  }
  SDL_GL_UnbindTexture(&texture);
}

}  // namespace engine
