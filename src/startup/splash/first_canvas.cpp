/*
 * On creation, shows the saved theme's art and sets the locale from the saved language index.
 */
#include "startup/splash/first_canvas.h"

#include "data/config/language_config.h"
#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/assets/strings.h"

namespace game {

void FirstCanvas::OnCreate() {
  ShowSavedThemeArt(splashData);

  UserSaveData& save = *UserSaveData::Ins();
  int& index = save.userInfo.idxLanguage;
  const LanguageConfig& languages = *Database::languageConfig();
  // The index is a reference into the save data, so the device's language is stored there too. An
  // index other than 0 is kept even on a first launch.
  if (index == 0 && save.isFirstPlayGame) index = languages.GetSystemLanguage();
  const auto chosen = std::ranges::find(languages.data, index, &LanguageConfigData::idxLanguage);
  // An index that no entry bears leaves the locale unchanged.
  if (chosen != languages.data.end()) engine::Strings::SetLocale(chosen->language);
}

void FirstCanvas::SetCovered(bool covered) {
  if (!covered) return ShowSavedThemeArt(splashData);
  for (const SplashData& art : splashData) art.themeObj->SetActive(false);
}

}  // namespace game
