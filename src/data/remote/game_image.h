#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The large pictures that are packaged encrypted, as pictures/<name>.bytes, each decoded once and then kept by name.
/// Bytes that do not decrypt, or are no picture, give an empty result, and nothing is kept for them.
class GameImage {
 public:
  using Texture = std::shared_ptr<engine::Texture>;
  using Bytes = std::vector<std::uint8_t>;

  /// One piece of the lobby's map.
  struct MapLoader {
    engine::Ref<engine::SpriteRenderer> sprRenderer;
    std::string textAsset;  // the picture's name
    float pixelPerUnit = 100;

    void Display() const;
  };

  /// `defaultImage` is the encrypted file, and counts only when nothing is kept under `name`.
  static engine::Sprite GetMapImage(const std::string& name, std::string_view defaultImage, float pixelPerUnit);
  static Texture GetGameImage(const std::string& name, std::string_view defaultImage);
  static Texture GetGameLevelImage(const std::string& name, std::string_view defaultImage);
  static Texture GetCharacter(const std::string& name, std::string_view defaultImage);

  /// Whether every piece is kept already.
  static bool ValidateMapImage(std::span<const MapLoader> map);
  static bool ValidateGameLevelImage(std::span<const MapLoader> map);

  /// A picture that is still shown somewhere lasts until that lets go of it.
  static void ClearMapImage();
  static void ClearGameLevelImage();
  static void ClearCharacter();

  static Texture GetTexture(std::string_view byteArray);
  /// Decrypts `data` under the pass phrase `key`.
  static Bytes Validate(std::string_view data, std::string_view key);
  /// The pass phrase cut, or padded with zeros, to `keySize` bytes.
  static Bytes GenerateValid(std::string_view key, std::size_t keySize);
};

}  // namespace game
