/*
 * Turns the command line into Options, or into the exit code with which the run should end. The
 * parser fills the folder, the settings file and the flag directly; the size passes through a
 * text, which WindowSize::Parse checks during parsing and converts afterwards.
 */
#include "platform/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>

namespace platform {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;
constexpr int kUsageExitCode = 2;

// Takes the whole text or nothing: "540" gives 540, while "540px" stops short of its end and
// "99999999999" overflows, so both give none.
std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  const bool whole = error == std::errc() && end == text.data() + text.size();
  if (!whole || side < kSmallestSide || side > kLargestSide) return std::nullopt;
  return side;
}

}  // namespace

std::string_view GameVersion() { return TIDEGULP_VERSION; }

std::optional<WindowSize> WindowSize::Parse(std::string_view text) {
  // Splits at the first 'x', so "540x960x2" leaves "960x2" as the height, which ParseSide refuses.
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = ParseSide(text.substr(0, cross));
  const auto height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
}

std::variant<Options, int> ParseCommandLine(int argc, const char* const* argv) {
  Options options;
  std::string size;
  CLI::App parser(fmt::format("{}: eat smaller fish, flee bigger ones, grow.", kGameName), "tidegulp");
  parser.set_version_flag("--version", fmt::format("{} {}", kGameName, GameVersion()));
  parser.add_option("--data-dir", options.dataDir, "Folder for the save (default: ~/.local/share/tidegulp)")
      ->type_name("DIR");
  parser.add_option("--settings", options.settingsFile, "JSON file laid over the packaged settings")->type_name("FILE");
  parser.add_option("--size", size, "Window size in pixels, such as 540x960")
      ->type_name("WxH")
      ->check([](const std::string& text) {
        return WindowSize::Parse(text) ? ""
                                       : fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide);
      });
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the display");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and the version also arrive as exceptions; exit prints their text and returns 0. Every
    // other code becomes 2.
    return parser.exit(error) == 0 ? 0 : kUsageExitCode;
  }
  // Without --size the text has no 'x', so the size stays unset.
  options.size = WindowSize::Parse(size);
  return options;
}

}  // namespace platform
