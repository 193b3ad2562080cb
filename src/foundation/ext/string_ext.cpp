#include "foundation/ext/string_ext.h"

#include <algorithm>

namespace game::StringExt {
namespace {

constexpr int kMaxNameLength = 15;

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

bool IsNameLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

UserNameReason IsNameValidate(std::string_view str) {
  const auto length = std::ranges::count_if(str, StartsCharacter);
  if (length == 0 || length > kMaxNameLength) return UserNameReason::NotInRange;
  return std::ranges::all_of(str, IsNameLetter) ? UserNameReason::Validate : UserNameReason::CharInvalid;
}

std::string ToStringEnUs(std::int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

}  // namespace game::StringExt
