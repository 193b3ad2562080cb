/*
 * SetUp ties the button to one kind of booster, reads its stock and prepares the skill; UseBooster
 * later spends one and fires that skill. Both pass the count through SetAmount, which keeps the
 * label and the grey icon in step with `amount`. An amount of 0 ends either method before it
 * touches the skill.
 */
#include "level_ui/boosters/ui_in_game_booster.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "level/eating/radar.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "population/boosters/booster_skill_factory.h"

namespace game {

void UIInGameBooster::SetUp(BoosterDefine define) {
  curBooster = define;
  const auto* product = define == BoosterDefine::None ? nullptr : Database::boosterProductConfig()->GetBooster(define);
  SetAmount(product ? UserSaveData::Ins()->inventory.AmountBooster(define) : 0);
  GetObject().SetActive(amount > 0);
  // Past this point `product` is set, since a kind without one got an amount of 0.
  if (amount <= 0) return;

  iconImg->SetSprite(product->avatarSprite);
  booster = BoosterSkillFactory::GetBoosterSkill(define);
  booster->SetBoostDataUI({.boosterSample = product->boosterSample,
                           .impactBoosterSample = product->impactBoostObj,
                           .durationBoost = product->durationBoost,
                           .valueBoost = product->valueBoost});
}

void UIInGameBooster::UseBooster() {
  if (amount <= 0 || !controller->CanUseBooster()) return;
  // Spending the last one greys the icon but leaves the button in place, as only SetUp hides it.
  SetAmount(UserSaveData::Ins()->inventory.AddBooster(curBooster, -1));

  const MainCharacter& fish = *controller->mainCharacter;
  // Filled in before the skill fires, and only when empty, so a target that is already there
  // stays.
  if (auto& target = booster->BoostDataUI()->targetTrans; !target) target = fish.radar->GetObject();
  booster->Affect();
  Database::Tracking(AnalyticsEventDefine::level_item_use,
                     {BoosterSkillFactory::GetNameAnalytic(curBooster), fish.Stage(), AnalyticsValues::Player()});
}

void UIInGameBooster::SetAmount(int value) {
  amount = value;
  amountTxt->SetText(std::to_string(amount));
  iconImg->grey = amount <= 0;
}

}  // namespace game
