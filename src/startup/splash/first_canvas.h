#pragma once

#include <vector>

#include "startup/splash/splash_data.h"

namespace game {

/// What the first scene shows until the splash screen is up. It also selects the player's language, which on the very
/// first launch is the device's.
class FirstCanvas : public Component {
 public:
  std::vector<SplashData> splashData;

  /// While the splash screen covers it, its art is not drawn beneath it.
  void SetCovered(bool covered);

 private:
  void OnCreate() override;
};

}  // namespace game
