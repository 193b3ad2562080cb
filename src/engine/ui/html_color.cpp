/*
 * Turns a colour name or hex digits into a colour, trying the exact, case-sensitive names first
 * and giving nothing for text that fits neither.
 */
#include "engine/ui/html_color.h"

#include <charconv>

namespace engine::ui {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"white", 0xffffff},  {"grey", 0x808080},   {"red", 0xff0000},
    {"orange", 0xffa500}, {"yellow", 0xffff00}, {"green", 0x008000},  {"cyan", 0x00ffff},
    {"blue", 0x0000ff},   {"purple", 0x800080}, {"magenta", 0xff00ff}};

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (text == name) return Color::Hex(rgb);
  }
  if (text.starts_with('#')) text.remove_prefix(1);
  // Digits per channel: "f80" has one, "ff8800" two, and any other length is refused.
  const std::size_t digits = text.size() == 3 || text.size() == 4 ? 1 : text.size() == 6 || text.size() == 8 ? 2 : 0;
  if (digits == 0) return {};

  // Alpha stays 1 when the text gives only three channels.
  std::array channels{1.f, 1.f, 1.f, 1.f};
  for (std::size_t i = 0; i < text.size() / digits; ++i) {
    const char* begin = text.data() + i * digits;
    unsigned value = 0;
    // Stopping early means that a character was no hex digit, as in "#red".
    if (std::from_chars(begin, begin + digits, value, 16).ptr != begin + digits) return {};
    // Short and long forms agree: 8 / 15 equals 0x88 / 255.
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine::ui
