/*
 * Writes the gold or cash balance into a text, at start for a player with more than one login and
 * then on each currency event. An animated gold change is also passed to the top bar, which shows
 * it.
 */
#include "lobby/topbar/ui_currency.h"

#include "data/save/user_save_data.h"
#include "engine/ui/text.h"
#include "foundation/ext/string_ext.h"
#include "level/game_event.h"
#include "lobby/topbar/topbar.h"

namespace game {

void UICurrency::OnStart() {
  if (UserSaveData::Ins()->playTime.loginAmount > 1) UpdateCurrency(currencyDefine, false, 0, 0);
  // Removed before it is added, so that a repeated start does not register it twice.
  GameEvent::OnUpdateCurrency->Remove(this);
  GameEvent::OnUpdateCurrency->Add(this, &UICurrency::UpdateCurrency);
}

void UICurrency::UpdateCurrency(CurrencyDefine define, bool isAnimRun, int startVal, int valInc) {
  if (define != CurrencyDefine::GOLD && define != CurrencyDefine::CASH) return;
  curCurrency = UserSaveData::Ins()->currency.GetValueCurrency(define);
  const bool isAnimated = isAnimRun && define == CurrencyDefine::GOLD;
  // A gain is counted up by its coins as they land.
  if (!isAnimated || valInc < 0) valueTxt->SetText(StringExt::ToStringEnUs(curCurrency));
  if (isAnimated) Topbar::Ins()->PlayGoldAnim(startVal, valInc);
}

}  // namespace game
