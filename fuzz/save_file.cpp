// The save file as it lies on the disk, opened as start-up opens it, under the packaged password. The first byte picks
// how the rest is taken. Even: as the entries' plain text, sealed here under the file's own key so that the opening
// gets past the check of the seal and on to the entries. Odd: as the whole file, header and seal included.
//
// Whatever opens is written again and opened once more, and must give back the same entries.
#include <cstdlib>
#include <map>

#include "fuzz/fuzz_game.h"
#include "platform/save/key_value_file.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace {

/// The few files of one save, in memory.
class MemoryFiles : public platform::FileSystem {
 public:
  std::map<std::filesystem::path, std::string> files;

  std::optional<std::string> Read(const std::filesystem::path& file) override {
    const auto found = files.find(file);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  void WriteSynced(const std::filesystem::path& file, std::string_view bytes) override { files[file] = bytes; }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    auto bytes = std::move(files.at(from));
    files.erase(from);
    files[to] = std::move(bytes);
  }
  void SyncFolder(const std::filesystem::path&) override {}
};

constexpr std::string_view kHeader =
    "TGKV\x01"
    "0123456789abcdef";

const std::string& Password() { return platform::Services::Get().settings.save.password; }

const platform::SealingKey& Key() {
  static const platform::SealingKey key(Password(), kHeader.substr(5));
  return key;
}

/// The keys that the game itself keeps in the file, and one more.
constexpr std::string_view kKeys[] = {"UserSaveData", "LeaderboardSaveData", "fuzz"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Game();
  Key();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest = fuzz::Text(data + 1, size - 1);
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "fuzz_save_file.es3";

  MemoryFiles disk;
  disk.files[path] = data[0] % 2 == 0 ? std::string(kHeader) + Key().Seal(rest, kHeader) : std::string(rest);
  std::map<std::string_view, std::optional<std::string>> opened;
  {
    platform::KeyValueFile file(path, Password(), disk);
    if (!disk.files.contains(path)) return 0;  // set aside as unreadable
    for (const auto key : kKeys) opened[key] = file.Load(key);
    if (!file.Save("fuzz", "written")) std::abort();
  }
  opened["fuzz"] = "written";
  const platform::KeyValueFile again(path, Password(), disk);
  for (const auto& [key, value] : opened) {
    if (again.Load(key) != value) std::abort();
  }
  return 0;
}
