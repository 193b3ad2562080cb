#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

/// Takes the first character off a text that is not empty. A malformed one reads as "?".
char32_t TakeCharacter(std::string_view& utf8);
void AppendCharacter(std::string& utf8, char32_t code);
void DropLastCharacter(std::string& utf8);
int CountCharacters(std::string_view utf8);

}  // namespace engine::ui
