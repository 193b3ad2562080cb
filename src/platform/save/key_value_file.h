#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/save/cipher.h"
#include "platform/save/file_system.h"

namespace platform {

/// One encrypted file of texts by key, read once and then answered from memory. Owned by Services.
///
/// Whatever happens during a write, a whole earlier or later state remains: the new file is synced under another
/// name, the previous one becomes "<name>.bak", and only then does the new one take its place. A file that cannot be
/// read is moved to "<name>.unreadable-N", never overwritten, and the backup is used.
///
/// On disk: "TGKV", a version byte, a 16-byte salt, then the sealed entries as CBOR.
class KeyValueFile {
 public:
  KeyValueFile(std::filesystem::path file, std::string password, FileSystem& files = FileSystem::Real());

  bool Exists(std::string_view key) const { return entries.contains(key); }
  std::optional<std::string> Load(std::string_view key) const;
  /// Both write the file at once. A failed write is reported as a fault and answers false; the change stays in
  /// memory and goes out with the next write.
  bool Save(std::string_view key, std::string value);
  bool Delete(std::string_view key);

  /// True once after writes begin to fail, until one succeeds again: the moment to tell the player that progress is
  /// not being kept. A full disk or a folder that cannot be written is the player's to mend and is only logged; any
  /// other failure is a fault, reported once for each run of failures.
  static bool TakeNewTrouble();

 private:
  enum class State { Missing, Good, Unreadable };

  State Read(const std::filesystem::path& source);
  bool Decode(std::string_view bytes);
  void SetAsideUnreadable();
  bool Write();
  void SwapIn(const std::filesystem::path& temporary);
  void Report(std::string_view what, const std::exception& error);

  std::filesystem::path file;
  std::filesystem::path backup;
  std::string password;
  FileSystem& files;
  State fileState = State::Missing;
  State backupState = State::Missing;  // looked at only when the file itself is no good
  bool failing = false;
  std::string header;
  std::optional<SealingKey> sealingKey;
  std::map<std::string, std::string, std::less<>> entries;
};

}  // namespace platform
