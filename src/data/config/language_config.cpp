/*
 * Looks up the device's language code among the records; a miss falls back to a default record,
 * whose idxLanguage is 0.
 */
#include "data/config/language_config.h"

#include "data/config/record_fields.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {

int LanguageConfig::GetSystemLanguage() const {
  const std::string language = platform::Services::Get().device.SystemLanguage();
  return RecordOrDefault(data, &LanguageConfigData::language, language).idxLanguage;
}

}  // namespace game
