#pragma once

#include "foundation/kit/kit.h"

namespace game {

class EnemyTutorial;
class MainCharacterTutorial;
class SwimPointTutorial;

/// The name that the splash screen loads.
inline constexpr char kTutorialScene[] = "Tutorial";

void BuildTutorialScene(Object& scene);

// The actors, in tutorial_actors.cpp.

/// The player's fish, with its mouth, body, speech point and effects.
MainCharacterTutorial& BuildTutorialPlayer(Object& root, Object& effects);
/// A fish of a wave, of that rig and tutorial level, facing left. Its effects go under `effects`.
EnemyTutorial& BuildTutorialFish(Object& root, std::string_view rig, int level, float modelScale, Object& effects);
/// A ring to swim through. It starts switched off.
SwimPointTutorial& BuildSwimPoint(Object& root, Object& effects);

}  // namespace game
