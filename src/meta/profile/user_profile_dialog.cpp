/*
 * Fills the profile panel from the save whenever the dialog is shown, and writes only the user
 * name back. OnShow sets the texts, hides the short messages and opens on the profile side; the
 * button handlers then switch panels, copy the identifier or save the name. UpdateLocalizeString
 * listens for a change of language only between OnShow and OnHide. Both short messages are taken
 * away by delayed calls that count real time.
 */
#include "meta/profile/user_profile_dialog.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/string_ext.h"
#include "foundation/widgets/dynamic_text_box.h"
#include "level/game_event.h"
#include "lobby/topbar/topbar.h"
#include "lobby/widgets/layout_helpers.h"
#include "meta/profile/profile_rows.h"
#include "meta/settings/setting_dialog.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {

// A curLevel of 5 gives the caption and 4, since the current level is not passed yet; 1 or less
// gives the dash.
std::string UserProfileDialog::StageClearedText(const std::string& caption, int curLevel) {
  return curLevel < 2 ? "-" : fmt::format("{0} {1}", caption, curLevel - 1);
}

// Compares the idxLanguage field of the entries, not their position in the list; the first match
// wins.
std::string UserProfileDialog::LanguageAnalyticsName(int idxLanguage) {
  for (const LanguageConfigData& entry : Database::languageConfig()->data) {
    if (entry.idxLanguage == idxLanguage) return entry.analyticsName;
  }
  return "error";
}

void UserProfileDialog::OnShow() {
  View::OnShow();
  Topbar::SendBehind(*this);
  GameEvent::OnUpdateLocalize->Add(this, &UserProfileDialog::UpdateLocalizeString);
  const UserSaveData& save = *UserSaveData::Ins();
  uuidTxt->SetText(platform::Services::Get().device.UniqueIdentifier());
  userNameTxt->SetText(save.userInfo.userName);
  copyStatus->SetActive(false);
  validateUserName->GetObject().SetActive(false);
  languageView->SetActive(false);

  // Called directly as well as by the event, because the language may have changed while the
  // dialog was hidden and not listening.
  UpdateLocalizeString();
  fishEatenTxt->SetText(std::to_string(save.inventory.TotalProgressAchievement()));
  goldCollectedTxt->SetText(std::to_string(save.userInfo.goldCollected));
  starfishCollectedTxt->SetText(std::to_string(save.userInfo.starfishCollected));

  // TogglePopup inverts the flag first, so true becomes false here and the dialog opens on
  // profileObj, whichever side was showing when it closed.
  flagPopup = true;
  TogglePopup();
  Database::Tracking(AnalyticsEventDefine::profile_open, AnalyticsValues::Player());
}

void UserProfileDialog::OnHide() {
  View::OnHide();
  Topbar::BringToFront(*this);
  GameEvent::OnUpdateLocalize->Remove(this);
  const UserInfo& info = UserSaveData::Ins()->userInfo;
  Database::Tracking(AnalyticsEventDefine::profile_close,
                     {fmt::format("avatar_id:{0}, frame_id:{1}, language:{2}", info.idAvatar, info.idFrame,
                                  LanguageAnalyticsName(info.idxLanguage)),
                      AnalyticsValues::Player()});
}

void UserProfileDialog::UpdateLocalizeString() {
  stageClearedTxt->SetText(StageClearedText(stageCleardContentLocalize.Content(), UserSaveData::Ins()->curLevel));
  if (validateUserName->GetObject().IsActive()) validateUserName->SetContent(nameMessage->Content());
}

void UserProfileDialog::TogglePopup() {
  flagPopup = !flagPopup;
  profileObj->SetActive(!flagPopup);
  avatarObj->SetActive(flagPopup);
  if (uIUpdateInputRect) uIUpdateInputRect->SetEnabled(!flagPopup);
}

void UserProfileDialog::ShowLanguageDialog() {
  languageGroup->GetObject().SetActive(true);
  languageView->SetActive(true);
}

void UserProfileDialog::HideLanguageDialog() { languageView->SetActive(false); }

void UserProfileDialog::CopyBtnHandle() {
  platform::Services::Get().device.SetClipboard(uuidTxt->GetText());
  // The text is copied at each press, but a message already on show keeps its first timer: a press
  // 1 second in does not put off the hiding at 1.2.
  if (copyStatus->IsActive()) return;
  copyStatus->SetActive(true);
  copyHiding = Tween::CallAfterReal(this, kMessageSeconds, [this] { copyStatus->SetActive(false); });
}

// A rejected name never reaches the save: the field goes back to the saved name and a message
// gives the reason.
void UserProfileDialog::SaveUserName() {
  UserInfo& info = UserSaveData::Ins()->userInfo;
  const std::string typed = userNameTxt->GetText();
  switch (StringExt::IsNameValidate(typed)) {
    case StringExt::UserNameReason::Validate: info.userName = typed; break;
    case StringExt::UserNameReason::NotInRange:
    case StringExt::UserNameReason::CharInvalid: {
      const bool isLength = StringExt::IsNameValidate(typed) == StringExt::UserNameReason::NotInRange;
      userNameTxt->SetText(info.userName);
      nameMessage = isLength ? &lengthUserNameLocalize : &invalidUserNameLocalize;
      validateUserName->SetContent(nameMessage->Content());
      validateUserName->GetObject().SetActive(true);
      // Without this the timer of an earlier rejection would hide the new message too soon: with
      // rejections at 0 and 1 second, the second message would last 0.2 seconds.
      messageHiding.Kill();
      messageHiding =
          Tween::CallAfterReal(this, kMessageSeconds, [this] { validateUserName->GetObject().SetActive(false); });
      break;
    }
  }
  // Runs after a rejection too; the rows then get the saved name, which has not changed.
  ProfileRows::Copy([&info](LeaderboardAnimScrollerData& row) { row.userName = info.userName; });
}

}  // namespace game
