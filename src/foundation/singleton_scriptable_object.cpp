/*
 * Turns a configuration's display name into its path and loads it, returning an empty document for
 * a missing file, which Instance passes on as null.
 */
#include "foundation/singleton_scriptable_object.h"

#include <cctype>

#include "engine/assets/assets.h"

namespace game {

std::string ConfigResourcePath(std::string_view nameType) {
  std::string path = "config/";
  // Unsigned, because tolower is undefined for negative values.
  for (const unsigned char letter : nameType) path += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
  return path + ".json";
}

engine::Json LoadConfigResource(std::string_view nameType) {
  const std::string path = ConfigResourcePath(nameType);
  return engine::Assets::Exists(path) ? engine::Json::Load(path) : engine::Json();
}

}  // namespace game
