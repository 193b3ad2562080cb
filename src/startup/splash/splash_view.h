#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"
#include "foundation/view/view.h"
#include "startup/splash/splash_data.h"

namespace game {

/// The first screen. It runs the start-up steps behind a progress bar, counts the login, and then leads into the
/// tutorial, the first level or the lobby. It lives under ViewManager, so its routines outlast the scene it loads.
class SplashView : public View {
 public:
  /// Both are written by remote configuration. The splash art follows the saved theme, not this one.
  static inline Static<bool> GameTutorialEnable{true};
  static inline Static<game::Theme> Theme{static_cast<game::Theme>(-1)};
};

}  // namespace game
