/*
 * Drives the picker's detail area, the tabs' dots and the lobby's profile picture. A selected slot
 * arrives through OnProfileSelected and is only previewed here, leaving the player's info
 * untouched. Use then writes currentId into that info and raises OnProfileChangeAndSave, on which
 * UIProfileAvatar redraws and copies both ids into the league rows. The dots follow a separate
 * event, OnProfileChange, raised by the lists. Components listen only between enable and disable,
 * and refresh themselves on enabling to catch up.
 */
#include "meta/profile/ui_profile_content.h"

#include "data/database.h"
#include "data/save/leaderboard_save_data.h"
#include "data/save/user_save_data.h"
#include "meta/profile/profile_rows.h"
#include "meta/profile/ui_profile_slot.h"
#include "meta/widgets/notify_item.h"

namespace game {
namespace {

// Replaces the first occurrence only, and returns a text without the placeholder unchanged. "Get
// %s" with "Tuna" becomes "Get Tuna".
std::string Replaced(std::string text, std::string_view placeholder, const std::string& value) {
  if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
  return text;
}

// An id without a configuration entry gives a default colour instead of a null access.
// AvatarSprite treats such ids the same way, with an empty name.
Color FrameColor(int id) {
  const FrameConfigData* frame = Database::userProfileConfig()->GetFrameById(id);
  return frame ? frame->color : Color();
}

std::string AvatarSprite(int id) {
  const AvatarConfigData* avatar = Database::userProfileConfig()->GetAvatarById(id);
  return avatar ? avatar->avatar : std::string();
}

}  // namespace

void UIProfileContent::OnCreate() {
  userProfileConfig = Database::userProfileConfig();
  userInfo = &UserSaveData::Ins()->userInfo;
}

void UIProfileContent::OnEnable() {
  // Going back to the player's own avatar and frame here discards a preview that was left without
  // being used.
  InitUI();
  UIProfileSlot::OnProfileSelected->Add(this, &UIProfileContent::UpdateUI);
}

void UIProfileContent::OnDisable() { UIProfileSlot::OnProfileSelected->Remove(this); }

void UIProfileContent::InitUI() {
  avatar->SetSprite(AvatarSprite(userInfo->idAvatar));
  border->SetColor(FrameColor(userInfo->idFrame));
  useButtonObj->SetActive(false);
  inUseButtonObj->SetActive(true);
}

void UIProfileContent::UpdateUI(Ref<UIProfileSlot> slot) {
  // Must be set before ShowUseState, which compares it with the player's own id.
  currentId = slot->id;
  ShowUseState(slot->IsLocked());
}

// A locked entry shows neither object. An unlocked one shows the in-use mark if it is the player's
// own, and the use button otherwise.
void UIProfileContent::ShowUseState(bool isLocked) const {
  useButtonObj->SetActive(!isLocked && currentId != PlayerId());
  inUseButtonObj->SetActive(!isLocked && currentId == PlayerId());
}

// The overrides store the new id first and call this last, because listeners of the event read the
// id from the player's info and would otherwise redraw the old one.
void UIProfileContent::Use() {
  useButtonObj->SetActive(false);
  inUseButtonObj->SetActive(true);
  OnProfileChangeAndSave();
}

void UIAvatarContent::ShowAvatar(int id) {
  const AvatarConfigData* shown = userProfileConfig->GetAvatarById(id);
  const std::string name = shown ? shown->NameDisplay() : std::string();
  nameText->SetText(name);
  // One owned from the start has no condition to tell.
  const bool isInitial = !shown || shown->isInit;
  conditionText->SetText(isInitial ? std::string() : Replaced(descriptionLocalize.Content(), "%s", name));
}

void UIAvatarContent::InitUI() {
  UIProfileContent::InitUI();
  // Without this, Use before any selection would store an id left from elsewhere instead of the
  // player's own.
  currentId = userInfo->idAvatar;
  ShowAvatar(currentId);
}

void UIAvatarContent::UpdateUI(Ref<UIProfileSlot> slot) {
  avatar->SetSprite(AvatarSprite(slot->id));
  ShowAvatar(slot->id);
  // The base call comes with the preview already drawn and settles the buttons. The border is not
  // touched, so the avatar is previewed inside the player's current frame.
  UIProfileContent::UpdateUI(slot);
}

int UIAvatarContent::PlayerId() const { return userInfo->idAvatar; }

void UIAvatarContent::Use() {
  const auto analyticName = [this](int id) {
    const AvatarConfigData* entry = userProfileConfig->GetAvatarById(id);
    return entry ? entry->fish->nameAnalytic : std::string();
  };
  // Sent before the assignment below, while the player's info still holds the old id for
  // "current".
  Database::Tracking(AnalyticsEventDefine::profile_avatar_change,
                     {fmt::format("current:{},new:{}", analyticName(userInfo->idAvatar), analyticName(currentId)),
                      AnalyticsValues::Player()});
  userInfo->idAvatar = currentId;
  UIProfileContent::Use();
}

void UIFrameContent::ShowFrame(int id) {
  const FrameConfigData* frame = userProfileConfig->GetFrameById(id);
  nameText->SetText(frame ? frame->name.Content() : std::string());
  // An unknown id counts as owned from the start, which also keeps levelUnlocked from being read
  // through null. A level of 12 puts "12" in place of "%d".
  const bool isInitial = !frame || frame->isInit;
  conditionText->SetText(
      isInitial ? std::string() : Replaced(descriptionLocalize.Content(), "%d", std::to_string(frame->levelUnlocked)));
}

void UIFrameContent::InitUI() {
  UIProfileContent::InitUI();
  currentId = userInfo->idFrame;
  ShowFrame(currentId);
}

void UIFrameContent::UpdateUI(Ref<UIProfileSlot> slot) {
  // Only the border changes, so the frame is previewed around the avatar in use.
  border->SetColor(FrameColor(slot->id));
  ShowFrame(slot->id);
  UIProfileContent::UpdateUI(slot);
}

int UIFrameContent::PlayerId() const { return userInfo->idFrame; }

void UIFrameContent::Use() {
  const auto analyticName = [this](int id) {
    const FrameConfigData* entry = userProfileConfig->GetFrameById(id);
    return entry ? entry->name_analytic : std::string();
  };
  // Here too the old id is reported before it is overwritten.
  Database::Tracking(AnalyticsEventDefine::profile_frame_change,
                     {fmt::format("current:{},new:{}", analyticName(userInfo->idFrame), analyticName(currentId)),
                      AnalyticsValues::Player()});
  userInfo->idFrame = currentId;
  UIProfileContent::Use();
}

void UIProfileNotify::OnEnable() {
  UpdateNotify();
  UIProfileGroup::OnProfileChange->Add(this, &UIProfileNotify::UpdateNotify);
}

void UIProfileNotify::OnDisable() { UIProfileGroup::OnProfileChange->Remove(this); }

void UIAvatarNotify::UpdateNotify() { notifyItem->Active(UserSaveData::Ins()->inventory.AvatarIsDirty()); }

void UIFrameNotify::UpdateNotify() { notifyItem->Active(UserSaveData::Ins()->inventory.FrameIsDirty()); }

void UIProfileAvatar::OnEnable() {
  UpdateUI();
  // A changed avatar or frame needs the full redraw, whereas a changed selection in a list can
  // only affect the dot.
  UIProfileContent::OnProfileChangeAndSave->Add(this, &UIProfileAvatar::UpdateUI);
  UIProfileGroup::OnProfileChange->Add(this, &UIProfileAvatar::UpdateNotify);
}

void UIProfileAvatar::OnDisable() {
  UIProfileContent::OnProfileChangeAndSave->Remove(this);
  UIProfileGroup::OnProfileChange->Remove(this);
}

void UIProfileAvatar::UpdateUI() {
  const UserInfo& info = UserSaveData::Ins()->userInfo;
  currentAvatarObj->SetSprite(AvatarSprite(info.idAvatar));
  border->SetColor(FrameColor(info.idFrame));
  // Runs on every redraw, including the one on enabling, so the league rows also catch up with
  // changes made while this component was disabled.
  ProfileRows::Copy([&info](LeaderboardAnimScrollerData& row) {
    row.idAvatar = info.idAvatar;
    row.idFrame = info.idFrame;
  });
  UpdateNotify();
}

void UIProfileAvatar::UpdateNotify() { profileNotify->Active(UserSaveData::Ins()->inventory.UserProfileIsDirty()); }

}  // namespace game
