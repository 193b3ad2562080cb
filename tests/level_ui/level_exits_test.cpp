#include "data/config/meta/achievement_config.h"
#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level_ui/fill_number.h"
#include "level_ui/panels/ui_pause.h"
#include "level_ui/panels/ui_reborn.h"
#include "level_ui/ui_achievement_popup_notify.h"
#include "level_ui/ui_ingame.h"
#include "lobby/screen/lobby_view.h"
#include "lobby/topbar/topbar.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace testing;

/// The first level, entered from the splash as a player would, with the fish landed and steerable.
class LevelExits : public GameTest {
 protected:
  LevelExits() { EnterFirstLevel(2.5); }

  static GameController& Level() { return *GameController::Ins(); }
  static int Gold() { return UserSaveData::Ins()->currency.GetValueCurrency(CurrencyDefine::GOLD); }
  /// Gold picked up in this attempt; the report doubles it.
  static void PickUp(int gold) { Level().report.AddGoldReport(gold); }
  /// Spends every life of the fish, and waits for the revive to be offered.
  void LoseEveryLife() {
    for (int lives = Level().ExtraLife(); lives > 0; --lives) {
      Level().MainChar()->SetHp(0);
      driver.Wait(5.f);
    }
    Play("until tappable UILose/ReviveGold");
  }
};

TEST_F(LevelExits, EachAttemptPaysItsGoldOnce) {
  const int start = Gold();
  PickUp(5);  // 10
  Play("tap Pause\ntap UiPause/Restart\nwait 4");
  EXPECT_EQ(Gold(), start + 10);
  EXPECT_EQ(*LobbyView::MarkPlayAnimGold, 0) << "a restart pays without the lobby's coins";

  PickUp(3);  // 6
  Play("tap Pause\ntap UiPause/Restart");
  // Leaving while the level still empties: the attempt is paid already.
  Play("tap Pause\ntap UiPause/GiveUp\nuntil scene Lobby");
  EXPECT_EQ(Gold(), start + 16);
}

TEST_F(LevelExits, GivingUpPaysTheAttemptAndLetsTheLobbyCountIt) {
  const int start = Gold();
  PickUp(4);  // 8
  Play("tap Pause\ntap UiPause/GiveUp");
  Scene::Find<UIPause>(true)->GiveUpBtnHandle();  // a second press, before the panel goes
  EXPECT_EQ(Gold(), start + 8) << "a second press books nothing more";
  EXPECT_EQ(*LobbyView::MarkPlayAnimGold, 8);
  Play("until scene Lobby");
}

TEST_F(LevelExits, FishReachTheirAchievementsOnceThroughLossesAndAGiveUp) {
  const std::string name = Level().report.menuReports.front().nameFish.front();
  int claimed = 0;
  bool isDirty = false;
  const auto progress = [&] { return UserSaveData::Ins()->inventory.ProgressFishAchivement(name, claimed, isDirty); };
  const int before = progress();

  Level().report.AddFishReport(Level().report.menuReports.front().levelFish, name);  // counts 2
  const int eaten = Level().report.menuReports.front().fishCount.front();
  ASSERT_GT(eaten, 0);
  Level().uiInGame->ReportAchievements();  // the lose panel
  Level().uiInGame->ReportAchievements();  // and again, on the next loss
  EXPECT_EQ(progress(), before + eaten);

  Level().report.AddFishReport(Level().report.menuReports.front().levelFish, name);
  Play("tap Pause\ntap UiPause/GiveUp\nuntil scene Lobby");
  EXPECT_EQ(progress(), before + 2 * eaten);
}

TEST_F(LevelExits, AchievementToastsTakeTurnsAndGiveTheTotalThatWasReached) {
  // Two fish of this level, each one fish short of its second milestone.
  std::vector<LevelReport::MenuReport*> rows;
  for (auto& row : Level().report.allFishMenu) {
    const AchievementConfigData* achievement = row.achievementData.front();
    if (!achievement || achievement->milestones.size() < 2 || rows.size() == 2) continue;
    row.saveProgress.front() = achievement->milestones[0].score + achievement->milestones[1].score - 1;
    row.saveMilestone.front() = 1;
    rows.push_back(&row);
  }
  ASSERT_EQ(rows.size(), 2u);

  // In one frame.
  for (const auto* row : rows) Level().report.AddFishReport(0, row->nameFish.front());
  const UIAchievementPopupNotify& toast = *Level().uiInGame->achievementPopupNotify;
  for (const auto* row : rows) {
    const AchievementConfigData& achievement = *row->achievementData.front();
    const int total = achievement.milestones[0].score + achievement.milestones[1].score;
    EXPECT_EQ(toast.nameAchieve->GetText(), achievement.NameAchievement());
    EXPECT_EQ(toast.contentTxt->GetText(), FillNumber(achievement.ContentAchievement(), total))
        << "the book asks for " << total << " in all";
    driver.Wait(2 * toast.timeAnimShowHide + toast.lifeTime + 0.1f);
  }
}

TEST_F(LevelExits, OnceAGoldReviveIsPaidTheTopBarOpensNothingOverTheComingBack) {
  UserSaveData::Ins()->currency.AddCurrency(CurrencyDefine::GOLD, 500, false);
  LoseEveryLife();
  const auto shop = playtest::Driver::FindTapPoint("Topbar/MoreGold");
  ASSERT_TRUE(shop) << "the offer shows the bar with its shop button";

  Play("tap UILose/ReviveGold");
  driver.TapAt(*shop);  // within the short wait before the fish comes back
  driver.Wait(3.f);
  EXPECT_FALSE(playtest::Driver::Find("ShopDialog")) << "the level would go on behind it";
  EXPECT_EQ(Gold(), 400);
  EXPECT_TRUE(playtest::Driver::IsTappable("Pause"));
}

TEST_F(LevelExits, TheRevivePriceTakesItsColourFromTheBalanceWhileTheOfferWaits) {
  LoseEveryLife();
  const UIReborn& panel = *Scene::Find<UIReborn>(true);
  const ui::Text& price = *panel.rebirthCostTxt;
  const int cost = Database::globalConfig()->rebirthCost;
  UserCurrency& currency = UserSaveData::Ins()->currency;
  ASSERT_LT(Gold(), cost);
  EXPECT_EQ(price.GetColor(), panel.disableRebirthCostColor);

  // As the treasure of the shop that the bar opens pays, and as a booster bought there spends.
  currency.AddCurrency(CurrencyDefine::GOLD, cost - Gold(), /*isRunAnim=*/true);
  EXPECT_EQ(price.GetColor(), panel.enableRebirthCostColor) << "the balance covers it";
  currency.AddCurrency(CurrencyDefine::GOLD, -1, /*isRunAnim=*/false);
  EXPECT_EQ(price.GetColor(), panel.disableRebirthCostColor) << "one coin short";
}

/// The opacity that an object is drawn with: those of the fades that it lies under, its own included.
float DrawnAlpha(const Object& object) {
  float alpha = 1.f;
  for (const Object* each = &object; each; each = each->Parent().Get()) {
    if (const auto group = each->Get<ui::CanvasGroup>(); group && group->IsLive()) alpha *= group->Alpha();
  }
  return alpha;
}

TEST_F(LevelExits, TheGoldCounterOverTheLosePanelFadesOutWithItFrameByFrame) {
  UserSaveData::Ins()->currency.AddCurrency(CurrencyDefine::GOLD, 500, false);
  LoseEveryLife();
  const Ref<Object> panel = playtest::Driver::Find("UILose")->object;
  const auto counter = playtest::Driver::Find("Topbar/Gold");
  ASSERT_TRUE(counter) << "the offer shows the gold to pay with";

  Play("tap UILose/ReviveGold");
  int fadingFrames = 0;
  for (int frame = 0; frame < 120 && panel->IsActiveInScene(); ++frame) {
    const float faded = DrawnAlpha(*panel);
    if (faded < 1.f) ++fadingFrames;
    EXPECT_FLOAT_EQ(DrawnAlpha(*counter->object), faded) << "frame " << frame;
    driver.Frame();
  }
  EXPECT_GT(fadingFrames, 5);
  EXPECT_FALSE(panel->IsActiveInScene());
  EXPECT_FALSE(playtest::Driver::Find("Topbar/Gold")) << "it goes with the panel";
  EXPECT_FLOAT_EQ(Topbar::Ins()->canvasGroup->Alpha(), 1.f) << "the lobby shows it next, and whole";
}

}  // namespace
}  // namespace game
