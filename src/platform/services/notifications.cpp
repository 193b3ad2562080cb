/*
 * Answers permission requests from the settings and posts pending notifications once they are due.
 * Nothing here runs a timer, so PostDue has to be called regularly.
 */
#include "platform/services/notifications.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/calendar.h"
#include "platform/device/shell.h"

namespace platform {

PermissionStatus Notifications::UserPermissionToPost() const {
  return settings.allowed ? PermissionStatus::Allowed : PermissionStatus::Denied;
}

Operation<PermissionStatus> Notifications::RequestPermission() const {
  return Operation<PermissionStatus>::Success(UserPermissionToPost());
}

void Notifications::PostDue() {
  // The predicate also does the posting. It runs exactly once for each entry, so none is posted
  // twice.
  std::erase_if(pending, [this](const Notification& notification) {
    if (notification.fireTime > engine::Calendar::Now()) return false;
    // The channel is looked up when the notification is due, so it may be registered after Send.
    const bool hasChannel = std::ranges::count(channels, notification.channelId, &NotificationChannel::id) > 0;
    if (settings.allowed && hasChannel) {
      const std::string& icon = notification.largeIcon.empty() ? notification.smallIcon : notification.largeIcon;
      shell.PostNotification(notification.title, notification.text, engine::Assets::PathOf("icons/" + icon + ".png"));
    }
    return true;
  });
}

}  // namespace platform
