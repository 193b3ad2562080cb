#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace game::StringExt {

enum class UserNameReason { Validate, NotInRange, CharInvalid };

inline bool IsValidate(std::string_view str) { return !str.empty(); }

/// A player's name is 1 to 15 letters, digits and underscores.
UserNameReason IsNameValidate(std::string_view str);

/// "1,234,567", in every language.
std::string ToStringEnUs(std::int64_t number);
template <std::floating_point T>
std::string ToStringEnUs(T number) {
  return ToStringEnUs(static_cast<std::int64_t>(std::llround(number)));
}

}  // namespace game::StringExt
