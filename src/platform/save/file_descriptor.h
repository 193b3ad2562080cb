#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace platform {

[[noreturn]] inline void ThrowFileError(const char* action, const std::filesystem::path& file) {
  const int code = errno;
  throw std::system_error(code, std::generic_category(), std::string("cannot ") + action + " " + file.string());
}

/// An open file, closed when this goes. Files it creates are for their owner's eyes only.
class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& file, int flags) : number(open(file.c_str(), flags | O_CLOEXEC, 0600)) {
    if (number < 0) ThrowFileError("open", file);
  }
  ~FileDescriptor() { close(number); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Number() const { return number; }

 private:
  int number;
};

}  // namespace platform
