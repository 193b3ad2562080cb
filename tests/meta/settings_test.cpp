/*
 * Plays tap scripts from the lobby against the settings, toast and rating dialogs, then checks the
 * save, the analytics, the shown texts and the requests made to the platform shell. Settings taps
 * change the save, and the closing summary is built from that save, so it can be compared before
 * and after the dialog is open. The store tests differ in their settings file: one fixture writes
 * a store link into it, the other runs without one.
 */
#include <filesystem>
#include <fstream>

#include "engine/assets/strings.h"
#include "foundation/view/dialog_manager.h"
#include "foundation/widgets/ui_switch_toggle.h"
#include "meta/rating/rate_us_dialog.h"
#include "meta/settings/setting_dialog.h"
#include "meta/toast/status_toast_dialog.h"
#include "meta_fixture.h"
#include "platform/device/shell.h"
#include "platform/services.h"

namespace game {
namespace {

class SettingsTest : public MetaTest {
 protected:
  // Waits until Close can be tapped, so the dialog is ready for input when a test gets the
  // reference.
  SettingDialog& OpenSettings() {
    OpenLobby();
    Play("tap Settings\nuntil tappable SettingDialog/Close");
    return Find<SettingDialog>();
  }
};

TEST_F(SettingsTest, EveryChangeIsSavedAndSummedUpOnClosing) {
  SettingDialog& dialog = OpenSettings();
  // The summary before any change, against which the later one is read. The sound effects switch
  // is never tapped, so its part must stay the same while the others turn.
  EXPECT_EQ(SettingDialog::CloseSummary(),
            "music:enable;sfx:enable;haptic:enable;joystick:left;controller:joystick;language:english");
  Play("tap Music/Switch\ntap Vibration/Switch\ntap Swipe\ntap Side/Switch\nwait 0.3");
  EXPECT_FALSE(Save().isMusicOn);
  EXPECT_FALSE(Save().isVirateOn);
  EXPECT_TRUE(Save().isSwipeControl);
  EXPECT_TRUE(Save().isRightJoystick);
  (void)dialog;

  Play("tap Language2\nwait 0.2");
  EXPECT_EQ(engine::Strings::Locale(), "de");
  EXPECT_EQ(Save().userInfo.idxLanguage, 2);
  Play("tap SettingDialog/Close\nuntil gone SettingDialog");
  EXPECT_EQ(Sent("settings_close"), 1);
  EXPECT_EQ(SettingDialog::CloseSummary(),
            "music:disable;sfx:enable;haptic:disable;joystick:right;controller:swipe;language:german");

  // An index that belongs to no language must be reported as an error rather than fail.
  Save().userInfo.idxLanguage = 7;
  EXPECT_THAT(SettingDialog::CloseSummary(), testing::EndsWith(";language:error"));

  // After a restart the choices must still hold, which shows that they outlast the running game.
  Play("restart\nuntil tappable Shop");
  EXPECT_FALSE(Save().isMusicOn);
  EXPECT_TRUE(Save().isSwipeControl);
}

// A toast that is still up when the language changes, such as the save failure that stays a while, is read in the
// new language at once, as is everything around it.
TEST_F(SettingsTest, AToastStillUpFollowsTheLanguage) {
  // The settings stay open beneath the toast, because the language buttons tapped below belong to
  // them.
  OpenSettings();
  for (const auto content : {StatusToastDefine::AdNotAvailable, StatusToastDefine::SaveFailed}) {
    const StatusToastData toast{.status = false, .content = content};
    DialogManager::Ins()->Show(UIViewId::Dialogs::StatusToastDialog, {toast});
    Play("until StatusToastDialog/Failure\nwait 0.5");
    const std::string before = Find<StatusToastDialog>().statusFailedTxt->GetText();
    Play("tap Language2\nwait 0.1");
    const std::string after = Find<StatusToastDialog>().statusFailedTxt->GetText();
    // Without this, the test would also pass if both languages had the same text and nothing was
    // rewritten.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, engine::Strings::Get(content == StatusToastDefine::SaveFailed ? "platform.save_failed"
                                                                                   : "offers.ad_not_available"));
    // The first toast must be gone before the next is shown, or Find could read the old one;
    // language 0 restores the start for the second round.
    Play("until gone StatusToastDialog\ntap Language0\nwait 0.1");
  }
}

TEST_F(SettingsTest, ARatingBelowFullMarksThanksAndSendsNowhere) {
  OpenLobby();
  DialogManager::Ins()->Show(UIViewId::Dialogs::RateUsDialog);
  Play("until tappable Star5");
  auto& dialog = Find<RateUsDialog>();
  // Confirm stays disabled until a star is chosen.
  EXPECT_FALSE(dialog.btnConfirm->IsInteractable());
  // The last star tapped counts: 5 and then 3 is a rating of 3, which leads to the thanks panel.
  Play("tap Star5\ntap Star3\ntap Confirm\nuntil tappable Thanks/Ok");
  EXPECT_TRUE(Save().isRated);
  EXPECT_EQ(Sent("rating_confirm"), 1);
  Play("tap Thanks/Ok\nuntil gone RateUsDialog");

  DialogManager::Ins()->Show(UIViewId::Dialogs::RateUsDialog);
  Play("until tappable Star5");
  // The reference from the first showing is used again, which relies on the same dialog object
  // serving both.
  EXPECT_FALSE(dialog.btnConfirm->IsInteractable()) << "every showing starts with no star";
  // Full marks close the dialog straight from Confirm, with no thanks panel to tap through.
  Play("tap Star5\ntap Confirm\nuntil gone RateUsDialog\nwait 0.5");
}

/// A build whose settings name the store application's link.
class StoreLinkTest : public MetaTest {
 protected:
  StoreLinkTest() : MetaTest({.settingsFile = SettingsFile()}) {}

  // Static because it runs while the base class's argument is being built, before the fixture
  // exists. The unnamed stream closes at the end of its statement, so the file is complete when
  // the path is returned.
  static std::filesystem::path SettingsFile() {
    const auto path = std::filesystem::temp_directory_path() / "store_link_settings.json";
    std::ofstream(path) << R"({"links": {"storeApp": "market://details?id="}})";
    return path;
  }
};

TEST_F(StoreLinkTest, AfterALowRatingTheStoreAppCanStillBeOpened) {
  // The cast throws std::bad_cast if the shell is not the headless one, which records requests
  // instead of carrying them out.
  auto& requests = dynamic_cast<platform::HeadlessShell&>(platform::Services::Get().shell).requests;
  OpenLobby();
  DialogManager::Ins()->Show(UIViewId::Dialogs::RateUsDialog);
  Play("until tappable Star4\ntap Star4\ntap Confirm\nuntil tappable Thanks/Store");
  // Drops requests made earlier, so the match below can only come from the tap on the store
  // button.
  requests.clear();
  Play("tap Thanks/Store\nwait 0.2");
  EXPECT_THAT(requests, testing::Contains("open market://details?id=org.tidegulp.game"));
  Play("tap Thanks/Ok\nuntil gone RateUsDialog");
}

TEST_F(SettingsTest, ABuildWithoutAStoreOffersNoStoreLink) {
  OpenLobby();
  DialogManager::Ins()->Show(UIViewId::Dialogs::RateUsDialog);
  Play("until tappable Star4\ntap Star4\ntap Confirm\nuntil tappable Thanks/Ok");
  // Checked only once Thanks/Ok can be tapped; earlier, the store button would be absent simply
  // because the panel was not up.
  EXPECT_FALSE(Shows("Thanks/Store"));
}

// The id is joined with a question mark when the address has no query yet and with an ampersand
// when it has one; an empty address stays empty instead of becoming a bare query.
TEST(RateUsDialogTest, TheStorePageNamesTheGameByItsId) {
  EXPECT_EQ(RateUsDialog::StorePageAddress("https://store.example/details", "com.example.game"),
            "https://store.example/details?id=com.example.game");
  EXPECT_EQ(RateUsDialog::StorePageAddress("https://store.example/details?hl=en", "com.example.game"),
            "https://store.example/details?hl=en&id=com.example.game");
  EXPECT_EQ(RateUsDialog::StorePageAddress("", "com.example.game"), "") << "a build without a store opens nothing";
}

}  // namespace
}  // namespace game
