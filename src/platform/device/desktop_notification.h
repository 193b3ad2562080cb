#pragma once

#include <string>

namespace platform {

/// Hands a notification to the desktop's notification service on the session bus; without one, nothing happens.
/// Blocks for up to a second, so it is for a worker thread.
void PostDesktopNotification(const std::string& title, const std::string& text, const std::string& iconFile);

}  // namespace platform
