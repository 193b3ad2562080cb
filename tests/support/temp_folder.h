/*
 * Gives each test a directory of its own under the system's temporary path and deletes it on
 * destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace test {

/// A fresh folder, removed with all it holds when this goes.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp() needs the six X's at the end and overwrites them in place with the name it made.
    std::string name = std::filesystem::temp_directory_path() / "tidegulp-test-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path = name;
  }
  ~TempFolder() {
    // With an error code remove_all() reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace test
