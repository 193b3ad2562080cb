#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/operation.h"
#include "platform/settings.h"

namespace platform {

class Shell;

/// A desktop asks nobody for this permission: the settings file stands in for the user's choice.
enum class PermissionStatus { Allowed, Denied };

struct NotificationChannelGroup {
  std::string id, name;
};

struct NotificationChannel {
  std::string id, name, description, group;
  int importance = 0;
};

struct Notification {
  std::string title, text;
  std::string smallIcon, largeIcon;  // names of pictures in the assets' "icons" folder
  std::int64_t fireTime = 0;         // Unix seconds
  std::string channelId;
};

/// Local notifications: a pending list, each entry of which is posted to the desktop when its time comes while the game
/// is running. As on a phone, one without permission or without a registered channel is dropped. Owned by Services.
class Notifications {
 public:
  Notifications(const Settings::Notifications& settings, Shell& shell) : settings(settings), shell(shell) {}

  PermissionStatus UserPermissionToPost() const;
  Operation<PermissionStatus> RequestPermission() const;

  void RegisterChannelGroup(NotificationChannelGroup group) { groups.push_back(std::move(group)); }
  void RegisterChannel(NotificationChannel channel) { channels.push_back(std::move(channel)); }
  void Send(Notification notification) { pending.push_back(std::move(notification)); }
  void CancelAll() { pending.clear(); }

  const std::vector<NotificationChannelGroup>& Groups() const { return groups; }
  const std::vector<NotificationChannel>& Channels() const { return channels; }
  const std::vector<Notification>& Pending() const { return pending; }

  void PostDue();

 private:
  const Settings::Notifications& settings;
  Shell& shell;
  std::vector<NotificationChannelGroup> groups;
  std::vector<NotificationChannel> channels;
  std::vector<Notification> pending;
};

}  // namespace platform
