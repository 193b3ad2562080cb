/*
 * Opens the profile dialog through DialogManager, calls its handlers directly instead of tapping,
 * and reads the outcome from the save, the league table, the dialog's own texts or the recorded
 * analytics. Values that the dialog should pick up on opening, such as the language index or the
 * fish counts, are put into the save before Show. After Show the driver waits before a test
 * touches the dialog.
 */
#include <limits>
#include <string>

#include "data/data_test.h"
#include "data/save/leaderboard_save_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "foundation/view/dialog_manager.h"
#include "foundation/widgets/dynamic_text_box.h"
#include "meta/profile/user_profile_dialog.h"
#include "meta/settings/setting_dialog.h"

namespace game {
namespace {

using namespace testing;
using Profile = DataTest;

// The player's row has to be found by its isMainUser flag, not by the saved rank. Ranks count from
// 1 and rows from 0: with the player at index 4, other is 0 and the rank becomes 1, so a lookup by
// rank would rename the opponent.
TEST_F(Profile, ANameIsKeptOnlyWhenItIsValidAndReachesThePlayersOwnRow) {
  LeaderboardSaveData& league = *LeaderboardSaveData::Ins();
  // A stale rank: the row it names is an opponent's.
  auto own = std::ranges::find_if(league.leaderboardData, &LeaderboardAnimScrollerData::isMainUser);
  // Stops the test here if no row is the player's, since ownIndex would then lie past the end of
  // the table.
  ASSERT_NE(own, league.leaderboardData.end());
  const std::size_t ownIndex = static_cast<std::size_t>(own - league.leaderboardData.begin());
  const std::size_t other = ownIndex == 0 ? 1 : 0;
  // A copy, so that a rename of that row still shows in the last comparison.
  const std::string opponent = league.leaderboardData[other].userName;
  league.userLeagueData.rank = static_cast<int>(other) + 1;

  const Ref<View> view = DialogManager::Ins()->Show(UIViewId::Dialogs::UserProfileDialog);
  driver.Wait(1);
  auto& dialog = static_cast<UserProfileDialog&>(*view);
  // The rows run in order on one dialog, and a refused entry must leave the name from the row
  // before. The third is 16 characters, one over the limit of 15; the next two hold a space and a
  // hyphen. The final valid name shows that refusals do not block a later change.
  for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{{"Nemo_2", "Nemo_2"},
                                                                                    {"", "Nemo_2"},
                                                                                    {"sixteen_letters_", "Nemo_2"},
                                                                                    {"with space", "Nemo_2"},
                                                                                    {"a-b", "Nemo_2"},
                                                                                    {"Dory", "Dory"}}) {
    dialog.userNameTxt->SetText(typed);
    dialog.SaveUserName();
    EXPECT_EQ(Save().userInfo.userName, kept) << typed;
    // The field itself goes back to the kept name, so a refused entry does not stay on screen.
    EXPECT_EQ(dialog.userNameTxt->GetText(), kept) << typed;
  }
  EXPECT_EQ(league.leaderboardData[ownIndex].userName, "Dory");
  EXPECT_EQ(league.userLeagueData.userName, "Dory");
  EXPECT_EQ(league.leaderboardData[other].userName, opponent);
}

/// A language chosen while a rejected name's message is still up: the message is rewritten in it, like the rest.
TEST_F(Profile, ANameMessageShownAsTheLanguageChangesFollowsTheLanguage) {
  const Ref<View> view = DialogManager::Ins()->Show(UIViewId::Dialogs::UserProfileDialog);
  driver.Wait(1);
  auto& dialog = static_cast<UserProfileDialog&>(*view);
  const auto message = [&dialog] { return dialog.validateUserName->contentTxt->GetText(); };
  for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{
           {"with space", "Nur Buchstaben, Ziffern und _."}, {"", "Namen haben 1 bis 15 Zeichen."}}) {
    dialog.userNameTxt->SetText(typed);
    dialog.SaveUserName();
    ASSERT_TRUE(dialog.validateUserName->GetObject().IsActive()) << typed;
    dialog.ShowLanguageDialog();
    dialog.languageGroup->LocaleSelected(2);
    EXPECT_EQ(message(), shown) << typed;
    // Going back to language 0 proves a second rewrite and gives the next row the same starting
    // language.
    dialog.languageGroup->LocaleSelected(0);
    EXPECT_NE(message(), shown) << typed;
    dialog.HideLanguageDialog();
    driver.Wait(1.5);
  }
}

TEST_F(Profile, StagesAndLanguageAreWrittenAsAnalyticsAndTheScreenExpect) {
  // The argument is the level being played, so the last one cleared is one less: 5 gives "Level
  // 4", and 1 gives a dash because nothing is cleared yet.
  EXPECT_EQ(UserProfileDialog::StageClearedText("Level", 1), "-");
  EXPECT_EQ(UserProfileDialog::StageClearedText("Level", 5), "Level 4");
  EXPECT_EQ(UserProfileDialog::LanguageAnalyticsName(99), "error");

  Save().userInfo.idxLanguage = 99;
  const Ref<View> view = DialogManager::Ins()->Show(UIViewId::Dialogs::UserProfileDialog);
  driver.Wait(1);
  view->Hide();
  driver.Wait(1);
  // Sent gives the sendings themselves here, so ElementsAre with one matcher also requires that
  // closing reports exactly once.
  EXPECT_THAT(Sent("profile_close"), ElementsAre(HasSubstr("language:error")));
}

// Each fish's count stops at the end of its range, and so does their sum.
TEST_F(Profile, TheFishEatenStopAtTheLargestCountRatherThanWrapRound) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // With a 32-bit int, the sum wrapped round would show 5 (twice the maximum is -2, plus 7). The
  // small third count also checks that adding to a sum already at its limit leaves it there.
  Save().inventory.fishAchievements = {{.nameFish = "sardine", .progess = kMost},
                                       {.nameFish = "goby", .progess = kMost},
                                       {.nameFish = "anthias", .progess = 7}};
  const Ref<View> view = DialogManager::Ins()->Show(UIViewId::Dialogs::UserProfileDialog);
  driver.Wait(1);
  EXPECT_EQ(static_cast<UserProfileDialog&>(*view).fishEatenTxt->GetText(), std::to_string(kMost));
}

TEST_F(Profile, TheLanguageListShadesWhatHangsOverTheDialogsRimToo) {
  const Ref<View> view = DialogManager::Ins()->Show(UIViewId::Dialogs::UserProfileDialog);
  driver.Wait(1);
  static_cast<UserProfileDialog&>(*view).ShowLanguageDialog();
  driver.Frame();
  const Rect shade = ui::RectOf(*view->GetObject().FindChild("LanguagePanel")->FindChild("Shade")).ScreenRect();
  for (const std::string_view part : {"Ribbon", "Close"}) {
    const Rect rect = ui::RectOf(*view->GetObject().FindChild(part)).ScreenRect();
    // Two opposite corners are enough, because a rectangle that contains both contains everything
    // between them.
    EXPECT_TRUE(shade.Contains(rect.min) && shade.Contains(rect.max)) << part;
  }
}

}  // namespace
}  // namespace game
