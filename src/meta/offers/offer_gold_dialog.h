#pragma once

#include "engine/ui/text.h"
#include "foundation/view/view.h"

namespace game {

/// Offers free gold for a rewarded video to a player who is short of it. While its cooldown runs it closes at once, as
/// if it had been declined. The opener's parameter, the gold that it needed, is not used.
class OfferGoldDialog : public View {
 public:
  Ref<Object> offerAdsObj;
  Ref<ui::Text> adGoldTxt;

  void BuyAdOffer();

 private:
  void OnShow() override;
  void GrantGold();

  int shownGold = 0;  // what the offer says, which a new remote configuration does not change under the player
};

}  // namespace game
