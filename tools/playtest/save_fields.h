#pragma once

#include <string>

namespace playtest {

/// A field of the player's save, by JSON pointer, as JSON text. Both throw Failure when there is no such field.
std::string GetSaveField(const std::string& pointer);
/// For use before the first frame. A value that is no JSON is taken as a text.
void SetSaveField(const std::string& pointer, const std::string& value);

}  // namespace playtest
