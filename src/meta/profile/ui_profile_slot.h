#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace game {

class NotifyItem;
struct UserInfo;
struct UserInventory;
struct UserProfileConfig;

/// One avatar or frame in the picker's list: locked, new (with a dot) or seen, and selected or not.
class UIProfileSlot : public Component {
 public:
  /// A slot was selected. Shared by both lists, of which one is shown at a time.
  static inline Static<Event<Ref<UIProfileSlot>>> OnProfileSelected;

  Ref<Object> lockUI, selectedUI;
  Ref<NotifyItem> claimUI;
  Ref<ui::Button> button;
  int id = 0;

  virtual void Select();
  void Lock(bool value);
  void NotifyClaim(bool value);
  void Deselect();

  bool IsLocked() const { return isLocked; }
  bool IsNotifying() const { return isNotifying; }

 private:
  bool isLocked = false;
  bool isNotifying = false;
};

class UIAvatarSlot : public UIProfileSlot {
 public:
  void Select() override;
};

class UIFrameSlot : public UIProfileSlot {
 public:
  Ref<ui::Image> border;

  void Select() override;
};

/// A list of avatars or of frames, in the order of the configuration's rule: unlocked ones first, new ones before seen
/// ones, then by id. Each time it shows it sorts its slots again and selects the player's own.
class UIProfileGroup : public Component {
 public:
  /// The selection of a list has changed, and with it perhaps a dot.
  static inline Static<Event<>> OnProfileChange;

  std::vector<Ref<UIProfileSlot>> profileSlots;  // all slots below it when none are set

  virtual Ref<UIProfileSlot> CurrentSlot() const = 0;
  virtual void SetCurrentSlot(Ref<UIProfileSlot> slot) = 0;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void SortUI() = 0;
  virtual void OnSlotSelected(Ref<UIProfileSlot> slot);
  /// The player's avatar, or frame.
  virtual int CurrentId() const = 0;
  /// Whether the entry of that id is unlocked, and whether it is seen.
  virtual bool IsOpen(int id, bool& isClaimed) const = 0;

  /// Puts the slots in that order among their siblings.
  void PlaceSlots();

  UserInfo* userInfo = nullptr;
  UserInventory* inventory = nullptr;
  UserProfileConfig* userProfileConfig = nullptr;
};

class UIAvatarGroup : public UIProfileGroup {
 public:
  Ref<UIProfileSlot> CurrentSlot() const override { return currentSlot; }
  void SetCurrentSlot(Ref<UIProfileSlot> slot) override;

 private:
  void SortUI() override;
  int CurrentId() const override;
  bool IsOpen(int id, bool& isClaimed) const override;

  Ref<UIAvatarSlot> currentSlot;
};

class UIFrameGroup : public UIProfileGroup {
 public:
  Ref<UIProfileSlot> CurrentSlot() const override { return currentSlot; }
  void SetCurrentSlot(Ref<UIProfileSlot> slot) override;

 private:
  void SortUI() override;
  int CurrentId() const override;
  bool IsOpen(int id, bool& isClaimed) const override;

  Ref<UIFrameSlot> currentSlot;
};

}  // namespace game
