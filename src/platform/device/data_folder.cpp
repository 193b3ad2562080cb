#include "platform/device/data_folder.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/options.h"
#include "platform/save/file_descriptor.h"

namespace platform {
namespace {

std::filesystem::path UserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && std::filesystem::path(data).is_absolute()) return std::filesystem::path(data) / "tidegulp";
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') throw std::runtime_error("HOME is not set: name a folder with --data-dir.");
  return std::filesystem::path(home) / ".local/share/tidegulp";
}

/// A folder that can be read but not written still holds a save worth playing from: the game tells the player when
/// its first save fails. Nothing can be written there, so a lock that cannot be made guards nothing.
std::unique_ptr<FileDescriptor> OpenLock(const std::filesystem::path& file) {
  try {
    return std::make_unique<FileDescriptor>(file, O_RDWR | O_CREAT);
  } catch (const std::system_error& error) {
    const int code = error.code().value();
    if (code != EROFS && code != EACCES && code != ENOSPC && code != EDQUOT) throw;
  }
  if (!std::filesystem::exists(file)) return nullptr;
  return std::make_unique<FileDescriptor>(file, O_RDONLY);
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& wanted)
    : path(std::filesystem::absolute(wanted.empty() ? UserDataFolder() : wanted)) {
  try {
    std::filesystem::create_directories(path);
    lock = OpenLock(path / "lock");
  } catch (const std::system_error& error) {
    throw std::runtime_error(
        fmt::format("The data folder {} cannot be used: {}.", path.string(), error.code().message()));
  }
  if (lock && flock(lock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("{} is already running on the data folder {}.", kGameName, path.string()));
  }
}

DataFolder::~DataFolder() = default;

}  // namespace platform
