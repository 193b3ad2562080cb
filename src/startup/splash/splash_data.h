#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace game {

enum class Theme : int;

/// The splash art of one theme.
struct SplashData {
  Theme theme;
  Ref<Object> themeObj;
};

/// Shows the art of the saved theme, or the first when that theme has none.
void ShowSavedThemeArt(const std::vector<SplashData>& arts);

}  // namespace game
