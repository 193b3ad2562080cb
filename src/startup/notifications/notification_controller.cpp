/*
 * Prepares reminders at start-up and schedules them afresh when the game loses focus. SetUp fills
 * the config from the database and registers a channel for each entry; OnFocus refills it and
 * sends one reminder per entry on the channel with that entry's id. A change of localization
 * refills the config as well.
 */
#include "startup/notifications/notification_controller.h"

#include "data/config/notification_config.h"
#include "data/database.h"
#include "level/game_event.h"
#include "platform/services.h"
#include "platform/services/notifications.h"
#include "startup/notifications/android_notifications.h"
#include "startup/profile/profile_controller.h"

namespace game {
namespace {

constexpr float kMinutesPerHour = 60;

}  // namespace

NotificationController::NotificationController() : config(std::make_unique<NotificationConvert>()) {}
NotificationController::~NotificationController() = default;

void NotificationController::SetUp(Callback<> onDone) {
  InitProcess::SetUp(std::move(onDone));
  Instance = this;
  // A switched-off step reports completion at once, without asking for permission or listening for
  // changes of language.
  if (!isActive) return onInitComplete();

  try {
    isDev = ProfileController::Ins()->IsTestEnviroment();
    android->RequestAuthorization();
    UpdateNotificationConvertData();
    RegisterChannels();
  } catch (const std::exception& error) {
    Log::Error("Notification Error with: {}", error.what());
  }
  // Reached after an exception too: trouble with notifications must not hold up the start-up
  // chain.
  onInitComplete();
  GameEvent::OnUpdateLocalize->Add(this, &NotificationController::UpdateNotificationConvertData);
}

bool NotificationController::GrantedPermission() const {
  const platform::PermissionStatus status = platform::Services::Get().notifications.UserPermissionToPost();
  Log::Error("UserPermissionToPost: {}", engine::EnumName(status));
  return status == platform::PermissionStatus::Allowed;
}

void NotificationController::UpdateNotificationConvertData() { config->UpdateData(*Database::notificationConfig()); }

void NotificationController::RegisterChannels() {
  // Only neighbours are compared, so entries of one group should stand together: A, A, B registers
  // A and B once each, while A, B, A registers A twice.
  std::string lastGroup;
  for (const NotificationConvertData& entry : config->data) {
    if (entry.info.group.empty() || entry.info.group == lastGroup) continue;
    lastGroup = entry.info.group;
    android->RegisterNotificationChannelGroup(lastGroup, "Main notifications");
  }
  // Channels come second because they name their group, which has to exist by then.
  for (const NotificationConvertData& entry : config->data) {
    android->RegisterNotificationChannel(entry.info.id, entry.info.name, entry.info.description, entry.info.group);
  }
}

void NotificationController::OnFocus(bool hasFocus) {
  if (hasFocus) return;
  try {
    // The texts name the player's level, which has moved on since the start.
    UpdateNotificationConvertData();
    if (config->data.empty()) return;
    // Without this, the reminders of the last loss of focus would pile up with the new ones. An
    // empty config has returned above and leaves the old ones pending.
    platform::Services::Get().notifications.CancelAll();
    float testMinutes = 0;
    for (const NotificationConvertData& entry : config->data) {
      // In a test build entry.time is ignored: the first reminder is due after 1 minute, the
      // second after 2, passed as 1/60 and 2/60 of an hour.
      const float hours = isDev ? ++testMinutes / kMinutesPerHour : entry.time;
      android->SendNotification(entry.title, entry.content, hours, entry.info.id);
    }
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace game
