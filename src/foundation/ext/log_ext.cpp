/*
 * Messages and the overlay all depend on the shared `isLog` flag, which is read at each call, so
 * while it is false nothing happens.
 */
#include "foundation/ext/log_ext.h"

#include "engine/core/log.h"
#include "foundation/display/fps_display.h"

namespace game::LogExt {

void Log(std::string_view message) {
  // The message is an argument, not the format, so braces in it print as they are.
  if (*isLog) engine::Log::Info("{}", message);
}

void LogWarning(std::string_view message) {
  if (*isLog) engine::Log::Warning("{}", message);
}

void LogError(std::string_view message) {
  if (*isLog) engine::Log::Error("{}", message);
}

void ShowFPS(Ref<Object> parent) {
  if (*isLog) Object::Create("FPS", parent).Add<FPSDisplay>();
}

}  // namespace game::LogExt
