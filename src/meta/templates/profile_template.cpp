/*
 * Builds the profile dialog's object tree and hands references to its widgets to the components
 * that drive it. The profile panel and the avatar picker share the frame's body and start as shown
 * and hidden; the pencil button and the picker's back button both call TogglePopup. In the picker,
 * each configured avatar or frame becomes one slot, kept in its group's profileSlots, under a
 * detail area with the use button. The language panel hangs on the dialog's root instead, after
 * the frame. Texts made with an empty key start blank, and the components receive them by
 * reference.
 */
#include "data/database.h"
#include "foundation/widgets/dynamic_text_box.h"
#include "lobby/widgets/layout_helpers.h"
#include "meta/profile/ui_profile_content.h"
#include "meta/profile/ui_profile_slot.h"
#include "meta/profile/user_profile_dialog.h"
#include "meta/settings/setting_dialog.h"
#include "meta/templates/player_dialogs.h"
#include "meta/templates/widget_parts.h"
#include "meta/widgets/notify_item.h"

namespace game {
namespace {

// Slots sit four to a row with gaps of 24, so a row needs 4 * 168 + 3 * 24 = 744 units of width.
constexpr Vec2 kSlotSize{168.f, 168.f};
constexpr float kTabBarHeight = 120.f;
constexpr float kDetailHeight = 410.f;  // the chosen avatar or frame, above its grid

/// An avatar in its frame: "Water", "Avatar" and "Border", to be tinted.
struct Portrait {
  kit::Widget<ui::RectTransform> holder;
  kit::Widget<ui::Image> avatar, border;
};

// Insets are fractions of `size`, so the portrait keeps its proportions at each size used here. At
// 280 the water is inset by 16.8 and the avatar by 33.6, while the border fills the holder and so
// rings them both.
Portrait BuildPortrait(Object& parent, std::string name, float size) {
  const auto holder = kit::Box(parent, std::move(name)).Sized(Vec2(size));
  kit::Picture(holder, "Water", "meta/book_bg").Stretch(size * 0.06f);
  const auto avatar = kit::Icon(holder, "Avatar", {}).Stretch(size * 0.12f);
  const auto border = kit::Picture(holder, "Border", "meta/frame").Stretch();
  return {holder, avatar, border};
}

// Returns the value's text rather than the card, since that is the part the dialog fills in. The
// icon ends at 24 + 104 = 128, and both texts start at 144 to clear it.
kit::Widget<ui::Text> StatCard(Object& parent, std::string name, std::string_view icon, std::string_view key) {
  const auto card = kit::Card(parent, std::move(name), kit::CardLook::Raised);
  kit::Icon(card, "Icon", icon, 104).At(Anchor::Left, {24, 0});
  kit::Label(card, "Caption", key, kit::Ink(36, kit::kSoftInk)).Stretch({144, 84, 20, 16}).Align(Anchor::Left);
  return kit::Value(card, "Value", {}, kit::Ink(54)).Stretch({144, 16, 20, 76}).Align(Anchor::Left);
}

// The blocks are placed by hand, measured from the panel's top: the portrait strip 8 to 308, the
// name message 316 to 404, the identifier 420 to 540, the stats 580 to 956. Making one taller
// means moving those below it.
void BuildProfilePanel(const kit::Widget<ui::RectTransform>& panel, UserProfileDialog& dialog) {
  const auto top = kit::Box(panel, "Top").AlongTop(300, 8);
  const Portrait portrait = BuildPortrait(top, "Portrait", 280);
  portrait.holder.At(Anchor::Left, {8, 0});
  auto& shown = top.Add<UIProfileAvatar>();
  shown.currentAvatarObj = portrait.avatar;
  shown.border = portrait.border;
  // This box has the portrait's own place and size, so the dot is laid out against the portrait
  // and not against the whole width of the strip.
  shown.profileNotify = RedDot(kit::Box(top, "PickerDot").At(Anchor::Left, {8, 0}, Vec2(280)));
  const auto change = kit::IconButton(top, "ChangeLook", "ui/icon_pencil", "profile.change_look", kit::Hue::Blue)
                          .At(Anchor::BottomRight, {-8, 8}, {560, 124});
  change.OnClick(dialog, &UserProfileDialog::TogglePopup);
  change.Text().NoWrap();  // one line, however long the words, rather than two that crowd the plate
  shown.profileButton = change;

  kit::Label(top, "NameCaption", "profile.name", kit::Ink(36, kit::kSoftInk)).At(Anchor::TopRight, {-8, -4}, {560, 48});
  // The field spans 56 to 168 from the strip's top, which is just where the button below it
  // begins: 300 - 8 - 124 = 168.
  const auto field = kit::TextField(top, "NameField", {560, 112}).At(Anchor::TopRight, {-8, -56});
  // The name goes to the dialog when editing ends, not at each keystroke.
  field->onEndEdit.Add(dialog, &UserProfileDialog::SaveUserName);
  dialog.userNameTxt = field;
  auto& refresher = field.Add<UIUpdateInputRect>();
  refresher.rect = field;
  dialog.uIUpdateInputRect = refresher;

  const auto message = kit::Card(panel, "NameMessage", kit::CardLook::Red).CenterAt(Anchor::Top, {0, -360}, {880, 88});
  auto& box = message.Add<DynamicTextBox>();
  box.contentTxt = kit::Value(message, "Message", {}, kit::Outlined(36)).Stretch({24, 8});
  dialog.validateUserName = box;
  dialog.invalidUserNameLocalize = {.localizedContent = "profile.name_characters"};
  dialog.lengthUserNameLocalize = {.localizedContent = "profile.name_length"};

  const auto id = kit::Card(panel, "Identifier", kit::CardLook::Slot).AlongTop(120, 420);
  // The caption as wide as its words in any language, and the long identifier in the room that is left.
  const auto line = kit::Row(id, "Line", 16).Stretch({24, 10, 140, 10});
  line->FillAcross();
  kit::Label(line, "Caption", "profile.player_id", kit::Ink(36, kit::kSoftInk)).FitWidth()->NoWrap();
  dialog.uuidTxt = kit::Value(line, "Value", {}, kit::Ink(36)).Flexible().Align(Anchor::Left);
  // The button takes 104 + 12 = 116 units at the right edge, inside the 140 that the line beside
  // it leaves free.
  kit::RoundButton(id, "Copy", "ui/icon_copy", kit::Hue::Blue, 104)
      .At(Anchor::Right, {-12, 0})
      .OnClick(dialog, &UserProfileDialog::CopyBtnHandle);
  dialog.copyStatus = kit::Badge(id, "Copied", "profile.copied", kit::Hue::Green).Hidden();

  // The height is that of two rows and the gap between them, 376 in all. A fifth card would start
  // a third row and need this height raised.
  const auto stats = kit::Grid(panel, "Stats", {428, 176}, 2, 24).AlongTop(2 * 176 + 24, 580);
  dialog.stageClearedTxt = StatCard(stats, "Stages", "ui/trophy", "profile.stages_cleared");
  dialog.fishEatenTxt = StatCard(stats, "FishEaten", "ui/fish", "profile.fish_eaten");
  dialog.goldCollectedTxt = StatCard(stats, "Gold", "ui/coin", "profile.gold_collected");
  dialog.starfishCollectedTxt = StatCard(stats, "Starfish", "ui/starfish", "profile.starfish_collected");
  dialog.stageCleardContentLocalize = {.localizedContent = "profile.level"};

  kit::IconButton(panel, "Language", "ui/icon_globe", "profile.language", kit::Hue::Blue)
      .CenterAt(Anchor::Bottom, {0, 100}, {520, 144})
      .OnClick(dialog, &UserProfileDialog::ShowLanguageDialog);
}

/// The language list over the profile panel, with the flags of the languages that the game has. Its shade covers the
/// whole screen, so that the ribbon and the close button that hang over the panel's rim are dimmed with the rest.
void BuildLanguagePanel(Object& parent, UserProfileDialog& dialog) {
  const auto view = kit::Box(parent, "LanguagePanel").Hidden();
  // The shade also stops touches, so the profile's own buttons can't be pressed while the list is
  // open.
  kit::Wash(view, "Shade", kit::kDim).GetObject().Get<ui::Image>()->BlockTouches();
  const auto card = kit::Card(view, "Card", kit::CardLook::Raised).CenterAt(Anchor::Center, {}, {880, 480});
  kit::Label(card, "Caption", "profile.language", kit::Ink(48)).AlongTop(72, 28);
  const auto row = kit::Row(card, "Languages", 24).CenterAt(Anchor::Center, {0, 30}, {800, 136});
  row->Align(Anchor::Center);
  auto& group = row.Add<LanguageGroup>();
  AddLanguageButtons(row, group, kit::CardLook::Slot);
  kit::Button(card, "Done", "common.ok")
      .CenterAt(Anchor::Bottom, {0, 88}, {360, 128})
      .OnClick(dialog, &UserProfileDialog::HideLanguageDialog);
  dialog.languageGroup = group;
  dialog.languageView = view;
}

// Makes one picker cell and returns the Slot component that lives on its button, for the caller to
// list in its group. The pictures and marks hang on the button's "Face" child. Avatar and frame
// cells differ only in the sprite and tint passed in and in the border reference below.
template <class Slot>
Slot& BuildSlot(Object& parent, int id, std::string_view avatarSprite, Color frameColor) {
  const auto button = kit::BlankButton(parent, fmt::format("Slot{}", id), kSlotSize);
  // A button that is off keeps its colours; the "Locked" overlay brings its own shade and padlock.
  button->greyWhenOff = false;
  auto& slot = button.template Add<Slot>();
  slot.id = id;
  slot.button = button;
  Object& face = button.Child("Face");
  kit::Card(face, "Card", kit::CardLook::Raised);
  const Portrait portrait = BuildPortrait(face, "Portrait", 148);
  portrait.avatar->SetSprite(avatarSprite);
  portrait.border.Tint(frameColor);
  // Decided at compile time, so an avatar slot type needs no `border` member for this template to
  // build.
  if constexpr (std::is_same_v<Slot, UIFrameSlot>) slot.border = portrait.border;
  const auto lock = kit::Box(face, "Locked").Hidden();
  kit::Wash(lock, "Shade", Color::Hex(0x17365c, 0.45f));
  kit::Icon(lock, "Lock", "ui/lock", 72);
  slot.lockUI = lock;
  slot.selectedUI = kit::Selection(face).Hidden();
  slot.claimUI = RedDot(face);
  // The handler is named through UIProfileSlot, so both slot types share this one line.
  button.OnClick(slot, &UIProfileSlot::Select);
  return slot;
}

// Builds the panel above a grid, once with the avatar content and once with the frame content.
// `conditionKey` is the text key that the content keeps for its condition line, whose label starts
// blank.
template <class Content>
void BuildDetailArea(const kit::Widget<ui::RectTransform>& page, std::string_view conditionKey) {
  const auto area = kit::Card(page, "Detail", kit::CardLook::Raised).AlongTop(kDetailHeight);
  // Right of the portrait, inside the card's own edge, and above the use button even on three lines.
  constexpr float kTextWidth = 460.f;
  auto& content = area.template Add<Content>();
  const Portrait portrait = BuildPortrait(area, "Portrait", 300);
  portrait.holder.At(Anchor::Left, {30, 0});
  content.avatar = portrait.avatar;
  content.border = portrait.border;
  content.nameText =
      kit::Label(area, "Name", {}, kit::Ink(54)).At(Anchor::TopLeft, {360, -30}, {kTextWidth, 72}).Align(Anchor::Left);
  content.conditionText = kit::Paragraph(area, "Condition", {}, kit::Ink(36, kit::kSoftInk))
                              .At(Anchor::TopLeft, {360, -110}, {kTextWidth, 100})
                              .Align(Anchor::Left);
  content.descriptionLocalize = {.localizedContent = std::string(conditionKey)};
  // The button and the "in use" label below take the same rectangle, so only one of them should be
  // visible at a time; the content holds both to switch between them. The button's top is at 410 -
  // 28 - 128 = 254, clear of the condition text, which ends at 210.
  const auto use = kit::Button(area, "Use", "profile.use").At(Anchor::BottomRight, {-28, 28}, {320, 128});
  use.OnClick(content, &UIProfileContent::Use);
  content.useButtonObj = use;
  content.inUseButtonObj = kit::Label(area, "InUse", "profile.in_use", kit::Ink(44, kit::kGood))
                               .At(Anchor::BottomRight, {-28, 28}, {320, 128});
}

void BuildPicker(const kit::Widget<ui::RectTransform>& panel, UserProfileDialog& dialog) {
  kit::RoundButton(panel, "Back", "ui/icon_left", kit::Hue::Blue, 120)
      .At(Anchor::TopLeft, {0, 0})
      .OnClick(dialog, &UserProfileDialog::TogglePopup);
  const auto tabsHolder = kit::Box(panel, "TabsHolder").Stretch({140, 0, 0, 0});
  const auto tabs = kit::TabBar(tabsHolder, "Tabs");
  // One marker serves both tabs, so each ShowPageWithTab call must be given this same one.
  const auto marker = TabMarker(tabsHolder, *tabs);
  const auto pages = kit::Card(panel, "Pages", kit::CardLook::Sunken).Stretch({0, 0, 0, kTabBarHeight});
  // The slots are made from the configuration as it stands when the dialog is built; entries added
  // later get no slot in this tree.
  const UserProfileConfig& config = *Database::userProfileConfig();

  const auto avatarTab = kit::Tab(tabs, "Avatars", "profile.avatars");
  const auto avatarPage = kit::Box(pages, "AvatarPage").Stretch(20);
  ShowPageWithTab(avatarTab, avatarPage, marker);
  avatarTab.Add<UIAvatarNotify>().notifyItem = RedDot(avatarTab);
  BuildDetailArea<UIAvatarContent>(avatarPage, "profile.avatar_condition");
  // The grid starts 24 below the detail area: 410 + 24 = 434 from the page's top.
  const auto avatars = kit::ScrollGrid(avatarPage, "Grid", kSlotSize, 4, 24).Stretch({0, 0, 0, kDetailHeight + 24});
  auto& avatarGroup = avatars.Add<UIAvatarGroup>();
  for (const AvatarConfigData& each : config.avatarData) {
    avatarGroup.profileSlots.push_back(
        BuildSlot<UIAvatarSlot>(avatars->Content().GetObject(), each.id, each.avatar, Color()));
  }

  const auto frameTab = kit::Tab(tabs, "Frames", "profile.frames");
  // Starts hidden because both pages fill the same space and the avatar page is the one shown
  // first.
  const auto framePage = kit::Box(pages, "FramePage").Stretch(20).Hidden();
  ShowPageWithTab(frameTab, framePage, marker);
  frameTab.Add<UIFrameNotify>().notifyItem = RedDot(frameTab);
  BuildDetailArea<UIFrameContent>(framePage, "profile.frame_condition");
  const auto frames = kit::ScrollGrid(framePage, "Grid", kSlotSize, 4, 24).Stretch({0, 0, 0, kDetailHeight + 24});
  auto& frameGroup = frames.Add<UIFrameGroup>();
  // Every frame is previewed around the first configured avatar, whichever one the player has
  // chosen. The check keeps front() from being called on an empty list, which would be undefined
  // behaviour.
  const std::string ownAvatar = config.avatarData.empty() ? std::string() : config.avatarData.front().avatar;
  for (const FrameConfigData& each : config.frameData) {
    frameGroup.profileSlots.push_back(
        BuildSlot<UIFrameSlot>(frames->Content().GetObject(), each.id, ownAvatar, each.color));
  }
}

}  // namespace

void BuildUserProfileDialog(Object& root) {
  // The dialog component comes first, since the builders below bind their clicks to it and fill
  // its fields.
  auto& dialog = root.Add<UserProfileDialog>();
  const auto frame = kit::DialogFrame(root, "profile.title", {1000, 1500});
  kit::CloseButton(frame.panel).OnClick(dialog, &View::Hide);

  const auto profile = kit::Box(frame.body, "ProfilePanel");
  BuildProfilePanel(profile, dialog);
  dialog.profileObj = profile;
  // Parented to the root and added after the frame, so that it lies over the whole dialog and not
  // just inside the body.
  BuildLanguagePanel(root, dialog);
  const auto picker = kit::Box(frame.body, "PickerPanel").Hidden();
  BuildPicker(picker, dialog);
  dialog.avatarObj = picker;
}

}  // namespace game
