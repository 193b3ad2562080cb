#pragma once

#include <optional>
#include <string>

#include "engine/core/calendar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "foundation/prelude.h"
#include "population/boosters/booster_define.h"

namespace game {

/// The panel beside a booster list: the chosen booster's picture and words, how many the player owns, an amount to buy
/// with its price, and a button that gives one for a rewarded ad a few times a day. Once the day's free boosters are
/// used up, it counts down to local midnight. Made by the shop's and the inventory's templates.
class DetailBooster : public Component {
 public:
  int minValue = 1;
  int maxValue = 9999;
  Color canBuyColor = Color::Hex(0x17365c);
  Color cannotBuyColor = Color::Hex(0xe8453c);
  std::string instockContent = "In stock:";
  std::string instockContentLocalize;
  std::string contentWatchAdBtn = "Free";
  std::string contentWatchAdBtnLocalize;

  Ref<ui::TextField> amountIF;
  Ref<ui::Image> detailIconImg;
  Ref<ui::Image> bgImg;
  Ref<ui::Image> btnBuyImg;
  Ref<ui::Text> nameBoosterTxt;
  Ref<ui::Text> descriptionBoosterTxt;
  Ref<ui::Text> priceBoosterTxt;
  Ref<ui::Text> instockTxt;
  Ref<Object> lockObj;
  Ref<ui::Button> btnBuy;  // optional
  Ref<ui::Button> btnAds;
  Ref<Object> btnAdsObj;  // optional: without it the panel has no free booster
  Ref<ui::Image> btnAdsImg;
  Ref<ui::Image> iconAdsImg;
  Ref<Object> shiningBtnAdsObj;  // optional
  Ref<Object> shiningBtnBuyObj;  // optional
  Ref<ui::Text> timeCdAds;

  BoosterDefine curDefine{};
  /// After a purchase and after a free booster. Its listeners stay for every purchase.
  Event<BoosterDefine> onBuySuccess;

  std::string InstockContent() const;
  std::string ContentWatchAdBtn() const;

  void LoadDetail(BoosterDefine define);
  void IncreaseAmountIF(int step);
  void ValidateAmountIF();
  /// The amount times the unit price, or -1 when the field holds no whole number.
  std::int64_t GetTotalPriceBooster(int& amount) const;
  void BuyBooster();
  /// `isInventory` tells which panel was pressed.
  void BuyBoosterTracking(bool isInventory);
  void BuyBoosterAds();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowInstock(int amount) const;
  void UpdatePriceColor();
  void UpdateAdsBtnUI();
  void GrantFreeBooster(BoosterDefine define);
  Routine CountdownToMidnight();

  RoutineHandle cdToMidNight;
};

}  // namespace game
