/*
 * Connects the settings controls to the save, and keeps the check marks of the language list.
 * SettingDialog subscribes once in OnCreate and loads the controls from the save at each OnShow;
 * from then on each handler writes its own field, and music and sound are passed to
 * SoundController as well. LanguageGroup works apart from the dialog: LocaleSelected switches the
 * locale and raises GameEvent::OnUpdateLocalize, which brings control back to LanguageChange.
 */
#include "meta/settings/setting_dialog.h"

#include <algorithm>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/assets/strings.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/widgets/ui_switch_toggle.h"
#include "level/game_event.h"
#include "lobby/topbar/topbar.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "startup/ads/ads_manager.h"

namespace game {
namespace {

const char* Enabled(bool on) { return on ? "enable" : "disable"; }

platform::Services& Platform() { return platform::Services::Get(); }

}  // namespace

void SettingDialog::OnCreate() {
  View::OnCreate();
  uuidTxt->SetText(Platform().device.UniqueIdentifier());
  // Each toggle acts only on being switched on. Being switched off is ignored, because the choice
  // is saved by the toggle that takes over.
  rightJoystick->OnChange(this, [](bool on) {
    if (on) UserSaveData::Ins()->SetIsSwipeControl(true);
  });
  leftJoystick->OnChange(this, [](bool on) {
    if (on) UserSaveData::Ins()->SetIsSwipeControl(false);
  });
  GameEvent::OnUpdateLocalize->Add(this, &SettingDialog::LanguageChange);
}

void SettingDialog::OnShow() {
  View::OnShow();
  Topbar::SendBehind(*this);
  const UserSaveData& save = *UserSaveData::Ins();
  musicSwitch->SetUp(save.isMusicOn, {this, &SettingDialog::SwitchMusicHandle});
  soundSwitch->SetUp(save.isSoundOn, {this, &SettingDialog::SwitchSoundHandle});
  virateSwitch->SetUp(save.isVirateOn, {this, &SettingDialog::SwitchVirateHandle});
  // The toggle means left while the save keeps right, hence the negation here and again in
  // JoystickPosChange: a saved true shows the toggle off.
  joystickPosToggle->SetUp(!save.isRightJoystick, {this, &SettingDialog::JoystickPosChange});
  const bool swipe = save.IsSwipeControl();
  (swipe ? rightJoystick : leftJoystick)->SetOn(true);
}

void SettingDialog::OnHide() {
  View::OnHide();
  Topbar::BringToFront(*this);
}

void SettingDialog::SwitchMusicHandle(bool isOn) {
  UserSaveData::Ins()->isMusicOn = isOn;
  SoundController::Ins()->Music(isOn);
}

void SettingDialog::SwitchSoundHandle(bool isOn) {
  UserSaveData::Ins()->isSoundOn = isOn;
  SoundController::Ins()->Sound(isOn);
}

void SettingDialog::SwitchVirateHandle(bool isOn) { UserSaveData::Ins()->isVirateOn = isOn; }

void SettingDialog::JoystickPosChange(bool isActive) {
  UserSaveData::Ins()->isRightJoystick = !isActive;
  Log::Error("isRightJoystick: {}", isActive ? "False" : "True");
}

void SettingDialog::TermOfServiceBtnHandle() { Platform().device.OpenUrl(Platform().settings.links.terms); }

void SettingDialog::PrivacyBtnHandle() { Platform().device.OpenUrl(Platform().settings.links.privacy); }

void SettingDialog::UserAgreementBtnHandle() {
  // The manager may not exist, and then the button does nothing.
  if (const auto ads = AdsManager::Instance()) ads->ShowPrivacyOptionsForm();
}

void SettingDialog::CopyBtnHandle() { Platform().device.SetClipboard(uuidTxt->GetText()); }

void SettingDialog::LanguageChange() {
  for (const Ref<UISwitchToggle>& each : {musicSwitch, soundSwitch, virateSwitch}) each->RefeshContent();
}

// The parts keep a fixed order, parted by semicolons, as in
// "music:enable;sfx:disable;haptic:enable;joystick:right;controller:swipe;language:" and the
// language's name. A saved language that the configuration lacks gives "error".
std::string SettingDialog::CloseSummary() {
  const UserSaveData& save = *UserSaveData::Ins();
  const auto& languages = Database::languageConfig()->data;
  const auto language = std::ranges::find(languages, save.userInfo.idxLanguage, &LanguageConfigData::idxLanguage);
  return fmt::format("music:{};sfx:{};haptic:{};joystick:{};controller:{};language:{}", Enabled(save.isMusicOn),
                     Enabled(save.isSoundOn), Enabled(save.isVirateOn), save.isRightJoystick ? "right" : "left",
                     save.isSwipeControl ? "swipe" : "joystick",
                     language != languages.end() ? language->analyticsName : "error");
}

void SettingDialog::TrackingCloseSetting() {
  Database::Tracking(AnalyticsEventDefine::settings_close, {CloseSummary(), AnalyticsValues::Player()});
}

// Goes by the locale in use, not by the saved index, and refreshes the marks each time the list is
// enabled. An unknown locale gives -1, which matches no mark and clears them all.
void LanguageGroup::OnEnable() {
  const auto& languages = Database::languageConfig()->data;
  const auto selected = std::ranges::find(languages, engine::Strings::Locale(), &LanguageConfigData::language);
  ShowChecked(selected != languages.end() ? static_cast<int>(selected - languages.begin()) : -1);
}

void LanguageGroup::ShowChecked(int index) const {
  // Switches every mark, so at most one is left on: index 2 of four marks gives off, off, on, off.
  for (int i = 0; i < std::ssize(checker); ++i) checker[i]->SetActive(i == index);
}

void LanguageGroup::LocaleSelected(int index) {
  const auto& languages = Database::languageConfig()->data;
  // An index outside the configured languages changes nothing, neither the locale nor the save.
  if (index < 0 || index >= std::ssize(languages)) return;
  engine::Strings::SetLocale(languages[index].language);
  ShowChecked(index);
  // Stores the entry's own idxLanguage, the value that CloseSummary and the profile dialog search
  // for, rather than its position in the list.
  if (index < std::ssize(checker)) UserSaveData::Ins()->userInfo.idxLanguage = languages[index].idxLanguage;
  // Raised last, so that listeners fetching their texts already find the new locale and the saved
  // language.
  if (*GameEvent::OnUpdateLocalize) (*GameEvent::OnUpdateLocalize)();
}

}  // namespace game
