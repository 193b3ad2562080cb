#include "engine/host/texture_cache.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/host/open_gl.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Below an eighth of their size, the neighbours in an atlas would run into each other.
constexpr int kSmallestMipLevel = 3;
// Leans to the larger of two levels: crisp, and still free of shimmer.
constexpr float kMipBias = -0.35f;
// The device reads a picture's smaller levels where it shrinks more than this: the level nearest to the shrink, with
// the bias, is then no longer the whole picture.
const float kMostShrinkOfTheWholePicture = std::exp2(0.5f - kMipBias);
// The soft layers are seen stretched from a target of half the screen's size, which blurs them: read whole up to about
// twice smaller, they look the same (no pixel of the busiest level's frame moved by more than 2 levels of 255).
constexpr float kMostShrinkOfASoftWholePicture = 2.1f;
// A batch goes without the levels in one stretch at most, its largest, and only when that covers at least this share
// of the screen: the floor's ground and plants do, among its motes and small props, which need the levels.
constexpr float kLeastShareWithoutLevels = 1.f / 16.f;
constexpr std::chrono::microseconds kDecodingPoll{200};

void RemoveColor(Image& image) {
  for (Pixel& pixel : image.pixels) {
    const Color color{static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b)};
    pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(Luminance(color));
  }
}

/// Hands pixels in the screen's order to the OpenGL texture bound now, as its level `level`. False when it cannot.
bool SendLevel(int level, const Image& image) {
  const auto store = GlFunction<decltype(&glPixelStorei)>("glPixelStorei");
  const auto load = GlFunction<decltype(&glTexImage2D)>("glTexImage2D");
  if (!store || !load) return false;
  store(GL_UNPACK_ROW_LENGTH, 0);
  store(GL_UNPACK_ALIGNMENT, 1);
  // Given in that order, and not told a size per channel, the driver keeps it so.
  load(GL_TEXTURE_2D, level, GL_RGBA, image.width, image.height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
       image.pixels.empty() ? nullptr : image.pixels.data());
  return true;
}

void PutInScreenOrder(Image& image) {
  for (Pixel& pixel : image.pixels) std::swap(pixel.r, pixel.b);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& device, bool mayShowSmallCopies)
    : device(device), isOpenGl(IsOpenGl(device)), mayShowSmallCopies(mayShowSmallCopies) {
  // The decoders load their libraries here, before any thread of Prefetch asks for them.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  Scene::OnLoaded->Add(this, [this] {
    isNewScene = true;
    ++scenesLoaded;
  });
  // The game may have built its first scene while the window was still being made.
  if (!Scene::Name().empty()) {
    isNewScene = true;
    scenesLoaded = 1;
  }
}

SDL_Texture* TextureCache::Get(const Texture& texture, bool grey) {
  auto [place, isNew] = copies.try_emplace({texture.Id(), grey});
  Copy& copy = place->second;
  if (isNew || copy.version != texture.Version()) {
    copy.source = texture;
    copy.version = texture.Version();
    Guarded("loading a texture", [&] { Upload(place->first, copy); });
  }
  return copy.pixels.get();
}

void TextureCache::SplitByLevels(const DrawList::Batch& batch, float scale, float screenArea,
                                 std::vector<LevelRun>& runs) const {
  runs.clear();
  const Texture* texture = batch.material.texture;
  const auto found = texture ? copies.find({texture->Id(), batch.material.grey}) : copies.end();
  if (found == copies.end() || !found->second.hasSmallerLevels) {
    runs.push_back({.count = batch.indices.size()});
    return;
  }
  const float mostShrinkReadWhole = batch.material.soft ? kMostShrinkOfASoftWholePicture : kMostShrinkOfTheWholePicture;
  // Runs of triangles that need the levels and that do not.
  for (std::size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
    const bool reads = batch.Shrink(first, texture->Size(), scale) > mostShrinkReadWhole;
    if (runs.empty() || runs.back().readsLevels != reads) {
      runs.push_back({.first = first, .readsLevels = reads});
    }
    runs.back().count += 3;
    runs.back().area += batch.Area(first);
  }
  if (runs.empty()) return;
  // Only the largest run without them is drawn so, if it covers enough of the screen; the others read them as the
  // runs around them do, and runs alike are joined.
  const auto widest = std::ranges::max_element(runs, std::less{},
                                               [](const LevelRun& run) { return run.readsLevels ? -1.f : run.area; });
  const bool keepsWidest = runs.size() == 1 || widest->area >= kLeastShareWithoutLevels * screenArea;
  const auto widestIndex = static_cast<std::size_t>(widest - runs.begin());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    LevelRun run = runs[i];
    run.readsLevels = run.readsLevels || !keepsWidest || i != widestIndex;
    if (kept > 0 && runs[kept - 1].readsLevels == run.readsLevels) {
      runs[kept - 1].count += run.count;
      runs[kept - 1].area += run.area;
    } else {
      runs[kept++] = run;
    }
  }
  runs.resize(kept);
}

void TextureCache::ReadLevels(const Texture& texture, bool grey, bool reads) {
  const auto found = copies.find({texture.Id(), grey});
  if (found == copies.end() || !found->second.hasSmallerLevels) return;
  Copy& copy = found->second;
  if (copy.readsSmallerLevels == reads) return;
  const auto set = GlFunction<decltype(&glTexParameteri)>("glTexParameteri");
  // Binding it through SDL first runs what SDL has queued that reads it.
  if (!set || SDL_GL_BindTexture(copy.pixels.get(), nullptr, nullptr) != 0) return;
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, reads ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  SDL_GL_UnbindTexture(copy.pixels.get());
  copy.readsSmallerLevels = reads;
}

void TextureCache::StoreAsTheScreen(SDL_Renderer& device, SDL_Texture& target) {
  Image empty;
  if (!IsOpenGl(device) || SDL_QueryTexture(&target, nullptr, nullptr, &empty.width, &empty.height) != 0 ||
      SDL_GL_BindTexture(&target, nullptr, nullptr) != 0) {
    return;
  }
  SendLevel(0, empty);
  SDL_GL_UnbindTexture(&target);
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
  decoded.clear();  // what the last frame did not draw after all
  // The decoding threads' heaps would otherwise keep the room of every picture that they have handed over.
  if (std::exchange(hasDecodedAside, false)) malloc_trim(0);
}

void TextureCache::Prefetch(const DrawList& list) {
  TakeWholePictures();
  std::vector<std::pair<Key, const Texture*>> wanted;
  for (const DrawList::Batch& batch : list.Batches()) {
    const Texture* texture = batch.material.texture;
    if (!texture || texture->IsEditable()) continue;
    const Key key(texture->Id(), batch.material.grey);
    const auto copy = copies.find(key);
    if (copy != copies.end() && copy->second.version == texture->Version()) continue;
    if (decoded.contains(key) || std::ranges::any_of(wanted, [&](const auto& each) { return each.first == key; })) {
      continue;
    }
    wanted.emplace_back(key, texture);
  }
  if (wanted.size() < 2 && readAhead->empty()) return;  // nothing to gain
  hasDecodedAside = true;

  std::vector<std::future<Decoded>> jobs;
  jobs.reserve(wanted.size());
  for (const auto& [key, texture] : wanted) {
    const bool grey = key.second;
    const bool startsSmall = mayShowSmallCopies && scenesLoaded <= 1 && texture->HasSmallCopy();
    if (startsSmall) wholePictures[key] = {.read = texture->PixelReader()};
    if (auto ahead = readAhead->extract(key); !ahead.empty() && startsSmall == texture->HasSmallCopy()) {
      jobs.push_back(std::move(ahead.mapped()));
    } else if (startsSmall) {
      jobs.push_back(
          std::async(std::launch::async, [texture, grey] { return Prepare(texture->ReadSmallPixels(), grey, true); }));
    } else {
      jobs.push_back(std::async(std::launch::async, [texture, grey] { return Decode(*texture, grey); }));
    }
  }
  readAhead->clear();  // what was read for nothing
  // Each goes to the device as soon as it is ready, while the others are still being decoded.
  for (std::size_t left = jobs.size(); left > 0;) {
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      if (!jobs[i].valid() || jobs[i].wait_for(kDecodingPoll) != std::future_status::ready) continue;
      --left;
      try {
        decoded.insert_or_assign(wanted[i].first, jobs[i].get());
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        continue;                        // Get reads it again, and reports what is wrong with it.
      }
      Get(*wanted[i].second, wanted[i].first.second);
    }
  }
}

void TextureCache::ReadAhead(const DrawList& list) {
  for (const DrawList::Batch& batch : list.Batches()) {
    const Texture* texture = batch.material.texture;
    if (!texture || texture->IsEditable()) continue;
    const Key key(texture->Id(), batch.material.grey);
    if (readAhead->contains(key)) continue;
    // As Prefetch does for a window's first scene: the small copy first, where there is one.
    std::function<Image()> read = texture->HasSmallCopy() ? texture->SmallPixelReader() : texture->PixelReader();
    readAhead->emplace(key, std::async(std::launch::async, [read = std::move(read), grey = key.second] {
                         return Prepare(read(), grey, true);
                       }));
  }
}

void TextureCache::TakeWholePictures() {
  for (auto each = wholePictures.begin(); each != wholePictures.end();) {
    auto& [key, whole] = *each;
    // Started a frame after their small copies were shown, so that they do not slow down that first frame.
    if (!whole.reading.valid()) {
      whole.reading = std::async(std::launch::async, [read = std::move(whole.read), grey = key.second] {
        return Prepare(read(), grey, true);
      });
    }
    if (whole.reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++each;
      continue;
    }
    const auto copy = copies.find(key);
    if (copy != copies.end()) {
      Guarded("loading a texture", [&] {
        decoded.insert_or_assign(key, whole.reading.get());
        copy->second.pixels.reset();  // it is larger than the small copy
        Upload(key, copy->second);
      });
      hasDecodedAside = true;
    }
    each = wholePictures.erase(each);
  }
}

TextureCache::Decoded TextureCache::Decode(const Texture& texture, bool grey) {
  return Prepare(texture.ReadPixels(), grey, !texture.IsEditable());
}

TextureCache::Decoded TextureCache::Prepare(Image image, bool grey, bool isFixed) {
  Decoded result{.image = std::move(image)};
  if (grey) RemoveColor(result.image);
  if (isFixed) {
    result.mipmaps.reserve(kSmallestMipLevel);
    for (int level = 1; level <= kSmallestMipLevel; ++level) {
      // A software device would make them far more slowly, on the thread that draws.
      result.mipmaps.push_back((level == 1 ? result.image : result.mipmaps.back()).HalfSize());
    }
    PutInScreenOrder(result.image);
    for (Image& each : result.mipmaps) PutInScreenOrder(each);
    result.isInScreenOrder = true;
  }
  return result;
}

void TextureCache::Upload(const Key& key, Copy& copy) {
  const auto ready = decoded.find(key);
  // Pictures that change, the glyphs above all, are sent as they are: a copy of them each time would cost as much
  // again.
  const bool isSentAsItIs = copy.source->IsEditable() && !key.second;
  const Decoded pictures = ready != decoded.end() ? std::move(ready->second)
                           : isSentAsItIs         ? Decoded{}
                                                  : Decode(*copy.source, key.second);
  if (ready != decoded.end()) decoded.erase(ready);
  const Image& image = isSentAsItIs ? copy.source->EditablePixels() : pictures.image;
  const bool isInScreenOrder = !isSentAsItIs && pictures.isInScreenOrder;
  if (!copy.pixels) {
    copy.pixels = Created(SDL_CreateTexture(&device, isInScreenOrder ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, image.width, image.height),
                          "Cannot make a texture");
    SDL_SetTextureScaleMode(copy.pixels.get(), SDL_ScaleModeLinear);
  }
  const bool isSent = isInScreenOrder && SendToOpenGl(*copy.pixels, pictures);
  if (!isSent) SDL_UpdateTexture(copy.pixels.get(), nullptr, image.pixels.data(), image.width * int{sizeof(Pixel)});
  copy.hasSmallerLevels = isSent && !pictures.mipmaps.empty();
  copy.readsSmallerLevels = true;
}

/// SDL has no mipmaps, and asks the driver for a size per channel, which it keeps in red, green, blue and alpha order
/// whatever it is given; but SDL lends its texture to OpenGL. Other devices go without.
bool TextureCache::SendToOpenGl(SDL_Texture& texture, const Decoded& pictures) const {
  if (!isOpenGl) return false;
  const auto set = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
  if (!set || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return false;
  // SDL then sends the pixels itself, in the texture's own order.
  if (!SendLevel(0, pictures.image)) {
    SDL_GL_UnbindTexture(&texture);
    return false;
  }
  for (int level = 1; const Image& each : pictures.mipmaps) SendLevel(level++, each);
  if (!pictures.mipmaps.empty()) {
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(pictures.mipmaps.size()));
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  }
  SDL_GL_UnbindTexture(&texture);
  return true;
}

}  // namespace engine
