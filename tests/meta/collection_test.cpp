/*
 * Drives the fish book dialog through its two pages: the gold for a newly discovered fish, and the
 * achievement milestones filled by a fish count. Each test writes the save, and for milestones the
 * shared achievement config too, before OpenBook, then compares what the page shows and pays.
 */
#include "data/data_test.h"
#include "engine/ui/slider.h"
#include "foundation/view/dialog_manager.h"
#include "meta/achievements/achievement_enhance_scroller.h"
#include "meta/book/detail_fish.h"

namespace game {
namespace {

using namespace testing;
using playtest::Driver;

class Collection : public DataTest {
 protected:
  Ref<View> OpenBook() {
    const Ref<View> dialog = DialogManager::Ins()->Show(UIViewId::Dialogs::FishStoreDialog);
    driver.Wait(1);
    return dialog;
  }
  static int Gold() { return Save().currency.GetValueCurrency(CurrencyDefine::GOLD); }
  /// The card of that fish among the rows in sight.
  static Ref<AchivementFishItem> Card(const std::string& fish) {
    // The achievements page must be open, as the result of Find is used unchecked. A fish whose
    // row is not in sight gives null, so callers assert on the card.
    for (const auto& card : Driver::Find("AchievementsPage/CardList")->object->GetAllInChildren<AchivementFishItem>()) {
      if (card->NameFish() == fish) return card;
    }
    return nullptr;
  }
};

TEST_F(Collection, ADiscoveredPageComesFirstAndPaysItsGoldOnce) {
  // The last page of the book is discovered, so finding it on show proves that it was moved to the
  // front.
  const FishBookConfigData& page = Database::Ins()->enemyBook.data.back();
  Save().inventory.OpenFishBook(page.NameFish(), false);
  const Ref<View> dialog = OpenBook();
  const Ref<DetailFish> detail = dialog->GetObject().GetInChildren<DetailFish>();
  EXPECT_EQ(detail->CurNameFish(), page.NameFish());

  driver.Tap("FishPage/Detail/Claim");
  // Calls the claim directly after the tap has already paid; neither gold nor events may double.
  detail->ClaimReward();
  EXPECT_EQ(Gold(), page.firstReward);
  EXPECT_FALSE(Save().inventory.FishBookIsDirty());
  EXPECT_THAT(Sent("fishbook_claim"), SizeIs(1));
  EXPECT_THAT(Sent("gold_earn"), ElementsAre(HasSubstr(R"("source":"new_fish")")));
}

TEST_F(Collection, MilestonesFillTheirBarsAndOnlyTheNextOneIsClaimable) {
  AchievementConfigData& achievement = Database::achievementConfig()->data.front();
  achievement.milestones = {{.score = 10, .reward = 5}, {.score = 20, .reward = 7}, {.score = 30, .reward = 9}};
  Save().inventory.UpdateFishAchivement(achievement.NameFish(), 35);
  OpenBook();
  driver.Tap("FishStoreDialog/Achievements");
  driver.Wait(0.5f);

  const Ref<AchivementFishItem> card = Card(achievement.NameFish());
  ASSERT_TRUE(card);
  const auto bar = [&](std::size_t k) { return card->milestoneUI[k].slider->Value(); };
  const auto offers = [&](std::size_t k) { return card->milestoneUI[k].btnClaimObj->IsActive(); };
  // The 35 fish fill the milestones in turn: 10 for the first, 20 for the second, and the 5 left
  // give 5/30 of the third.
  EXPECT_THAT(std::tuple(bar(0), bar(1), bar(2)), FieldsAre(1.f, 1.f, FloatEq(5.f / 30)));
  // The second is full as well, but it is not offered until the first has been claimed.
  EXPECT_THAT(std::tuple(offers(0), offers(1), offers(2)), FieldsAre(true, false, false));

  card->milestoneUI[0].claimMilestoneBtn->onClick();
  EXPECT_THAT(std::tuple(offers(0), offers(1), offers(2)), FieldsAre(false, true, false));
  // A repeated click on the claimed milestone must leave the gold at 5.
  card->milestoneUI[0].claimMilestoneBtn->onClick();
  EXPECT_EQ(Gold(), 5);
  EXPECT_THAT(Sent("fishbook_achievement"),
              ElementsAre(HasSubstr(fmt::format("{} : 1", achievement.fish->nameAnalytic))));
}

TEST_F(Collection, AMilestoneOfNoFishGivesAnEmptyBar) {
  AchievementConfigData& achievement = Database::achievementConfig()->data.front();
  achievement.milestones = {{.score = 0, .reward = 5}, {.score = 10, .reward = 5}, {.score = 0, .reward = 5}};
  Save().inventory.UpdateFishAchivement(achievement.NameFish(), 12);
  OpenBook();
  driver.Tap("FishStoreDialog/Achievements");
  driver.Wait(0.5f);
  const Ref<AchivementFishItem> card = Card(achievement.NameFish());
  ASSERT_TRUE(card);
  EXPECT_EQ(card->milestoneUI[0].slider->Value(), 0.f);
  EXPECT_FALSE(card->milestoneUI[0].btnClaimObj->IsActive());
  // Of 12 fish the second milestone uses 10, which leaves 2 for a target of 0. The bar must read 0
  // there, not the result of a division by zero.
  EXPECT_EQ(card->milestoneUI[2].slider->Value(), 0.f);
  EXPECT_EQ(card->milestoneUI[0].milestoneTxt->GetText(), "0");
}

}  // namespace
}  // namespace game
