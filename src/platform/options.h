#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

namespace platform {

inline constexpr std::string_view kGameName = "Tidegulp";

std::string_view GameVersion();

struct WindowSize {
  int width = 0;
  int height = 0;

  /// Reads "540x960". None when the text has another form or the size is unreasonable.
  static std::optional<WindowSize> Parse(std::string_view text);
};

/// How this run was asked for: by the command line for the game, by hand for tests and tools.
struct Options {
  std::filesystem::path dataDir;       // empty: the user's data folder
  std::filesystem::path settingsFile;  // laid over the packaged settings; may be empty
  std::optional<WindowSize> size;
  bool fullscreen = false;
  /// No window and simulated time: the desktop is left alone, and frames slow to real time while a server is asked.
  bool headless = false;
};

/// The options, or the exit code once help, the version or a mistake has been printed.
std::variant<Options, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace platform
