#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The packaged files, by paths relative to the assets folder.
class Assets {
 public:
  /// Unless set: "assets" beside the executable, or "../share/tidegulp" from it once installed.
  static const std::filesystem::path& Folder();
  static void SetFolder(std::filesystem::path folder);

  static std::filesystem::path PathOf(std::string_view path) { return Folder() / path; }
  static bool Exists(std::string_view path);
  /// The file's bytes. Throws an error that names the file when it cannot be read.
  static std::string Read(std::string_view path);
  /// The sorted names, without extension, of the files in `folder` that end in `extension`.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");
};

}  // namespace engine
