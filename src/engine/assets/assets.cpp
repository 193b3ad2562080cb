/*
 * Finds the assets folder once, on first need, and resolves the other calls' relative paths
 * against it.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/static.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Static<fs::path> assetsFolder;

// Relies on Linux's link to the running program, so the working directory does not matter. The
// installed folder is taken relative to the parent of the executable's folder.
fs::path FolderOfExecutable() {
  const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
  return fs::exists(home / "assets") ? home / "assets" : home.parent_path() / TIDEGULP_INSTALLED_ASSETS;
}

}  // namespace

const fs::path& Assets::Folder() {
  if (assetsFolder->empty()) assetsFolder = FolderOfExecutable();
  return *assetsFolder;
}

// Setting an empty path brings back the search on the next use.
void Assets::SetFolder(fs::path folder) { assetsFolder = std::move(folder); }

bool Assets::Exists(std::string_view path) {
  std::error_code ignored;
  return fs::is_regular_file(PathOf(path), ignored);
}

std::string Assets::Read(std::string_view path) {
  const std::ifstream file(PathOf(path), std::ios::binary);
  if (!file) throw std::runtime_error("Cannot read " + PathOf(path).string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  // A folder that cannot be opened gives an empty list instead of an error.
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(PathOf(folder), ignored)) {
    if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
  }
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::ranges::sort(names);
  return names;
}

}  // namespace engine
