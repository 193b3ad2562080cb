#pragma once

#include "foundation/prelude.h"

namespace game {

class CollectGoldAnim;

enum class FlightKind { Gold, Starfish };

/// Makes `root`, an object of the interface, a flight of up to ten coins or starfish, with their sounds and sparkle.
CollectGoldAnim& BuildCoinFlight(Object& root, FlightKind kind);

}  // namespace game
