/*
 * Reads and changes the saved balances. Both ways of adding go through Book, which applies the
 * change, updates the collected total and reports to analytics; only AddCurrency then raises the
 * event. Book needs an existing entry, and ValidateSave supplies those for gold and cash.
 */
#include "data/save/user_currency.h"

#include "data/database.h"
#include "data/save/capped_sum.h"
#include "data/save/user_save_data.h"
#include "level/game_controller.h"
#include "level/game_event.h"

namespace game {

void UserCurrency::AddCurrency(CurrencyDefine define, int value, bool isRunAnim) {
  if (const auto before = Book(define, value, UserSaveData::Ins()->curLevel)) {
    GameEvent::OnUpdateCurrency(define, isRunAnim, *before, value);
  }
}

void UserCurrency::AddCurrencyWithoutTrigger(CurrencyDefine define, int value) {
  const UserSaveData& save = *UserSaveData::Ins();
  const Ref<GameController> level = GameController::Ins();
  // The controller's level is reported only when the save flag is set and a controller exists,
  // otherwise the saved level.
  Book(define, value, save.isGetGameLevel && level ? level->gameLevel : save.curLevel);
}

int UserCurrency::GetValueCurrency(CurrencyDefine define) const {
  const Currency* currency = FindRecord(currencies, &Currency::define, define);
  return currency ? currency->value : 0;
}

void UserCurrency::ValidateSave() {
  FindOrAddRecord(currencies, &Currency::define, CurrencyDefine::GOLD);
  FindOrAddRecord(currencies, &Currency::define, CurrencyDefine::CASH);
  for (Currency& currency : currencies) currency.value = std::max(currency.value, 0);
}

void UserCurrency::Restart() {
  for (Currency& currency : currencies) currency.value = 0;
}

std::optional<int> UserCurrency::Book(CurrencyDefine define, int value, int level) {
  Currency* currency = FindRecord(currencies, &Currency::define, define);
  if (!currency) return std::nullopt;
  const int before = currency->value;
  const int after = CappedSum(before, value);
  // Tested before anything is written, so a refusal changes nothing: 30 with a change of -50 gives
  // -20 and is refused.
  if (after < 0) return std::nullopt;

  currency->value = after;
  if (value > 0) {
    int& collected = UserSaveData::Ins()->userInfo.goldCollected;
    collected = CappedSum(collected, value);
  }
  // A zero change is not tracked, but it still answers the balance, so AddCurrency raises its
  // event.
  if (value != 0) {
    Database::Tracking(value > 0 ? AnalyticsEventDefine::gold_earn : AnalyticsEventDefine::gold_use,
                       {AnalyticsValues::PlayTime(), level, after, value, *From});
  }
  return before;
}

}  // namespace game
