#include "foundation/ext/log_ext.h"

#include "engine/core/log.h"

namespace game::LogExt {

void Log(std::string_view message) {
  if (*isLog) engine::Log::Info("{}", message);
}

void LogWarning(std::string_view message) {
  if (*isLog) engine::Log::Warning("{}", message);
}

void LogError(std::string_view message) {
  if (*isLog) engine::Log::Error("{}", message);
}

}  // namespace game::LogExt
