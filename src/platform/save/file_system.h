#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The few file operations on which saving rests. Each throws std::system_error when it fails; they are virtual so
/// that tests can make each one fail in turn.
class FileSystem {
 public:
  static FileSystem& Real();
  virtual ~FileSystem() = default;

  /// None when there is no such file.
  virtual std::optional<std::string> Read(const std::filesystem::path& file);
  /// Returns once the bytes are on the disk.
  virtual void WriteSynced(const std::filesystem::path& file, std::string_view bytes);
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  /// Makes the renames inside a folder last through a power cut.
  virtual void SyncFolder(const std::filesystem::path& folder);

  /// Writes beside the file and renames, so that a reader finds the old bytes or the new ones and never a part.
  void Replace(const std::filesystem::path& file, std::string_view bytes);
};

/// Whether a failure is one of a full disk, a quota or a folder that cannot be written: the player's to mend, not a
/// fault of the game.
bool IsStorageUnavailable(const std::exception& error);

/// "save.es3" and ".bak" give "save.es3.bak".
inline std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) { return file += suffix; }

}  // namespace platform
