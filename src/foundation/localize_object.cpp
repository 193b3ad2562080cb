/*
 * Picks a record's localized text when its key passes validation and its default text otherwise,
 * and reads both from JSON.
 */
#include "foundation/localize_object.h"

#include "engine/assets/json.h"
#include "engine/assets/strings.h"
#include "level/in_game_define.h"

namespace game {

std::string LocalizeObject::Content() const {
  return InGameDefine::LocalizeIsValidate(localizedContent) ? engine::Strings::Get(localizedContent) : defaultContent;
}

void FromJson(const engine::Json& json, LocalizeObject& text) {
  // The bare-string form sets only the key and leaves defaultContent as it was.
  if (json.IsString()) return json.ReadInto(text.localizedContent);
  json["defaultContent"].ReadInto(text.defaultContent);
  json["localizedContent"].ReadInto(text.localizedContent);
}

}  // namespace game
