#include "foundation/singleton_scriptable_object.h"

#include <cctype>

#include "engine/assets/assets.h"

namespace game {

engine::Json LoadConfigResource(std::string_view nameType) {
  std::string path = "config/";
  for (const unsigned char letter : nameType) path += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
  path += ".json";
  return engine::Assets::Exists(path) ? engine::Json::Load(path) : engine::Json();
}

}  // namespace game
