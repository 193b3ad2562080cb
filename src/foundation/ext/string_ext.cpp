#include "foundation/ext/string_ext.h"

#include <algorithm>

namespace game::StringExt {
namespace {

constexpr int kMaxNameLength = 15;

/// How many UTF-16 units a byte of UTF-8 adds: one for the start of a character, one more for a character beyond the
/// basic plane, which takes a pair.
int Utf16Units(char byte) {
  const auto bits = static_cast<unsigned char>(byte);
  if ((bits & 0xc0) == 0x80) return 0;
  return (bits & 0xf8) == 0xf0 ? 2 : 1;
}

bool IsNameLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

UserNameReason IsNameValidate(std::string_view str) {
  // Counted in UTF-16 units, so that an emoji, which takes a pair of them, counts twice.
  int length = 0;
  for (const char byte : str) length += Utf16Units(byte);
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
