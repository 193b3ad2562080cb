/*
 * Converts between UTF-8 bytes and code points, and edits or counts text by character, telling
 * continuation bytes by their top two bits, 10.
 */
#include "engine/ui/utf8.h"

#include <algorithm>
#include <bit>

namespace engine::ui {
namespace {

constexpr int kBitsPerContinuation = 6;
constexpr char32_t kContinuationBits = 0x3f;

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

char32_t TakeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  // The leading one bits give the sequence length. 0xC3 0xA9 has two, so the lead keeps 0xC3 &
  // 0x1F = 3, and 3 << 6 | 0x29 makes 0xE9.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';

  char32_t code = lead & (0x7fu >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text, and the next call starts with it.
    if (utf8.empty() || !IsContinuation(utf8.front())) return U'?';
    code = code << kBitsPerContinuation | (static_cast<char32_t>(utf8.front()) & kContinuationBits);
    utf8.remove_prefix(1);
  }
  return code;
}

void AppendCharacter(std::string& utf8, char32_t code) {
  const int continuations = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  // Only the low byte survives the cast: for two continuations 0xff80 >> 2 is 0x3fe0, which leaves
  // the mark 0xe0.
  const char32_t leadMark = continuations == 0 ? 0 : 0xff80u >> continuations;
  utf8 += static_cast<char>(leadMark | code >> (continuations * kBitsPerContinuation));
  for (int i = continuations - 1; i >= 0; --i) {
    utf8 += static_cast<char>(0x80 | (code >> (i * kBitsPerContinuation) & kContinuationBits));
  }
}

void DropLastCharacter(std::string& utf8) {
  while (!utf8.empty() && IsContinuation(utf8.back())) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

int CountCharacters(std::string_view utf8) {
  return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return !IsContinuation(byte); }));
}

}  // namespace engine::ui
