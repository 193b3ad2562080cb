/*
 * Builds the settings dialog and the rating prompt and registers both under their view ids. Each
 * builder adds its dialog component to the root first, then creates the widgets, binding clicks to
 * that component and storing in it the parts it has to change. Settings are one column of rows in
 * a frame that fits its content, while the rating prompt stacks two phases in one body. Links come
 * from the platform settings and are read once, at build time.
 */
#include "meta/templates/settings_templates.h"

#include "data/database.h"
#include "foundation/kit/kit.h"
#include "foundation/view/ui_view_id.h"
#include "foundation/widgets/ui_switch_toggle.h"
#include "level_ui/templates/steering_choice.h"
#include "meta/rating/rate_us_dialog.h"
#include "meta/settings/setting_dialog.h"
#include "meta/templates/widget_parts.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace game {
namespace {

constexpr int kStars = 5;

void AddLanguages(Object& column) {
  kit::Label(column, "LanguageCaption", "settings.language", kit::Ink(40, kit::kSoftInk));
  const auto row = kit::Row(column, "Languages", 24).High(136);
  auto& group = row.Add<LanguageGroup>();
  // Equal spacers on both sides keep the buttons in the middle of the row, so the buttons have to
  // be added between the two.
  kit::Spacer(row);
  AddLanguageButtons(row, group, kit::CardLook::Raised);
  kit::Spacer(row);
}

void AddIdentifier(Object& column, SettingDialog& dialog) {
  const auto card = kit::Card(column, "Identifier", kit::CardLook::Sunken).High(112);
  kit::Label(card, "Caption", "settings.device_id", kit::Ink(34, kit::kSoftInk)).AlongLeft(220, 24).Align(Anchor::Left);
  // The value keeps clear of its neighbours: the caption ends at 24 + 220 = 244 on the left, and
  // the copy button takes 12 + 96 = 108 of the 128 left free on the right.
  dialog.uuidTxt = kit::Value(card, "Id", {}, kit::Ink(32)).Stretch({248, 8, 128, 8}).Align(Anchor::Left);
  kit::RoundButton(card, "Copy", "ui/icon_copy", kit::Hue::Blue, 96)
      .At(Anchor::Right, {-12, 0})
      .OnClick(dialog, &SettingDialog::CopyBtnHandle);
}

void AddLinks(Object& column, SettingDialog& dialog) {
  const auto& links = platform::Services::Get().settings.links;
  const auto row = kit::Row(column, "Links", 8).High(96);
  kit::Spacer(row);
  const auto terms = kit::LinkButton(row, "Terms", "settings.terms").Sized({260, 96});
  terms.OnClick(dialog, &SettingDialog::TermOfServiceBtnHandle);
  // Without an address the button would lead nowhere, so it is hidden; the privacy button follows
  // the same rule. The ad privacy button depends on no link here and stays.
  if (links.terms.empty()) terms.Hidden();
  const auto privacy = kit::LinkButton(row, "Privacy", "settings.privacy").Sized({260, 96});
  privacy.OnClick(dialog, &SettingDialog::PrivacyBtnHandle);
  if (links.privacy.empty()) privacy.Hidden();
  kit::LinkButton(row, "AdChoices", "settings.ad_privacy")
      .Sized({260, 96})
      .OnClick(dialog, &SettingDialog::UserAgreementBtnHandle);
  kit::Spacer(row);
}

void BuildSettingDialog(Object& root) {
  auto& dialog = root.Add<SettingDialog>();
  const auto frame = kit::DialogFrame(root, "settings.title", {960, kit::kFitContent});
  // The closing is tracked before the dialog hides. The lambda holds the dialog by reference,
  // which works because the button lives under the same root as the component.
  kit::CloseButton(frame.panel).OnClick(dialog, [&dialog] {
    dialog.TrackingCloseSetting();
    dialog.Hide();
  });
  root.Add<UserSetting>().settingObj = frame.body;  // the page of settings, whatever showed last
  const PlayerSwitches lines = AddPlayerSwitches(frame.body, "settings.controls");
  dialog.musicSwitch = lines.music;
  dialog.soundSwitch = lines.sound;
  dialog.virateSwitch = lines.vibration;
  dialog.leftJoystick = lines.steering.joystick;
  // Despite its name, this field receives the swipe choice; which side the stick is on belongs to
  // `joystickPosToggle`.
  dialog.rightJoystick = lines.steering.swipe;
  dialog.joystickPosToggle = lines.side;
  AddLanguages(frame.body);
  AddIdentifier(frame.body, dialog);
  AddLinks(frame.body, dialog);
}

void BuildRateUsDialog(Object& root) {
  auto& dialog = root.Add<RateUsDialog>();
  const auto frame = kit::DialogFrame(root, "rating.title", {920, 980});
  kit::CloseButton(frame.panel).OnClick(dialog, &View::Hide);

  // Both phases stretch over the same body, so exactly one should be visible: "Ask" at first, with
  // "Thanks" built hidden.
  const auto ask = kit::Column(frame.body, "Ask", 24).Stretch();
  dialog.phase1Obj = ask;
  const auto picture = kit::Box(ask, "Picture").High(260);
  kit::Rays(picture, 420).CenterAt(Anchor::Center);
  kit::Icon(picture, "Crown", "meta/crown", 240).CenterAt(Anchor::Center).Add<kit::Bob>();
  kit::Paragraph(ask, "Message", "rating.ask", kit::Ink(46));
  const auto stars = kit::Row(ask, "Stars", 8).High(150);
  kit::Spacer(stars);
  // Counts from 1 because the number is also the rating passed on. The third star calls
  // ActiveStar(3), while its lit picture is stars[2].
  for (int i = 1; i <= kStars; ++i) {
    const auto star = kit::BlankButton(stars, fmt::format("Star{}", i), Vec2(144));
    // `i` is captured by value, since the loop variable is gone by the time of a click.
    star.OnClick(dialog, [&dialog, i] { dialog.ActiveStar(i); });
    kit::Icon(star.Child("Face"), "Empty", "ui/star_empty", 136).CenterAt(Anchor::Center);
    // The lit picture lies exactly over the empty one, so showing or hiding it is enough to switch
    // the star.
    dialog.stars.emplace_back(kit::Icon(star.Child("Face"), "Lit", "ui/star", 136).CenterAt(Anchor::Center).Hidden());
  }
  kit::Spacer(stars);
  const auto confirm = kit::Box(ask, "Footer").High(152);
  dialog.btnConfirm = kit::Button(confirm, "Confirm", "rating.confirm")
                          .CenterAt(Anchor::Center, {}, {480, 144})
                          .OnClick(dialog, &RateUsDialog::ConfirmBtnHandle);

  const auto thanks = kit::Column(frame.body, "Thanks", 32).Stretch().Hidden();
  dialog.phase2Obj = thanks;
  kit::Spacer(thanks, 24);
  kit::Icon(thanks, "Heart", "ui/star", 240);
  kit::Label(thanks, "Title", "rating.thanks_title", kit::Ink(64)).High(88);
  kit::Paragraph(thanks, "Message", "rating.thanks", kit::Ink(42));
  // A player who still wants to write a review can go to the store's page from here, when the build has one.
  const auto store = kit::LinkButton(thanks, "Store", "rating.store").High(96);
  store.OnClick(dialog, &RateUsDialog::TraditionalRate);
  if (platform::Services::Get().settings.links.storeApp.empty()) store.Hidden();
  const auto ok = kit::Box(thanks, "Footer").High(152);
  kit::Button(ok, "Ok", "common.ok").CenterAt(Anchor::Center, {}, {440, 144}).OnClick(dialog, &View::Hide);
}

}  // namespace

// Within this function SettingDialog and RateUsDialog mean the view ids: the enumerators brought
// in by `using enum` hide the classes of the same names.
void RegisterSettings(Catalog& catalog) {
  using enum UIViewId::Dialogs;
  catalog.AddTemplate(UIViewId::Path(SettingDialog), BuildSettingDialog);
  catalog.AddTemplate(UIViewId::Path(RateUsDialog), BuildRateUsDialog);
}

}  // namespace game
