/*
 * Opens system settings pages through the device service. Both calls pass their page as a member
 * function pointer to one helper, which logs a standard exception instead of letting it reach the
 * caller.
 */
#include "foundation/ext/application_ext.h"

#include <exception>

#include "engine/core/log.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game::ApplicationExt {
namespace {

void Open(void (platform::Device::*page)()) {
  try {
    (platform::Services::Get().device.*page)();
  } catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
  }
}

}  // namespace

void OpenAppSettings() { Open(&platform::Device::OpenAppSettings); }

void OpenNotificationSettings() { Open(&platform::Device::OpenNotificationSettings); }

}  // namespace game::ApplicationExt
