#pragma once

#include <memory>

#include "startup/steps/init_process.h"

namespace game {

class AndroidNotifications;
struct NotificationConvert;

/// The start-up step that asks for the permission to post reminders and registers their channels. From then on it
/// replaces the pending reminders whenever the game goes to the background.
class NotificationController : public InitProcess {
 public:
  /// Set by SetUp.
  static inline Static<Ref<NotificationController>> Instance;

  NotificationController();
  ~NotificationController() override;

  Ref<AndroidNotifications> android;
  bool isActive = true;

  void SetUp(Callback<> onDone) override;
  bool GrantedPermission() const;

 private:
  void OnFocus(bool hasFocus) override;

  void UpdateNotificationConvertData();
  void RegisterChannels();

  std::unique_ptr<NotificationConvert> config;
  bool isDev = false;
};

}  // namespace game
