#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/image.h"

#include "engine/core/ref.h"
#include "engine/core/static.h"
#include "engine/host/sdl.h"
#include "engine/render/draw_list.h"

namespace engine {

/// The copies of textures that are on the graphics device. A copy is made when it is first asked for, and dropped when
/// its texture goes or the first frame of a new scene does not show it. The painter owns it.
class TextureCache : public Entity {
 public:
  /// A window's frames follow each other, so its first scene may start with small copies; a screenshot is one frame.
  TextureCache(SDL_Renderer& device, bool mayShowSmallCopies);

  /// Null when the texture cannot be loaded, which is reported once.
  SDL_Texture* Get(const Texture& texture, bool grey);
  /// A stretch of a batch's triangles, `count` indices from `first`, that the device reads with or without the
  /// smaller levels of the batch's picture.
  struct LevelRun {
    std::size_t first = 0;
    std::size_t count = 0;
    float area = 0.f;  // what its triangles cover, in the batch's pixels
    bool readsLevels = false;
  };
  /// Cuts a batch with a texture, drawn `scale` times its size on a screen of `screenArea` of its pixels, into runs
  /// that read the picture with its smaller levels and runs that read it without. Where triangles shrink the picture
  /// so little that the device would choose the whole picture for every one of them, it reads the picture without its
  /// levels, which shows the same and which the software device does faster; a soft batch, seen blurred, goes without
  /// them a little further. Only the largest run without them is kept, and only when it covers a good part of the
  /// screen, so most batches come out as one run and none as more than three. A picture without levels is one run.
  void SplitByLevels(const DrawList::Batch& batch, float scale, float screenArea, std::vector<LevelRun>& runs) const;
  /// Before a run of a batch with the texture is queued. What is queued before the call reads it as it was.
  void ReadLevels(const Texture& texture, bool grey, bool reads);
  /// Has a target of the device keep its pixels in the order in which the device's quickest drawing reads them.
  static void StoreAsTheScreen(SDL_Renderer& device, SDL_Texture& target);
  /// Call before painting `list`, so that the old makes room before the new is loaded.
  void DropUnused(const DrawList& list);
  /// Decodes the files of all the pictures that `list` shows and the device lacks, each on a thread of its own, and
  /// hands each to the device as soon as it is ready, so that the first frame of a scene waits for the largest of them
  /// rather than for all of them in turn. For the first scene, a picture that has a small copy is shown from that copy,
  /// and the whole picture takes its place on a later frame, once it has been read.
  void Prefetch(const DrawList& list);
  /// Starts reading the pictures that `list` shows, each on a thread of its own, while there is no device yet to take
  /// them: the first scene of a window whose device is still being made. The cache that paints that list next takes
  /// them over; it must be one that may show small copies.
  static void ReadAhead(const DrawList& list);
  std::size_t Count() const { return copies.size(); }
  /// What the copies take on the device, counting the smaller levels that a picture from a file gets for drawing it
  /// small, whether or not this device makes them.
  std::size_t Bytes() const;

 private:
  struct Copy {
    Ref<const Texture> source;
    SdlPtr<SDL_Texture> pixels;
    std::uint32_t version = 0;
    bool hasSmallerLevels = false;
    bool readsSmallerLevels = true;
  };
  using Key = std::pair<std::uint64_t, bool>;  // the texture's id, and whether the copy is grey
  struct Decoded {
    // A picture from a file is kept in blue, green, red and alpha order, the screen's, which the software device
    // reads fastest; one that changes keeps its own.
    Image image;
    std::vector<Image> mipmaps;  // from half the size down; none for pictures that change
    bool isInScreenOrder = false;
  };

  static Decoded Decode(const Texture& texture, bool grey);
  static Decoded Prepare(Image image, bool grey, bool isFixed);
  /// Puts the whole pictures that have been read in the place of their small copies.
  void TakeWholePictures();

  void Upload(const Key& key, Copy& copy);
  /// Hands a picture from a file and its smaller copies to OpenGL; false on other devices.
  bool SendToOpenGl(SDL_Texture& texture, const Decoded& pictures) const;

  SDL_Renderer& device;
  bool isOpenGl;
  std::map<Key, Copy> copies;
  std::map<Key, Decoded> decoded;  // by Prefetch, for the next Get
  bool isNewScene = false;
  bool hasDecodedAside = false;
  // While the first scene starts, a picture with a small copy shows that copy until the whole has been read.
  struct WholePicture {
    std::function<Image()> read;
    std::future<Decoded> reading;
  };
  std::map<Key, WholePicture> wholePictures;
  static inline Static<std::map<Key, std::future<Decoded>>> readAhead;
  int scenesLoaded = 0;
  bool mayShowSmallCopies;
};

}  // namespace engine
