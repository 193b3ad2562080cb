#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/config/currency_define.h"
#include "engine/core/static.h"

namespace game {

struct Currency {
  CurrencyDefine define{};
  int value = 0;

  void Fields(auto& field) {
    field("define", define);
    field("value", value);
  }
};

/// The balances, and the one place where gold is earned or spent; a part of the UserSaveData.
struct UserCurrency {
  /// What analytics gives as the source of a change, such as "level_win". Set it just before; it stays until the next.
  static inline engine::Static<std::string> From;

  std::vector<Currency> currencies{{CurrencyDefine::GOLD}, {CurrencyDefine::CASH}};

  /// A negative value spends, and is refused when the balance is short. Raises GameEvent::OnUpdateCurrency.
  void AddCurrency(CurrencyDefine define, int value, bool isRunAnim);
  void AddCurrencyWithoutTrigger(CurrencyDefine define, int value);
  /// Whether the player can afford that much.
  bool ValidateCurrency(CurrencyDefine define, int value) const { return GetValueCurrency(define) >= value; }
  int GetValueCurrency(CurrencyDefine define) const;
  /// Puts back a missing entry.
  void ValidateSave();
  void Restart();

  void Fields(auto& field) { field("currencies", currencies); }

 private:
  /// Answers the balance before the change, or none when it is refused.
  std::optional<int> Book(CurrencyDefine define, int value, int level);
};

}  // namespace game
