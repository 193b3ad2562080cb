#pragma once

#include <string>

#include "foundation/prelude.h"

namespace game {

/// Talks to the system's notification service for NotificationController, on whose object it sits.
class AndroidNotifications : public Component {
 public:
  /// Does not wait for the player's answer.
  void RequestAuthorization();
  void RegisterNotificationChannelGroup(const std::string& id, const std::string& name);
  void RegisterNotificationChannel(const std::string& id, const std::string& name, const std::string& description,
                                   const std::string& group);
  void SendNotification(const std::string& title, const std::string& text, float fireTimeInHours,
                        const std::string& channelId);

 private:
  static Routine RequestNotificationPermission();
};

}  // namespace game
