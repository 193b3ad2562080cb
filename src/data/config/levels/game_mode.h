#pragma once

namespace game {

/// When the countdown ends, a Time level is won and a TimeAttack level is lost.
enum class GameMode { Normal = 0, Time = 1, TimeAttack = 2 };

}  // namespace game
