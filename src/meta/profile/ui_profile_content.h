#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/localize_object.h"
#include "foundation/prelude.h"

namespace game {

class NotifyItem;
class UIProfileSlot;
struct UserInfo;
struct UserProfileConfig;

/// The detail area beside a picker's list: the chosen avatar or frame, how it is unlocked, and the button that puts it
/// in use.
class UIProfileContent : public Component {
 public:
  /// The player's avatar or frame has changed.
  static inline Static<Event<>> OnProfileChangeAndSave;

  Ref<ui::Image> avatar;  // the picture shown
  Ref<ui::Image> border;
  Ref<ui::Text> nameText, conditionText;
  Ref<Object> useButtonObj, inUseButtonObj;
  LocalizeObject descriptionLocalize;  // the unlock condition, with "%s" or "%d"

  int CurrentId() const { return currentId; }

  virtual void Use();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void InitUI();
  virtual void UpdateUI(Ref<UIProfileSlot> slot);
  /// The player's own, for the use button.
  virtual int PlayerId() const = 0;
  /// The use button and the in-use mark for a slot that is, or is not, locked.
  void ShowUseState(bool isLocked) const;

  UserProfileConfig* userProfileConfig = nullptr;
  UserInfo* userInfo = nullptr;
  int currentId = 0;
};

class UIAvatarContent : public UIProfileContent {
 public:
  void Use() override;

 private:
  void InitUI() override;
  void UpdateUI(Ref<UIProfileSlot> slot) override;
  int PlayerId() const override;
  void ShowAvatar(int id);
};

class UIFrameContent : public UIProfileContent {
 public:
  void Use() override;

 private:
  void InitUI() override;
  void UpdateUI(Ref<UIProfileSlot> slot) override;
  int PlayerId() const override;
  void ShowFrame(int id);
};

/// A tab's red dot in the picker.
class UIProfileNotify : public Component {
 public:
  Ref<NotifyItem> notifyItem;

  virtual void UpdateNotify() {}

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class UIAvatarNotify : public UIProfileNotify {
 public:
  void UpdateNotify() override;
};

class UIFrameNotify : public UIProfileNotify {
 public:
  void UpdateNotify() override;
};

/// The player's avatar in its frame on the lobby's profile button, with a dot while something new waits in the picker.
/// It also keeps the player's rows of the league table in step with the profile.
class UIProfileAvatar : public Component {
 public:
  Ref<NotifyItem> profileNotify;
  Ref<ui::Image> border;
  Ref<ui::Button> profileButton;
  Ref<ui::Image> currentAvatarObj;

  void UpdateUI();
  void UpdateNotify();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
