#pragma once

#include <string_view>

namespace engine {

/// Passes on a press or release of the key of that name ("Escape", "AC Back", "Return"), as the window would; false
/// when there is no such key.
bool FeedKeyNamed(std::string_view name, bool isDown);

}  // namespace engine
