/*
 * Fills one result card from a report entry and keeps the count and the maximum, so SetUp has to
 * run before UpdateAmountTimeMode can write them as a fraction.
 */
#include "level_ui/panels/report_object.h"

#include <algorithm>

#include "lobby/widgets/collect_gold_anim.h"

namespace game {
namespace {

constexpr int kCoins = 5;

}  // namespace

bool ReportObject::IsStarfish(const LevelReport::MenuReport& entry) {
  // An entry is the starfish if that name is among its names; an entry without names is not.
  return std::ranges::find(entry.nameFish, LevelReport::kStarfish) != entry.nameFish.end();
}

void ReportObject::SetUp(const LevelReport::MenuReport& entry) {
  avatarImg->SetSprite(IsStarfish(entry) ? starfishSprite : engine::Sprite::Load(entry.avatarSpr));
  reportCount = entry.count;
  total = entry.maxInScene;
  amountTxt->SetText(std::to_string(reportCount));
}

void ReportObject::UpdateAmountTimeMode() { amountTxt->SetText(fmt::format("{0}/{1}", reportCount, total)); }

void ReportObject::ActivePerfect(bool isPerfect) {
  if (perfectObj) perfectObj->SetActive(isPerfect);
}

void ReportObject::PlayAnim(Callback<> on1GoldDone) {
  anim->GetObject().SetActive(true);
  anim->GetObject().SetPosition(GetObject().Position2D());
  // Dropping the earlier handler first keeps a repeated call from running two callbacks for each
  // coin.
  anim->on1GoldMoveDone.Remove(this);
  anim->on1GoldMoveDone.Add(this, std::move(on1GoldDone));
  anim->Active(kCoins, /*goldInc=*/1, destinationPoint->Position2D(), /*startValue=*/0, /*counter=*/{});
}

}  // namespace game
