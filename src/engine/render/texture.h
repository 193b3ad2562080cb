#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/render/image.h"

namespace engine {

/// A picture to draw from, shared by whoever shows it. It only knows where its pixels come from: they reach the
/// graphics device when it is first drawn, and leave when it goes or a new scene has no use for it.
class Texture final : public Entity {
 public:
  /// A packaged PNG file, which is not read until it is drawn. Throws when it is missing or is no PNG.
  static std::shared_ptr<Texture> FromAsset(std::string path);
  /// From the bytes of a PNG or JPEG file; null when they are not one.
  static std::shared_ptr<Texture> FromBytes(std::string_view bytes);
  /// Pixels that stay in memory and may change, such as glyphs. Meant to be drawn near their true size.
  static std::shared_ptr<Texture> FromImage(Image image);

  /// In pixels.
  Vec2 Size() const { return size; }

  /// The pixels of a texture made by FromImage, to change but not to resize. Allowed in the middle of drawing.
  Image& Edit();
  bool IsEditable() const { return !image.pixels.empty(); }
  /// Grows with every Edit.
  std::uint32_t Version() const { return version; }

  /// A fresh copy of the pixels. Throws when the file is damaged.
  Image ReadPixels() const;
  /// Reads the pixels as ReadPixels does, without needing the texture to last: for a thread that it may not outlive.
  std::function<Image()> PixelReader() const;
  /// Whether a packaged copy at half the size comes with it, to draw while the texture itself is still being read.
  bool HasSmallCopy() const { return !smallAssetPath.empty(); }
  /// A fresh copy of the pixels of that copy. Throws when it is damaged.
  Image ReadSmallPixels() const;
  /// Reads them as ReadSmallPixels does, without needing the texture to last.
  std::function<Image()> SmallPixelReader() const;
  /// The pixels of a texture made by FromImage, without a copy; empty for the others.
  const Image& EditablePixels() const { return image; }

 private:
  // The source is one of these three.
  std::string assetPath;
  std::string smallAssetPath;  // of the copy at half the size, if there is one
  std::string encoded;
  Image image;

  Vec2 size;
  std::uint32_t version = 0;
};

}  // namespace engine
