/*
 * Drives the lobby screen from its show and hide callbacks and its buttons. OnShow brings flags,
 * texts, badges and dots up to date; once the show animation ends, the top bar is enabled and the
 * pop-up chain begins. Play puts EmptyView up, loads the level's map into the shared dataGame and
 * opens the loading dialog. A start that fails on the way goes through GiveUpStart, which asks
 * LobbyController for the lobby again.
 */
#include "lobby/screen/lobby_view.h"

#include <charconv>
#include <optional>

#include "data/database.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "foundation/ext/addressable_ext.h"
#include "foundation/view/dialog_manager.h"
#include "foundation/view/view_manager.h"
#include "level/game_event.h"
#include "lobby/features/feature_marks.h"
#include "lobby/loading/loading_dialog.h"
#include "lobby/lobby_controller.h"
#include "lobby/topbar/topbar.h"
#include "lobby/track.h"
#include "meta/daily_reward/daily_reward_dialog.h"
#include "meta/widgets/notify_item.h"

namespace game {
namespace {

using UIViewId::Dialogs;

constexpr int kShopTab = 0;
constexpr int kShopSource = 2;  // analytics: the lobby's own button

std::optional<LoadingStateDefine> LoadingStateOf(GameMode mode) {
  switch (mode) {
    case GameMode::Normal: return LoadingStateDefine::Enter_Game;
    case GameMode::Time:
    case GameMode::TimeAttack: return LoadingStateDefine::Enter_Game_Time_Mode;
  }
  // Reached by a mode that no case names, such as a bad number in a level's data. StartGame then
  // gives up instead of opening a wrong loading screen.
  return std::nullopt;
}

/// A whole number, as a tester may type it: spaces around it and a plus sign are allowed.
std::optional<int> ParseInt(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n";
  const auto first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return std::nullopt;
  // A character other than a space is known to exist here, so the search from the end cannot fail.
  // " +12 " becomes "+12", and the next line leaves "12".
  text = text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
  // std::from_chars takes a minus sign but no plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  int number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // Parsing has to use up the whole text: "12a" stops at the "a" and gives nothing. A number too
  // large for an int gives nothing either, through the error code.
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

void GiveUpStart(std::string_view reason) {
  Log::Error("Level {} cannot start: {}", UserSaveData::Ins()->curLevel, reason);
  // The lobby was put away when the start began, so it has to be brought back. Once the controller
  // is gone there is no lobby scene to return to.
  if (*LobbyController::Ins) LobbyController::Ins->LoadLobbyView();
}

}  // namespace

void LobbyView::OnCreate() {
  View::OnCreate();
  if (testGroup) testGroup->SetActive(Database::Ins()->testerConfig.IsTester());
  Topbar::StarfishAnimStartPosition(playBtnTrans->Position2D());
  GameEvent::OnUpdateLocalize->Add(this, &LobbyView::MarkLocalizeString);
}

void LobbyView::OnShow() {
  View::OnShow();
  // Comes before ShowHandle, because an override may start the pop-up chain there, and ShowLeague
  // reads a flag that is set here.
  UpdateLeagueFlags();
  ShowHandle();
  Refresh();
}

void LobbyView::ShowHandle() {
  Instance = this;
  // Reads and clears the mark in one step. It starts out true, so the first show writes the texts.
  if (std::exchange(markUpdateLocalize, false)) UpdateLocalizeString();
}

void LobbyView::OnAnimShowFinish() {
  View::OnAnimShowFinish();
  Topbar::SetEnable(true);
  AnimShowFinishHandle();
}

void LobbyView::AnimShowFinishHandle() {
  Topbar::Ins()->ShowAndSetUpProgressLevel();
  ShowNewCharacter();
}

void LobbyView::OnHide() {
  View::OnHide();
  // The bar goes only when the lobby has gone: a thumb on its shop or map in the frame of Play would otherwise open
  // that dialog over the level.
  Topbar::PutOutOfUse();
  HideHandle();
}

void LobbyView::OnAnimHideFinish() {
  Topbar::SetEnable(false);
  Topbar::Ins()->HideProgressLevel();
  View::OnAnimHideFinish();
}

void LobbyView::Refresh() {
  if (hardLevelObj) ShowLevelBadge();
  UpdateLocalizeString();
  UpdateNotify();
  UpdateFeatureStatus();
}

// Switches exactly one of the three badges on. A mode other than Normal wins over isHardMode, so a
// hard timed level shows the challenge badge; a level without a record shows the normal one.
void LobbyView::ShowLevelBadge() {
  const LevelConfigData* level = Database::Ins()->GetCurrentLevelData();
  const bool isChallenge = level && level->gameMode != GameMode::Normal;
  const bool isHard = level && level->isHardMode && !isChallenge;
  normalLevelObj->SetActive(!isChallenge && !isHard);
  hardLevelObj->SetActive(isHard);
  challengeLevelObj->SetActive(isChallenge);
}

// With the word "Level", curLevel 12 and the kind "Hard", the plain text reads "Level 12" and the
// hard caption "Level 12 - Hard". The number is curLevel, which goes on rising when curConfig
// wraps round.
void LobbyView::UpdateLocalizeString() {
  const std::string word = levelLocalize.Content();
  const int level = UserSaveData::Ins()->curLevel;
  levelTxt->SetText(fmt::format("{0} {1}", word, level));
  const auto captionWith = [&](const LocalizeObject& kind) {
    return fmt::format("{0} {1} - {2}", word, level, kind.Content());
  };
  if (levelHardTxt) levelHardTxt->SetText(captionWith(hardLocalize));
  if (levelChallengeTxt) levelChallengeTxt->SetText(captionWith(challengeLocalize));
}

void LobbyView::MarkLocalizeString() {
  // The mark stays set after the update below, so the next ShowHandle writes the texts once more.
  markUpdateLocalize = true;
  UpdateLocalizeString();
}

void LobbyView::UpdateNotify() {
  const UserSaveData& save = *UserSaveData::Ins();
  const UserInventory& inventory = save.inventory;
  fishbookNotify->Active(inventory.AchievementsIsDirty() || inventory.FishBookIsDirty() ||
                         inventory.CreatureBookIsDirty());
  dailyRewardNotify->Active(save.userDailyReward.DailyRewardIsDirty());
}

void LobbyView::UpdateFeatureStatus() {
  fishBookGroup->SetActive(FeatureMarks::IsComplete(FeatureMarks::FishBook()));
  inventoryGroup->SetActive(FeatureMarks::IsComplete(FeatureMarks::Inventory()));
  dailyRewardGroup->SetActive(FeatureMarks::IsComplete(FeatureMarks::DailyReward()));
}

void LobbyView::StartGameBtnHandle() { engine::Routines::Start(this, StartGame()); }

Routine LobbyView::StartGame() {
  // The lobby leaves before anything is checked or loaded, which takes the play button away during
  // the wait below. From here on an exit without GiveUpStart or the loading dialog would leave the
  // player on an empty screen.
  ViewManager::Ins()->Show(UIViewId::Views::EmptyView);

  const LevelConfigData* level = Database::levelConfig()->FindCurrent();
  if (!level || !level->mainCharacter.character) co_return GiveUpStart("it has no record or no fish");
  const MapConfigData* map = Database::mapConfig()->GetMap(level->mapConfig);
  if (!map) co_return GiveUpStart("its map is unknown");
  const auto state = LoadingStateOf(level->gameMode);
  if (!state) co_return GiveUpStart("its game mode is unknown");

  // The previous map is released only when a different one is needed; records are compared by
  // address. Replaying a level on the same map keeps its asset.
  if (curMapConfigData && curMapConfigData != map) AddressableExt::ReleaseAsset(curMapConfigData->mapConfigAR);
  // Stored before the wait, so a map whose load fails is still released when another one follows.
  curMapConfigData = map;
  dataGame->mapConfig = co_await AddressableExt::LoadAsync(map->mapConfigAR);
  if (!dataGame->mapConfig) co_return GiveUpStart("its map failed to load");

  LoadingDialog::Open(*state, level->mainCharacter.character->nameFish);
}

void LobbyView::SettingBtnHandle() {
  DialogManager::Ins()->Show(Dialogs::SettingDialog);
  TrackPlayer(AnalyticsEventDefine::settings_open);
}

void LobbyView::ShopBtnHandle() {
  DialogManager::Ins()->Show(Dialogs::ShopDialog, {kShopTab});
  Database::Tracking(AnalyticsEventDefine::shop_open, {kShopSource, AnalyticsValues::Player()});
}

void LobbyView::FishStoreBtnHandle() {
  DialogManager::Ins()->Show(Dialogs::FishStoreDialog);
  TrackPlayer(AnalyticsEventDefine::fishbook_open);
}

void LobbyView::AreaBtnHandle() {
  DialogManager::Ins()->Show(Dialogs::AreaDialog);
  TrackPlayer(AnalyticsEventDefine::inventory_open);
}

void LobbyView::ShowProfileBtnHandle() { DialogManager::Ins()->Show(Dialogs::UserProfileDialog); }

void LobbyView::ShowLeaderboardBtnHandle() { DialogManager::Ins()->Show(Dialogs::LeaderboardDialog); }

void LobbyView::ShowDailyGiftBtnHandle() {
  // Set before the dialog opens, since the value left by an automatic opening in ShowDailyReward
  // would otherwise still stand.
  DailyRewardDialog::sourceOpen = DailyRewardDialog::kOpenedByButton;
  DialogManager::Ins()->Show(Dialogs::DailyRewardDialog);
}

void LobbyView::SetTestField() {
  if (!Database::Ins()->testerConfig.IsTester()) return;
  const auto level = ParseInt(testGroupField->GetText());
  const int maxLevel = Database::levelConfig()->MaxLevel();
  // The check on maxLevel also keeps the remainder below from dividing by zero.
  if (!level || *level < 1 || maxLevel < 1) return;

  UserSaveData::Ins()->curLevel = *level;
  // curLevel keeps the typed number, while curConfig wraps into the existing records. With 100
  // levels, 250 gives 249 % 100 + 1 = 50, and 100 stays 100.
  UserSaveData::Ins()->curConfig = (*level - 1) % maxLevel + 1;
  Refresh();
}

}  // namespace game
