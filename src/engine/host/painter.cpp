#include "engine/host/painter.h"

#include <cmath>

#include "engine/host/open_gl.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#define TIDEGULP_CHECKS_LEAKS 1
#endif
#endif

namespace engine {
namespace {

#ifdef TIDEGULP_CHECKS_LEAKS
/// The leak checker looks at the heap once the graphics driver has been unloaded, when it can no longer name the
/// driver's own leftovers for its suppressions. Keeping every library that is loaded now loaded to the end lets it.
void KeepLibrariesLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void*) {
        if (library->dlpi_name && *library->dlpi_name) {
          dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}
#else
void KeepLibrariesLoaded() {}
#endif

constexpr Color kBarColor = Color::Hex(0x04182b);

// Light is soft, so a small map stretched over the screen is enough.
constexpr SDL_Point kLightMapSize{192, 320};

// The far layers are soft and hazy, so they are drawn at this share of the screen's width and height and stretched.
constexpr float kSoftScale = 0.5f;

// The software device fills nothing of a target until it is handed what was drawn into it, so handing it over every
// so many pixels lets its threads fill those while the game's thread works out the next triangles.
constexpr float kShareHandedOver = 0.3f;

}  // namespace

void Painter::AskForSurface() {
  // SDL's drawing uses neither, and the software device has a much quicker way to fill a screen without them.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

SdlPtr<SDL_Renderer> Painter::OpenDevice(SDL_Window& window, bool waitsForDisplay) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (waitsForDisplay ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0);
  auto device = Created(SDL_CreateRenderer(&window, -1, flags), "Cannot start the graphics device");
  KeepLibrariesLoaded();
  return device;
}

namespace {

SDL_BlendMode BlendModeOf(const DrawList::Batch& batch) {
  if (batch.material.blend == Blend::Additive) return SDL_BLENDMODE_ADD;
  if (batch.material.blend == Blend::Multiply) return SDL_BLENDMODE_MOD;
  // Not having to read the pixels below makes the water's gradient much cheaper without a graphics card.
  const auto isOpaque = [](const DrawList::ScreenVertex& vertex) { return vertex.color.a == SDL_ALPHA_OPAQUE; };
  return !batch.material.texture && std::ranges::all_of(batch.vertices, isOpaque) ? SDL_BLENDMODE_NONE
                                                                                  : SDL_BLENDMODE_BLEND;
}

/// From screen pixels, whose y is up, to the device's.
SDL_Rect DeviceRect(const Rect& area, Vec2 screenSize) {
  const glm::ivec2 min = glm::round(glm::max(area.min, Vec2(0.f)));
  const glm::ivec2 max = glm::round(glm::min(area.max, screenSize));
  return {min.x, static_cast<int>(screenSize.y) - max.y, max.x - min.x, max.y - min.y};
}

}  // namespace

Painter::Painter(SDL_Window& window, bool waitsForDisplay)
    : Painter(OpenDevice(window, waitsForDisplay), waitsForDisplay) {}

Painter::Painter(SdlPtr<SDL_Renderer> opened, bool waitsForDisplay)
    : device(std::move(opened)),
      finishOpenGl(IsOpenGl(*device) ? GlFunction<void (*)()>("glFinish") : nullptr),
      flushOpenGl(IsOpenGl(*device) ? GlFunction<void (*)()>("glFlush") : nullptr),
      textures(*device, waitsForDisplay),
      plain(*device) {}

void Painter::Finish() {
  SDL_RenderFlush(device.get());
  // Other devices draw as SDL runs what it has queued.
  if (finishOpenGl) finishOpenGl();
}

void Painter::Painted(float share) {
  paintedShare += share;
  if (!flushOpenGl || paintedShare < kShareHandedOver) return;
  SDL_RenderFlush(device.get());
  flushOpenGl();
  paintedShare = 0.f;
}

void Painter::PaintScene(SDL_Point corner) {
  const DrawList& list = renderer.Gather();
  drawCount = 0;
  paintedShare = 0.f;
  textures.DropUnused(list);
  textures.Prefetch(list);
  if (list.Ambient()) PaintLightMap(list);
  const auto batches = list.Batches();
  const auto firstSharp = std::ranges::find_if(batches, [](const auto& batch) { return !batch.material.soft; });
  const std::span<const DrawList::Batch> soft(batches.begin(), firstSharp);
  if (!soft.empty()) PaintSoftLayers(list, soft);

  // The soft layers are put on screen opaque, so then only the bars need clearing.
  const bool hasBars = corner.x > 0 || corner.y > 0;
  if (hasBars || soft.empty()) {
    SetDrawColor(hasBars ? kBarColor : list.Background());
    SDL_RenderClear(device.get());
  }
  viewport = {corner.x, corner.y, static_cast<int>(list.Size().x), static_cast<int>(list.Size().y)};
  SDL_RenderSetViewport(device.get(), &viewport);
  if (!soft.empty()) {
    const Vec2 size = list.Size();
    constexpr Pixel kWhite{255, 255, 255, 255};
    softCopy.vertices = {{{0.f, 0.f}, kWhite, {0.f, 0.f}},
                         {{size.x, 0.f}, kWhite, {1.f, 0.f}},
                         {size, kWhite, {1.f, 1.f}},
                         {{0.f, size.y}, kWhite, {0.f, 1.f}}};
    softCopy.indices = {0, 1, 2, 0, 2, 3};
    softCopy.material.blend = Blend::Alpha;
    if (!PaintPlain(*softLayers, softCopy)) SDL_RenderCopy(device.get(), softLayers.get(), nullptr, nullptr);
    ++drawCount;
    Painted(1.f);
  } else if (hasBars) {
    SetDrawColor(list.Background());
    SDL_RenderFillRect(device.get(), nullptr);
  }
  for (const auto& batch : batches.subspan(soft.size())) PaintBatch(batch, list.Size());
  SDL_RenderSetClipRect(device.get(), nullptr);
  SDL_RenderSetViewport(device.get(), nullptr);
}

void Painter::PaintSoftLayers(const DrawList& list, std::span<const DrawList::Batch> batches) {
  const SDL_Point size{static_cast<int>(std::ceil(list.Size().x * kSoftScale)),
                       static_cast<int>(std::ceil(list.Size().y * kSoftScale))};
  if (!softLayers || size.x != softSize.x || size.y != softSize.y) {
    softLayers =
        Created(SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                "Cannot make the target for the far layers");
    SDL_SetTextureScaleMode(softLayers.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(softLayers.get(), SDL_BLENDMODE_NONE);
    TextureCache::StoreAsTheScreen(*device, *softLayers);
    softSize = size;
  }
  SDL_Texture* previousTarget = SDL_GetRenderTarget(device.get());
  SDL_SetRenderTarget(device.get(), softLayers.get());
  // The batches are in screen pixels; the scale is set before their clips, so that it applies to them too.
  const Vec2 scale = Vec2(static_cast<float>(size.x), static_cast<float>(size.y)) / list.Size();
  SDL_RenderSetScale(device.get(), scale.x, scale.y);
  SetDrawColor(list.Background());
  SDL_RenderClear(device.get());
  for (const auto& batch : batches) PaintBatch(batch, list.Size(), scale.y);
  SDL_RenderSetClipRect(device.get(), nullptr);
  SDL_RenderSetScale(device.get(), 1.f, 1.f);
  SDL_SetRenderTarget(device.get(), previousTarget);
  paintedShare = 0.f;  // a change of target hands the device all it has
}

void Painter::PaintLightMap(const DrawList& list) {
  if (!lightMap) {
    lightMap = Created(SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         kLightMapSize.x, kLightMapSize.y),
                       "Cannot make the light map");
    SDL_SetTextureScaleMode(lightMap.get(), SDL_ScaleModeLinear);
    TextureCache::StoreAsTheScreen(*device, *lightMap);
  }
  SDL_Texture* disc = textures.Get(*LightDisc(), false);
  SDL_SetTextureBlendMode(disc, SDL_BLENDMODE_ADD);

  SDL_Texture* previousTarget = SDL_GetRenderTarget(device.get());
  SDL_SetRenderTarget(device.get(), lightMap.get());
  SetDrawColor(*list.Ambient());
  SDL_RenderClear(device.get());
  // All the lights in one call, each tinted by its corners' colour.
  const Vec2 scale = Vec2(kLightMapSize.x, kLightMapSize.y) / list.Size();
  lightCorners.clear();
  lightIndices.clear();
  for (const auto& [area, color] : list.Lights()) {
    const Pixel tint = Pixel::From(color);
    const SDL_Color corner{tint.r, tint.g, tint.b, tint.a};
    const float left = area.min.x * scale.x;
    const float right = area.max.x * scale.x;
    const float top = (list.Size().y - area.max.y) * scale.y;
    const float bottom = (list.Size().y - area.min.y) * scale.y;
    const int first = static_cast<int>(lightCorners.size());
    lightCorners.insert(lightCorners.end(), {{{left, top}, corner, {0.f, 0.f}},
                                             {{right, top}, corner, {1.f, 0.f}},
                                             {{right, bottom}, corner, {1.f, 1.f}},
                                             {{left, bottom}, corner, {0.f, 1.f}}});
    for (const int index : {0, 1, 2, 0, 2, 3}) lightIndices.push_back(first + index);
  }
  if (!lightCorners.empty()) {
    SDL_RenderGeometry(device.get(), disc, lightCorners.data(), static_cast<int>(lightCorners.size()),
                       lightIndices.data(), static_cast<int>(lightIndices.size()));
    ++drawCount;
  }
  SDL_SetRenderTarget(device.get(), previousTarget);
}

void Painter::PaintBatch(const DrawList::Batch& batch, Vec2 screenSize, float scale) {
  const auto& material = batch.material;
  SDL_Texture* texture = material.isLightMap ? lightMap.get() : nullptr;
  if (material.texture) {
    texture = textures.Get(*material.texture, material.grey);
    if (!texture) return;
  }
  const SDL_BlendMode blend = BlendModeOf(batch);
  texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(device.get(), blend);

  const SDL_Rect clip = DeviceRect(material.clip, screenSize);
  if (SDL_RectEmpty(&clip)) return;
  const bool isWhole = material.clip == Rect{{}, screenSize};
  if (material.isLightMap && isWhole && PaintPlain(*lightMap, batch)) {
    ++drawCount;
    Painted(1.f);
    return;
  }
  SDL_RenderSetClipRect(device.get(), isWhole ? nullptr : &clip);

  if (material.texture) {
    textures.SplitByLevels(batch, scale, screenSize.x * screenSize.y, levelRuns);
  } else {
    levelRuns.assign(1, {.count = batch.indices.size()});
  }
  constexpr int kStride = sizeof(DrawList::ScreenVertex);
  const auto& first = batch.vertices.front();
  for (const auto& run : levelRuns) {
    if (material.texture) textures.ReadLevels(*material.texture, material.grey, run.readsLevels);
    SDL_RenderGeometryRaw(device.get(), texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(batch.vertices.size()), batch.indices.data() + run.first,
                          static_cast<int>(run.count), sizeof(int));
    ++drawCount;
  }
  float area = 0.f;
  for (std::size_t triangle = 0; triangle + 2 < batch.indices.size(); triangle += 3) area += batch.Area(triangle);
  Painted(area * scale * scale / (screenSize.x * screenSize.y));
}

bool Painter::PaintPlain(SDL_Texture& picture, const DrawList::Batch& batch) {
  // What is drawn plain is not multiplied by its vertices' colour, so they must be white.
  const auto isWhite = [](const DrawList::ScreenVertex& vertex) { return vertex.color == Pixel{255, 255, 255, 255}; };
  if (!std::ranges::all_of(batch.vertices, isWhite)) return false;
  const SDL_BlendMode blend = batch.material.blend == Blend::Multiply ? SDL_BLENDMODE_MOD : SDL_BLENDMODE_NONE;
  return plain.Draw(picture, blend, viewport, batch.vertices, batch.indices);
}

void Painter::SetDrawColor(Color color) {
  const Pixel pixel = Pixel::From(color);
  SDL_SetRenderDrawBlendMode(device.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(device.get(), pixel.r, pixel.g, pixel.b, SDL_ALPHA_OPAQUE);
}

}  // namespace engine
