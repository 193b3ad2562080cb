#pragma once

#include <string_view>

#include "engine/core/static.h"
#include "foundation/prelude.h"

/// Logging and the frame-rate overlay, for builds whose profile asks for them.
namespace game::LogExt {

inline engine::Static<bool> isLog;

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// Adds the frame-rate overlay under `parent`, or at the top of the scene.
void ShowFPS(Ref<Object> parent);

}  // namespace game::LogExt
