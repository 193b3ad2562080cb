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

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& wanted)
    : path(std::filesystem::absolute(wanted.empty() ? UserDataFolder() : wanted)) {
  try {
    std::filesystem::create_directories(path);
    lock = std::make_unique<FileDescriptor>(path / "lock", O_RDWR | O_CREAT);
  } catch (const std::system_error& error) {
    throw std::runtime_error(
        fmt::format("The data folder {} cannot be used: {}.", path.string(), error.code().message()));
  }
  if (flock(lock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("{} is already running on the data folder {}.", kGameName, path.string()));
  }
}

DataFolder::~DataFolder() = default;

}  // namespace platform
