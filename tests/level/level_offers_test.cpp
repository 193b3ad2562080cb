/*
 * Checks which offer a player on a losing streak meets before a level, and what head start comes
 * out of it. The fixture sets the rules and the saved streak so that both offers could apply; a
 * test then asks through Check, looks for the dialog that opened, and closes it or reports a
 * watched video. The answer arrives by callback, at once when there is nothing to offer, or else
 * after the dialog is done.
 */
#include "level/offers/level_offers.h"
#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/view/dialog_manager.h"
#include "meta/offers/level_start_offer.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace testing;
using UIViewId::Dialogs;

/// The offers before play, with the streak rules of the tests' own.
class LevelOffersTest : public GameTest {
 protected:
  LevelOffersTest() {
    driver.SkipFirstScene();
    offers = Object::Create("Offers").Add<LevelOffers>();
    RemoteAdConfig& rules = Database::Ins()->remoteAdConfig;
    rules.adBestReplay = {.status = true, .loseStreak = 2, .maxAdDisplay = 1};
    rules.adDoubleExp = {.status = true, .levelActive = 1, .loseStreak = 1};
    UserAds& ads = UserSaveData::Ins()->ads;
    ads.loseStreak = 2;
    ads.loseStreakBestLv = 1;
    ads.loseStreakBestExp = 7.5f;
    UserSaveData::Ins()->curLevel = 3;
  }

  /// Asks, and answers what the offers said; nothing while a dialog waits.
  std::optional<HeadStart> Check() {
    // An answer left from an earlier call would pass for a new one, so it is cleared first; an
    // empty result then means that the offers are still waiting for the player.
    answer.reset();
    offers->CheckLoseStreak({}, {offers, [this](HeadStart headStart) { answer = headStart; }});
    driver.Wait(1.f);
    return answer;
  }
  static Ref<View> Open(Dialogs dialog) {
    // A dialog can be found and yet be hidden, so an inactive one counts as not open.
    const auto view = DialogManager::Ins()->Find(dialog);
    return view && view->GetObject().IsActiveInScene() ? view : nullptr;
  }

  Ref<LevelOffers> offers;
  std::optional<HeadStart> answer;
};

TEST_F(LevelOffersTest, TheFoodSaverIsOfferedOncePerStreakAndDeclinedStartsPlain) {
  EXPECT_EQ(Check(), std::nullopt);
  ASSERT_TRUE(Open(Dialogs::LoseStreakDialog));
  // The offer is counted when it is shown, before the player has chosen; with maxAdDisplay at 1
  // this uses it up.
  EXPECT_EQ(UserSaveData::Ins()->ads.loseStreakAdsCount, 1);
  Open(Dialogs::LoseStreakDialog)->Hide();
  driver.Wait(1.f);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->levels, 0);
  EXPECT_EQ(answer->exp, 0.f);

  // Its count is used up, and a streak that has grown gets no double experience either.
  const auto next = Check();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->levels, 0);
  EXPECT_FALSE(Open(Dialogs::AdsDoubleExpDialog));
}

TEST_F(LevelOffersTest, AWatchedFoodSaverStartsFromTheBestAttempt) {
  Check();
  const auto dialog = Open(Dialogs::LoseStreakDialog).As<LoseStreakDialog>();
  ASSERT_TRUE(dialog);
  // The callback is taken out of the dialog before it runs, so the dialog no longer holds it and
  // cannot answer a second time. The answer is there on return, with no frame in between.
  std::exchange(dialog->onAction, {})(true);  // as the dialog reports a watched video
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->levels, 1);
  EXPECT_EQ(answer->exp, 7.5f);
}

TEST_F(LevelOffersTest, DoubleExperienceIsOfferedOnlyWhileItsRuleIsOn) {
  UserAds& ads = UserSaveData::Ins()->ads;
  // With no stage and no experience to give back, the food saver is passed over although the
  // streak of 2 meets its rule, and double experience gets its turn.
  ads.loseStreakBestLv = 0;
  ads.loseStreakBestExp = 0.f;
  EXPECT_EQ(Check(), std::nullopt);
  ASSERT_TRUE(Open(Dialogs::AdsDoubleExpDialog));
  Open(Dialogs::AdsDoubleExpDialog)->Hide();
  driver.Wait(1.f);
  ASSERT_TRUE(answer);

  Database::Ins()->remoteAdConfig.adDoubleExp.status = false;
  // This asks whether an answer came at all, not what it holds: with the rule off, no dialog holds
  // it back.
  EXPECT_TRUE(Check());
  EXPECT_FALSE(Open(Dialogs::AdsDoubleExpDialog));
}

}  // namespace
}  // namespace game
