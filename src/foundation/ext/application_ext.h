#pragma once

/// The system's settings pages for this application. A failure is only logged.
namespace game::ApplicationExt {

void OpenAppSettings();
void OpenNotificationSettings();

}  // namespace game::ApplicationExt
