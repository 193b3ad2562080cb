/*
 * Makes textures from one of three sources and hands out their pixels on demand. Those from a
 * packaged file or from bytes keep only the path or the encoded bytes and are decoded afresh on
 * each read; those from an image hold their pixels. The reader functions capture what they need by
 * value, so they can run after the texture is gone.
 */
#include "engine/render/texture.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include "engine/assets/assets.h"

namespace engine {
namespace {

constexpr std::string_view kPng = ".png";
constexpr std::string_view kSmallPng = ".small.png";

/// A PNG file opens with its signature and the head of a chunk that begins with the width and the height.
Vec2 ReadPngSize(const std::string& assetPath) {
  // The length is given because the text holds zero bytes, the first of which would otherwise end
  // it.
  constexpr std::string_view kOpening("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  std::array<char, kOpening.size() + 8> bytes{};
  std::ifstream file(Assets::PathOf(assetPath), std::ios::binary);
  if (!file.read(bytes.data(), bytes.size()) || std::string_view(bytes.data(), kOpening.size()) != kOpening) {
    throw std::runtime_error(assetPath + " is missing or is not a PNG file");
  }
  const auto bigEndian = [&bytes](std::size_t offset) {
    std::uint32_t value = 0;
    // Without the cast, a byte above 127 could count as negative and spoil the bits before it. The
    // bytes 0, 0, 1, 128 give 384.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
  };
  return {bigEndian(kOpening.size()), bigEndian(kOpening.size() + 4)};
}

}  // namespace

std::shared_ptr<Texture> Texture::FromAsset(std::string path) {
  auto texture = std::make_shared<Texture>();
  texture->size = ReadPngSize(path);
  if (path.ends_with(kPng)) {
    // For "ui/a.png" the copy is "ui/a.small.png".
    std::string small = path.substr(0, path.size() - kPng.size()) + std::string(kSmallPng);
    if (Assets::Exists(small)) texture->smallAssetPath = std::move(small);
  }
  texture->assetPath = std::move(path);
  return texture;
}

std::shared_ptr<Texture> Texture::FromBytes(std::string_view bytes) {
  // Decoded only to test the bytes and learn the size; the pixels are dropped again.
  const auto decoded = Image::Decode(bytes);
  if (!decoded) return nullptr;
  auto texture = std::make_shared<Texture>();
  texture->size = {decoded->width, decoded->height};
  texture->encoded = bytes;
  return texture;
}

std::shared_ptr<Texture> Texture::FromImage(Image image) {
  auto texture = std::make_shared<Texture>();
  texture->size = {image.width, image.height};
  texture->image = std::move(image);
  return texture;
}

Image& Texture::Edit() {
  // Counts calls, not changes: whoever keeps the reference and writes to it later leaves the
  // version as it was.
  ++version;
  return image;
}

std::function<Image()> Texture::PixelReader() const {
  // A texture made by FromImage has neither path nor bytes, so this is for the other two kinds.
  return [path = assetPath, encoded = assetPath.empty() ? encoded : std::string()] {
    auto decoded = Image::Decode(path.empty() ? encoded : Assets::Read(path));
    if (!decoded) throw std::runtime_error(path + " is damaged");
    return std::move(*decoded);
  };
}

Image Texture::ReadSmallPixels() const { return SmallPixelReader()(); }

std::function<Image()> Texture::SmallPixelReader() const {
  return [path = smallAssetPath] {
    auto decoded = Image::Decode(Assets::Read(path));
    if (!decoded) throw std::runtime_error(path + " is damaged");
    return std::move(*decoded);
  };
}

Image Texture::ReadPixels() const {
  if (IsEditable()) return image;
  auto decoded = Image::Decode(assetPath.empty() ? encoded : Assets::Read(assetPath));
  if (!decoded) throw std::runtime_error(assetPath + " is damaged");
  return std::move(*decoded);
}

}  // namespace engine
