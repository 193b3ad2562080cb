#pragma once

#include "foundation/prelude.h"

namespace game {

/// The managers that last for the run. The view manager among them opens the splash screen.
void BuildFirstScene(Object& scene);
void BuildFirstCanvas(Object& root);
void BuildSplashView(Object& root);
/// The holder of the start-up steps, with the steps in their order.
void BuildServiceInit(Object& root);
void BuildAdsManager(Object& root);

}  // namespace game
