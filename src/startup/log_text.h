#pragma once

namespace game {

/// How the start-up log writes a flag.
inline const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace game
