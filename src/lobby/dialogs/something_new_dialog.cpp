/*
 * Collects entries in the static lstData, which needs no open dialog, and turns each into a pooled
 * item when the dialog is shown. A tap sends the items flying to the fish book or the inventory,
 * and AnimDoneHandle counts the finished flights until the last one hides the dialog. Hiding
 * empties the queue, so the next showing starts with new entries.
 */
#include "lobby/dialogs/something_new_dialog.h"

#include "data/database.h"
#include "engine/core/enum_name.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "foundation/pool/pool_system.h"
#include "lobby/dialogs/something_new_item.h"
#include "lobby/features/feature_marks.h"
#include "lobby/screen/lobby_view.h"
#include "lobby/topbar/topbar.h"
#include "population/boosters/booster_skill_factory.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.3f;

void AddPage(const FishBookConfig& book, std::string_view name, std::string nameAnalytic) {
  if (const FishBookConfigData* page = book.FindFishBook(name)) {
    // Creatures come through here too, so they count as fish: they start the fish book's mark and
    // fly to its button.
    SomethingNewDialog::AddNewData(page->fish->avatarSpr, page->BG(), page->NameDisplay(), std::move(nameAnalytic),
                                   true);
  }
}

}  // namespace

void SomethingNewDialog::AddNewData(std::string icon, std::string bg, std::string name, std::string nameAnalytics,
                                    bool isFish) {
  lstData->push_back({std::move(icon), std::move(bg), std::move(name), isFish, std::move(nameAnalytics)});
  FeatureMarks::Start(isFish ? FeatureMarks::FishBook() : FeatureMarks::Inventory());
}

void SomethingNewDialog::AddNewFishData(std::string_view name, std::string nameAnalytic) {
  AddPage(Database::Ins()->enemyBook, name, std::move(nameAnalytic));
}

void SomethingNewDialog::AddNewCreatureData(std::string_view name, std::string nameAnalytic) {
  AddPage(Database::Ins()->creatureBook, name, std::move(nameAnalytic));
}

void SomethingNewDialog::AddNewBoosterData(const BoosterProductConfigData* configData) {
  if (!configData) return;
  AddNewData(configData->avatarSprite, {}, configData->NameDisplay(),
             BoosterSkillFactory::GetNameAnalytic(configData->boostDefine), false);
}

void SomethingNewDialog::AddNewBoosterData(std::string_view name) {
  // A name that is no BoosterDefine stops here, and a null product is dropped by the other
  // overload.
  if (const auto define = engine::EnumFromName<BoosterDefine>(name)) {
    AddNewBoosterData(Database::boosterProductConfig()->GetBooster(*define));
  }
}

void SomethingNewDialog::OnShow() {
  Topbar::SendBehind(*this);
  countAnimDone = 0;
  if (tapToContinueBtn) tapToContinueBtn->SetEnabled(true);
  canvasGroup->SetAlpha(1.f);
  totalItems.clear();

  std::string names;
  for (const SomethingNewData& entry : *lstData) {
    // Tested before the item is pushed, so only the first entry goes without a comma: entries a
    // and b give "a,b".
    if (!totalItems.empty()) names += ",";
    names += entry.nameAnalytics;
    const auto item = PoolSystem::RequireObject<SomethingNewItem>(itemSample);
    item->GetObject().SetParent(itemParent, false);
    item->SetUp(entry);
    totalItems.push_back(item);
  }
  amountItem = static_cast<int>(totalItems.size());
  Database::Tracking(AnalyticsEventDefine::something_new,
                     {names, *IsResult ? "win" : "lose", AnalyticsValues::Player()});
}

void SomethingNewDialog::TapToContinueBtnHandle() {
  SendItemsTo(*LobbyView::Instance->fishBookPoint, *LobbyView::Instance->inventoryPoint);
}

// Needs at least one item, because only a finished flight leads to Hide. CanOpen refuses an empty
// queue for the opener.
void SomethingNewDialog::SendItemsTo(const Object& fishBook, const Object& inventory) {
  // A second tap would start the flights again, and the extra completions could bring the count to
  // amountItem too early.
  if (tapToContinueBtn) tapToContinueBtn->SetEnabled(false);
  Tween::Fade(canvasGroup, 0.f, kFadeSeconds).RealTime();
  for (const auto& item : totalItems) {
    item->RunAnim(0.f, (item->isFish ? fishBook : inventory).Position2D(),
                  {this, &SomethingNewDialog::Anim1ItemMoveDone}, {this, &SomethingNewDialog::AnimDoneHandle});
  }
}

void SomethingNewDialog::AnimDoneHandle() {
  ++countAnimDone;
  on1AnimDone();
  // With three items the first two calls return here, and the third completes and hides the
  // dialog.
  if (countAnimDone < amountItem) return;
  onAnimComplete();
  Hide();
}

void SomethingNewDialog::OnHide() {
  Topbar::BringToFront(*this);
  // Left filled, the queue would keep CanOpen true and announce the same entries again.
  lstData->clear();
  for (const auto& item : totalItems) item->GetObject().SetActive(false);
  totalItems.clear();
  View::OnHide();
}

}  // namespace game
