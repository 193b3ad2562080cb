/*
 * Handles the slots of the picker and the two lists that hold them, avatars and frames. Selecting
 * a slot claims its id in the inventory, marks the slot and raises OnProfileSelected. The
 * listening group then deselects the previous slot, stores the new one and raises OnProfileChange,
 * which refreshes the dots. On enabling, a group sorts and resets its slots and selects the
 * player's own through this same path.
 */
#include "meta/profile/ui_profile_slot.h"

#include <algorithm>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "meta/widgets/notify_item.h"

namespace game {

void UIProfileSlot::Select() {
  if (isNotifying) claimUI->Active(false);
  // The selected slot cannot be pressed again until Deselect makes its button interactive.
  button->SetInteractable(false);
  selectedUI->SetActive(true);
  OnProfileSelected(this);
}

void UIProfileSlot::Lock(bool value) {
  isLocked = value;
  lockUI->SetActive(value);
}

void UIProfileSlot::NotifyClaim(bool value) {
  isNotifying = value;
  claimUI->Active(value);
}

void UIProfileSlot::Deselect() {
  button->SetInteractable(true);
  selectedUI->SetActive(false);
}

void UIAvatarSlot::Select() {
  // The first selection is what makes a new avatar seen.
  UserSaveData::Ins()->inventory.ClaimAvatar(id);
  UIProfileSlot::Select();
}

void UIFrameSlot::Select() {
  // Claimed before the base call, whose event leads to the dots being worked out from the
  // inventory. The other way round, this frame would still count as new.
  UserSaveData::Ins()->inventory.ClaimFrame(id);
  UIProfileSlot::Select();
}

void UIProfileGroup::OnCreate() {
  UserSaveData& save = *UserSaveData::Ins();
  userInfo = &save.userInfo;
  inventory = &save.inventory;
  userProfileConfig = Database::userProfileConfig();
  if (profileSlots.empty()) profileSlots = GetObject().GetAllInChildren<UIProfileSlot>(true);
}

void UIProfileGroup::OnEnable() {
  SortUI();
  // Subscribed before the player's own slot is selected below, as the group would otherwise miss
  // that event and keep no current slot.
  UIProfileSlot::OnProfileSelected->Add(this, &UIProfileGroup::OnSlotSelected);
  Ref<UIProfileSlot> own;
  for (const auto& slot : profileSlots) {
    slot->Deselect();
    if (slot->id == CurrentId()) {
      own = slot;
      // The entry in use is shown as open without asking the inventory.
      slot->Lock(false);
      continue;
    }
    bool isClaimed = false;
    const bool isOpen = IsOpen(slot->id, isClaimed);
    slot->Lock(!isOpen);
    // The dot needs both conditions: an entry that is open but not yet claimed has one, a locked
    // entry has none.
    slot->NotifyClaim(isOpen && !isClaimed);
  }
  // When the list shows again, the same slot may still be stored. OnSlotSelected would then return
  // early and OnProfileChange would not be raised.
  SetCurrentSlot(nullptr);
  if (own) own->Select();
}

void UIProfileGroup::OnDisable() { UIProfileSlot::OnProfileSelected->Remove(this); }

void UIProfileGroup::OnSlotSelected(Ref<UIProfileSlot> slot) {
  if (slot == CurrentSlot()) return;
  if (const auto previous = CurrentSlot()) previous->Deselect();
  SetCurrentSlot(slot);
  OnProfileChange();
}

// Sorting reorders only the vector, and the sibling index carries that order over to the objects.
void UIProfileGroup::PlaceSlots() {
  for (std::size_t i = 0; i < profileSlots.size(); ++i)
    profileSlots[i]->GetObject().SetSiblingIndex(static_cast<int>(i));
}

void UIAvatarGroup::SetCurrentSlot(Ref<UIProfileSlot> slot) {
  currentSlot = slot ? slot->GetObject().Get<UIAvatarSlot>() : nullptr;
}

void UIAvatarGroup::SortUI() {
  const UserProfileConfig& config = *userProfileConfig;
  std::ranges::sort(profileSlots, [&config](const auto& a, const auto& b) {
    const AvatarConfigData* left = config.GetAvatarById(a->id);
    const AvatarConfigData* right = config.GetAvatarById(b->id);
    // Ids decide the order when either entry is absent from the configuration.
    return left && right ? left->CompareTo(*right) < 0 : a->id < b->id;
  });
  PlaceSlots();
}

int UIAvatarGroup::CurrentId() const { return userInfo->idAvatar; }

bool UIAvatarGroup::IsOpen(int id, bool& isClaimed) const { return inventory->IsOpenAvatar(id, isClaimed); }

void UIFrameGroup::SetCurrentSlot(Ref<UIProfileSlot> slot) {
  currentSlot = slot ? slot->GetObject().Get<UIFrameSlot>() : nullptr;
}

void UIFrameGroup::SortUI() {
  const UserProfileConfig& config = *userProfileConfig;
  std::ranges::sort(profileSlots, [&config](const auto& a, const auto& b) {
    const FrameConfigData* left = config.GetFrameById(a->id);
    const FrameConfigData* right = config.GetFrameById(b->id);
    return left && right ? left->CompareTo(*right) < 0 : a->id < b->id;
  });
  PlaceSlots();
}

int UIFrameGroup::CurrentId() const { return userInfo->idFrame; }

bool UIFrameGroup::IsOpen(int id, bool& isClaimed) const { return inventory->IsOpenFrame(id, isClaimed); }

}  // namespace game
