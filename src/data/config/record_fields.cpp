/*
 * Reads object templates from JSON by path and resolves localized texts with a plain fallback.
 */
#include "data/config/record_fields.h"

#include "engine/assets/json.h"
#include "foundation/localize_object.h"

namespace engine {

void FromJson(const Json& json, Template& value) { value = Template::Load(json.As<std::string>()); }

}  // namespace engine

namespace game {

std::string LocalizedOr(const std::string& key, const std::string& plain) {
  // LocalizeObject takes the plain text first, then the key.
  return LocalizeObject{plain, key}.Content();
}

}  // namespace game
