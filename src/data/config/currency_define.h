#pragma once

namespace game {

/// GOLD is the game's coin. CASH has a balance in the save, but nothing pays it.
enum class CurrencyDefine { NONE = 0, GOLD = 1, CASH = 2 };

}  // namespace game
