#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine::ui {

/// Reads "RGB", "RGBA", "RRGGBB" or "RRGGBBAA", with or without a "#", or a basic colour's name such as "red".
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine::ui
