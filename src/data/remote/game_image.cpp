/*
 * Decrypts packaged pictures into textures and keeps them by name in static caches. The named
 * getters go through Cached, which answers from its map or has GetTexture decrypt and decode the
 * bytes. Map pieces take one more step: GetMapImage wraps the texture in a sprite and keeps that
 * too. The caches are separate, so a name kept in one is unknown to the others.
 */
#include "data/remote/game_image.h"

#include <algorithm>
#include <map>

#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "level/in_game_define.h"
#include "platform/save/cipher.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace game {
namespace {

constexpr std::size_t kKeyBytes = 16;

using Textures = std::map<std::string, GameImage::Texture>;

Static<Textures> gameImage;
Static<Textures> gameLevelImage;
Static<Textures> allCharacter;
Static<Textures> mapImageTex;
Static<std::map<std::string, engine::Sprite>> mapImage;

GameImage::Texture Cached(Textures& cache, const std::string& name, std::string_view encrypted) {
  if (const auto found = cache.find(name); found != cache.end()) return found->second;
  GameImage::Texture texture = GameImage::GetTexture(encrypted);
  // A failure is not kept, so a later call with good bytes can still succeed.
  if (texture) cache.emplace(name, texture);
  return texture;
}

bool HoldsAll(const auto& cache, std::span<const GameImage::MapLoader> map) {
  return std::ranges::all_of(map, [&cache](const auto& piece) { return cache.contains(piece.textAsset); });
}

}  // namespace

void GameImage::MapLoader::Display() const {
  const std::string path = "pictures/" + textAsset + ".bytes";
  // The file is read only when no sprite is kept, which spares repeated displays the disk access.
  const bool needsFile = !mapImage->contains(textAsset) && engine::Assets::Exists(path);
  sprRenderer->sprite = GetMapImage(textAsset, needsFile ? engine::Assets::Read(path) : "", pixelPerUnit);
  if (!sprRenderer->sprite) Log::Error("{} is missing or cannot be decoded", path);
}

engine::Sprite GameImage::GetMapImage(const std::string& name, std::string_view defaultImage, float pixelPerUnit) {
  // A kept sprite is returned as first built: made at 100 pixels per unit, it stays so even if 50
  // is asked for now.
  if (const auto found = mapImage->find(name); found != mapImage->end()) return found->second;
  Texture texture = Cached(*mapImageTex, name, defaultImage);
  if (!texture) return {};
  return mapImage->try_emplace(name, std::move(texture), pixelPerUnit).first->second;
}

GameImage::Texture GameImage::GetGameImage(const std::string& name, std::string_view defaultImage) {
  return Cached(*gameImage, name, defaultImage);
}

GameImage::Texture GameImage::GetGameLevelImage(const std::string& name, std::string_view defaultImage) {
  return Cached(*gameLevelImage, name, defaultImage);
}

GameImage::Texture GameImage::GetCharacter(const std::string& name, std::string_view defaultImage) {
  return Cached(*allCharacter, name, defaultImage);
}

// Looks at sprites, not textures, so a piece counts only once GetMapImage has built it. An empty
// list counts as complete.
bool GameImage::ValidateMapImage(std::span<const MapLoader> map) { return HoldsAll(*mapImage, map); }
bool GameImage::ValidateGameLevelImage(std::span<const MapLoader> map) { return HoldsAll(*gameLevelImage, map); }

void GameImage::ClearMapImage() {
  // Both maps must go: with the textures left, the next GetMapImage would rebuild its sprite from
  // the old picture and ignore new bytes.
  mapImage->clear();
  mapImageTex->clear();
}

void GameImage::ClearGameLevelImage() { gameLevelImage->clear(); }
void GameImage::ClearCharacter() { allCharacter->clear(); }

GameImage::Texture GameImage::GetTexture(std::string_view byteArray) {
  const Bytes file = Validate(byteArray, InGameDefine::Layer());
  return file.empty() ? nullptr : engine::Texture::FromBytes(std::string(file.begin(), file.end()));
}

GameImage::Bytes GameImage::Validate(std::string_view data, std::string_view key) {
  platform::DecryptingStream stream(GenerateValid(key, kKeyBytes), platform::Services::Get().settings.images.iv);
  stream.Write(Bytes(data.begin(), data.end()));
  // A failed decryption becomes an empty result, which GetTexture turns into a null texture.
  return stream.Finish().value_or(Bytes());
}

GameImage::Bytes GameImage::GenerateValid(std::string_view key, std::size_t keySize) {
  Bytes bytes(key.begin(), key.end());
  bytes.resize(keySize);
  return bytes;
}

}  // namespace game
