#pragma once

#include <filesystem>
#include <memory>

namespace platform {

class FileDescriptor;

/// The folder that holds the save, locked for as long as this lives: two copies of the game would overwrite each
/// other's progress. The system drops the lock when the process ends, however it ends.
class DataFolder {
 public:
  /// Creates the folder; an empty path means the user's data folder. Throws std::runtime_error with a message for
  /// the player when it cannot be used or another copy holds it.
  explicit DataFolder(const std::filesystem::path& wanted);
  ~DataFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
  std::unique_ptr<FileDescriptor> lock;
};

}  // namespace platform
