/*
 * Switches the theme objects so that the saved theme's art is the active one.
 */
#include "startup/splash/splash_data.h"

#include "data/save/user_save_data.h"

namespace game {

void ShowSavedThemeArt(const std::vector<SplashData>& arts) {
  if (arts.empty()) return;
  const Theme saved = UserSaveData::Ins()->theme;
  for (const SplashData& art : arts) art.themeObj->SetActive(art.theme == saved);
  // Without a match the loop has switched them all off, so the first comes back on.
  if (std::ranges::count(arts, saved, &SplashData::theme) == 0) arts.front().themeObj->SetActive(true);
}

}  // namespace game
