/*
 * Keeps a map of texts in memory and writes all of it, encrypted, when an entry changes. The
 * constructor reads the file, or else the backup, and makes a new key when neither can be decoded.
 * Save and Delete change the map and call Write, which seals it into a temporary file and lets
 * SwapIn put that in place. The states recorded for file and backup steer this: an unreadable one
 * is moved away before a write goes on.
 */
#include "platform/save/key_value_file.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr std::string_view kMagicAndVersion = "TGKV\x01";
constexpr std::size_t kSaltBytes = 16;
// 5 bytes of magic and version and 16 of salt make 21. They stay unencrypted, because the salt is
// needed to derive the key.
constexpr std::size_t kHeaderBytes = kMagicAndVersion.size() + kSaltBytes;

// Counts up to a free name, so files set aside earlier survive: beside ".unreadable-1" the next
// becomes ".unreadable-2".
std::filesystem::path UnusedAsideName(const std::filesystem::path& source) {
  for (int number = 1;; ++number) {
    auto name = WithSuffix(source, fmt::format(".unreadable-{}", number));
    if (!std::filesystem::exists(name)) return name;
  }
}

bool newTrouble = false;  // main thread only, like the files themselves

/// Reads the entries, a map of texts by text, and refuses anything else as soon as it shows: nesting above all, which
/// the parser would otherwise follow as deep as the bytes go, and overflow the stack.
class EntriesReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit EntriesReader(std::map<std::string, std::string, std::less<>>& entries) : entries(entries) {}

  // Lets the outermost map through once. A map inside it finds inMap already true, and the answer
  // false ends the parse.
  bool start_object(std::size_t) override { return !std::exchange(inMap, true); }
  bool key(std::string& name) override {
    lastKey = std::move(name);
    return true;
  }
  bool string(std::string& value) override {
    // Refuses a lone text outside a map, which has no key. When a key comes twice, the later value
    // wins.
    if (!inMap) return false;
    entries.insert_or_assign(lastKey, std::move(value));
    return true;
  }
  bool end_object() override { return true; }

  bool null() override { return false; }
  bool boolean(bool) override { return false; }
  bool number_integer(number_integer_t) override { return false; }
  bool number_unsigned(number_unsigned_t) override { return false; }
  bool number_float(number_float_t, const std::string&) override { return false; }
  bool binary(binary_t&) override { return false; }
  bool start_array(std::size_t) override { return false; }
  bool end_array() override { return false; }
  // Answering false instead of throwing makes a cut-off file just another unreadable one.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  std::map<std::string, std::string, std::less<>>& entries;
  bool inMap = false;
  std::string lastKey;
};

}  // namespace

// Reading clears the flag, which all files share: it tells that saving has trouble, not which file
// has it.
bool KeyValueFile::TakeNewTrouble() { return std::exchange(newTrouble, false); }

KeyValueFile::KeyValueFile(std::filesystem::path path, std::string password, FileSystem& files)
    : file(std::move(path)), backup(WithSuffix(file, ".bak")), password(std::move(password)), files(files) {
  fileState = Read(file);
  // Decode replaces the entries when it succeeds, so the backup is read only if the file itself
  // gave none.
  if (fileState != State::Good) backupState = Read(backup);
  // Nothing was decoded, so the map starts empty under a new salt. Otherwise the key of the file
  // that was read stays in use and need not be derived again.
  if (!sealingKey) {
    const std::string salt = SecureRandomBytes(kSaltBytes);
    header = std::string(kMagicAndVersion) + salt;
    sealingKey.emplace(this->password, salt);
  }
  // A failed move does not stop the game from starting: the state stays Unreadable, and Write
  // tries again before it writes.
  try {
    SetAsideUnreadable();
  } catch (const std::exception& error) {
    Report("Saving is held back until the unreadable save can be moved", error);
  }
  // A folder that cannot be written is told at once, not when the first progress is already lost.
  const auto folder = std::filesystem::absolute(file).parent_path();
  // Skipped when the failed move above has already been reported. Errors that are not about
  // storage, such as a missing folder, are left for the first write to meet.
  if (!failing && access(folder.c_str(), W_OK) != 0) {
    const std::system_error error(errno, std::generic_category());
    if (IsStorageUnavailable(error)) Report("The game cannot save in " + folder.string(), error);
  }
}

std::optional<std::string> KeyValueFile::Load(std::string_view key) const {
  const auto entry = entries.find(key);
  if (entry == entries.end()) return std::nullopt;
  return entry->second;
}

bool KeyValueFile::Save(std::string_view key, std::string value) {
  entries.insert_or_assign(std::string(key), std::move(value));
  return Write();
}

// Deleting a key that is not there succeeds without a write.
bool KeyValueFile::Delete(std::string_view key) { return entries.erase(std::string(key)) == 0 || Write(); }

KeyValueFile::State KeyValueFile::Read(const std::filesystem::path& source) {
  try {
    const auto bytes = files.Read(source);
    if (!bytes) return State::Missing;
    return Decode(*bytes) ? State::Good : State::Unreadable;
  } catch (const std::exception&) {
    // A file that exists but cannot be opened or read counts as unreadable too, so it is set aside
    // and not overwritten.
    return State::Unreadable;
  }
}

bool KeyValueFile::Decode(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes || !bytes.starts_with(kMagicAndVersion)) return false;
  const std::string_view itsHeader = bytes.substr(0, kHeaderBytes);
  const SealingKey itsKey(password, itsHeader.substr(kMagicAndVersion.size()));
  // The header is checked along with the text, so a changed version byte or salt fails here as
  // well.
  const auto plain = itsKey.Open(bytes.substr(kHeaderBytes), itsHeader);
  if (!plain) return false;
  // Read into a map of its own: a file that breaks off halfway leaves the entries, header and key
  // as they were.
  std::map<std::string, std::string, std::less<>> read;
  EntriesReader reader(read);
  if (!nlohmann::json::sax_parse(*plain, &reader, nlohmann::json::input_format_t::cbor)) return false;
  entries = std::move(read);
  header = itsHeader;
  sealingKey = itsKey;
  return true;
}

void KeyValueFile::SetAsideUnreadable() {
  // Say the file is unreadable and the backup good. The file moves aside and becomes Missing, so
  // the next SwapIn has no previous file to rename and the good backup stays. Only the write after
  // that replaces it.
  for (const auto& [source, state] : {std::pair(&file, &fileState), std::pair(&backup, &backupState)}) {
    if (*state != State::Unreadable) continue;
    const auto aside = UnusedAsideName(*source);
    // The state changes only after the rename, so a move that throws is tried again next time.
    files.Rename(*source, aside);
    *state = State::Missing;
    // Not the game's log, which a release keeps silent: the player should hear of this.
    fmt::print(stderr, "{} could not be read and is kept as {}.\n", source->string(), aside.filename().string());
  }
}

bool KeyValueFile::Write() {
  const auto temporary = WithSuffix(file, ".tmp");
  try {
    // Throws for as long as an unreadable file cannot be moved, which keeps the steps below from
    // replacing it.
    SetAsideUnreadable();
    std::string plain;
    nlohmann::json::to_cbor(nlohmann::json(entries), plain);
    files.WriteSynced(temporary, header + sealingKey->Seal(plain, header));
    SwapIn(temporary);
    // Comes after the renames, which it makes last. If it fails, the answer is false although the
    // new file is already in its place.
    files.SyncFolder(std::filesystem::absolute(file).parent_path());
    failing = false;
    return true;
  } catch (const std::exception& error) {
    std::error_code ignored;  // a part-written file would only take up the room that is short
    std::filesystem::remove(temporary, ignored);
    Report("The game could not be saved", error);
    return false;
  }
}

void KeyValueFile::Report(std::string_view what, const std::exception& error) {
  // True only for the first failure since the last good write; later ones are logged but raise
  // neither newTrouble nor a fault.
  const bool first = !std::exchange(failing, true);
  if (IsStorageUnavailable(error)) {
    if (first) {
      // Not the game's log alone, which a release keeps silent.
      fmt::print(stderr, "{}: {}\n", what, error.what());
      newTrouble = true;
    }
    return engine::Log::Warning("{}: {}", what, error.what());
  }
  if (!first) return engine::Log::Error("{}: {}", what, error.what());
  newTrouble = true;
  engine::Fault("{}: {}", what, error.what());
}

void KeyValueFile::SwapIn(const std::filesystem::path& temporary) {
  // The file may have been removed from outside since it was last read or written, and renaming it
  // would then fail.
  const bool hasPrevious = fileState == State::Good && std::filesystem::exists(file);
  if (hasPrevious) files.Rename(file, backup);
  try {
    files.Rename(temporary, file);
  } catch (const std::exception&) {
    // Gives the previous file its name back, so fileState still holds and the next write finds it
    // where it expects it.
    if (hasPrevious) files.Rename(backup, file);
    throw;
  }
  fileState = State::Good;
}

}  // namespace platform
