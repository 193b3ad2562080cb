#pragma once

#include "data/config/currency_define.h"
#include "lobby/interface_fwd.h"

namespace game {

/// The top bar's balance. It follows every change, and hands the animated ones to the bar.
class UICurrency : public Component {
 public:
  Ref<ui::Text> valueTxt;
  CurrencyDefine currencyDefine = CurrencyDefine::GOLD;

  /// The balance as it was last read.
  int CurCurrency() const { return curCurrency; }
  void UpdateCurrency(CurrencyDefine define, bool isAnimRun, int startVal, int valInc);

 private:
  void OnStart() override;

  int curCurrency = 0;
};

}  // namespace game
