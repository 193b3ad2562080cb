#pragma once

#include <fmt/format.h>

#include <string>

namespace game {

/// The text with the number in place of its "%d".
inline std::string FillNumber(std::string text, auto number) {
  const std::size_t at = text.find("%d");
  return at == std::string::npos ? text : text.replace(at, 2, fmt::format("{}", number));
}

}  // namespace game
