/*
 * Passes the permission request, channels and reminders on to the platform's notification service,
 * which is looked up anew for each call, so nothing is cached here. Channels should be registered
 * before reminders are sent, because a reminder names its channel by id. Delays come in as hours
 * and leave as an absolute local time.
 */
#include "startup/notifications/android_notifications.h"

#include "engine/core/enum_name.h"
#include "foundation/ext/date_time_ext.h"
#include "platform/services.h"
#include "platform/services/notifications.h"

namespace game {
namespace {

constexpr int kDefaultImportance = 3;

platform::Notifications& Service() { return platform::Services::Get().notifications; }

}  // namespace

void AndroidNotifications::RequestAuthorization() { StartRoutine(RequestNotificationPermission()); }

Routine AndroidNotifications::RequestNotificationPermission() {
  co_await Service().RequestPermission();
  // Read after the request has ended, so the line shows the status that the answer left.
  Log::Error("Second UserPermissionToPost: {}", engine::EnumName(Service().UserPermissionToPost()));
}

void AndroidNotifications::RegisterNotificationChannelGroup(const std::string& id, const std::string& name) {
  Service().RegisterChannelGroup({id, name});
}

void AndroidNotifications::RegisterNotificationChannel(const std::string& id, const std::string& name,
                                                       const std::string& description, const std::string& group) {
  Service().RegisterChannel({id, name, description, group, kDefaultImportance});
}

void AndroidNotifications::SendNotification(const std::string& title, const std::string& text, float fireTimeInHours,
                                            const std::string& channelId) {
  // Rounded, not cut: 0.7 hours as a float lies just under 0.7 and gives about 2519.99996 seconds,
  // which becomes 2520 instead of 2519.
  const std::int64_t delay = std::llround(static_cast<double>(fireTimeInHours) * DateTimeExt::kSecondsPerHour);
  Service().Send({.title = title,
                  .text = text,
                  .smallIcon = "icon_1",
                  .largeIcon = "icon_0",
                  .fireTime = DateTimeExt::UnixTimeStampLocalNow() + delay,
                  .channelId = channelId});
}

}  // namespace game
