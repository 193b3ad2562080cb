/*
 * Carries out the file operations with POSIX calls, which unlike the standard library can sync.
 * Failures become std::system_error with the errno value, by which IsStorageUnavailable sorts
 * them. Replace is built from the virtual steps, so overrides take effect in it too.
 */
#include "platform/save/file_system.h"

#include <array>
#include <cerrno>
#include <system_error>

#include "platform/save/file_descriptor.h"

namespace platform {

bool IsStorageUnavailable(const std::exception& error) {
  // The errors of std::filesystem derive from system_error, so a failed Rename is recognised as
  // well.
  const auto* system = dynamic_cast<const std::system_error*>(&error);
  // Errno values, whether they come in the generic or in the system category.
  if (system == nullptr) return false;
  switch (system->code().value()) {
    case ENOSPC:
    case EDQUOT:
    case EROFS:
    case EACCES:
    case EPERM: return true;
    default: return false;
  }
}

FileSystem& FileSystem::Real() {
  static FileSystem real;
  return real;
}

std::optional<std::string> FileSystem::Read(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  const FileDescriptor in(file, O_RDONLY);
  std::string bytes;
  std::array<char, 16384> block;
  for (;;) {
    // Signals can interrupt a read, which is then repeated. A short block is no sign of the end;
    // only a count of 0 is.
    const ssize_t count = TEMP_FAILURE_RETRY(read(in.Number(), block.data(), block.size()));
    if (count < 0) ThrowFileError("read", file);
    if (count == 0) return bytes;
    bytes.append(block.data(), static_cast<std::size_t>(count));
  }
}

void FileSystem::WriteSynced(const std::filesystem::path& file, std::string_view bytes) {
  const FileDescriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
  // A write may take fewer bytes than offered; the rest goes out in the next round.
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(out.Number(), bytes.data(), bytes.size()));
    if (count < 0) ThrowFileError("write", file);
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  // Without this the bytes may still sit in the system's cache when the file is closed.
  if (fsync(out.Number()) != 0) ThrowFileError("sync", file);
}

void FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::rename(from, to);
}

void FileSystem::SyncFolder(const std::filesystem::path& folder) {
  const FileDescriptor handle(folder, O_RDONLY | O_DIRECTORY);
  // Some file systems cannot sync a folder, and say so with EINVAL.
  if (fsync(handle.Number()) != 0 && errno != EINVAL) ThrowFileError("sync", folder);
}

void FileSystem::Replace(const std::filesystem::path& file, std::string_view bytes) {
  // In the same folder, thus normally on the same file system, across which a rename cannot reach.
  const auto temporary = WithSuffix(file, ".tmp");
  WriteSynced(temporary, bytes);
  Rename(temporary, file);
}

}  // namespace platform
