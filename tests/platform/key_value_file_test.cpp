/*
 * Tests the sealed save file against damage, a wrong password, failing disks and a process killed
 * in mid-write. A save replaces the main file and keeps the earlier one as a backup; a load that
 * cannot read the main file sets it aside under another name and turns to the backup. Failures are
 * injected by a file system that counts its operations, and most results are checked by opening
 * the file anew, so they come from disk and not from memory. Faults and the trouble flag are
 * shared by the whole process, so tests take them to start clean. Decryption of a stream in pieces
 * is covered at the end.
 */
#include "platform/save/key_value_file.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/log.h"
#include "platform/device/data_folder.h"
#include "platform/save/file_descriptor.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

constexpr const char* kPassword = "abcdefghijklmno";

/// Fails from the operation numbered `failAt` on, `failures` times; a failing write leaves half its bytes behind.
class FailingFileSystem : public FileSystem {
 public:
  // A negative number switches the failures off, and the tests use this to let the disk recover.
  int failAt = -1;
  int failures = 1;
  // Counts on without a reset, so a test that wants the next operation to fail sets failAt
  // relative to this number.
  int operations = 0;
  int error = EIO;

  std::optional<std::string> Read(const std::filesystem::path& file) override {
    Step();
    return FileSystem::Read(file);
  }
  void WriteSynced(const std::filesystem::path& file, std::string_view bytes) override {
    FileSystem::WriteSynced(file, bytes.substr(0, bytes.size() / 2));
    Step();
    FileSystem::WriteSynced(file, bytes);
  }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    Step();
    FileSystem::Rename(from, to);
  }
  // Counted like the others, but no real sync is made.
  void SyncFolder(const std::filesystem::path&) override { Step(); }

 private:
  void Step() {
    // The number is taken before the check, so failed operations count too. With failAt 5 and
    // failures 2, operations 5 and 6 throw and 7 works again.
    const int number = operations++;
    if (failAt >= 0 && number >= failAt && number < failAt + failures)
      throw std::system_error(error, std::generic_category());
  }
};

class KeyValueFileTest : public testing::Test {
 protected:
  // A new KeyValueFile has nothing in memory, so this shows what a later run would find.
  std::optional<std::string> Reopened() const { return KeyValueFile(path, kPassword).Load("key"); }
  std::string Bytes(const std::string& suffix = "") const { return disk.Read(WithSuffix(path, suffix)).value_or(""); }
  // Leaves "new" in the main file and "old" in the backup. The tests tell by the value which of
  // the two was read.
  void SaveOldThenNew() const {
    KeyValueFile file(path, kPassword);
    file.Save("key", "old");
    file.Save("key", "new");
  }

  test::TempFolder folder;
  // Must be declared after `folder`, since members are initialised in that order.
  std::filesystem::path path = folder.Path() / "save.es3";
  FileSystem& disk = FileSystem::Real();
};

TEST_F(KeyValueFileTest, KeepsEntriesAcrossRunsAndShowsNoneOfThem) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // The last byte is not valid UTF-8, so values must be kept as raw bytes.
  const std::string value("gold \0\xff", 7);
  KeyValueFile file(path, kPassword);
  EXPECT_FALSE(file.Exists("key"));
  file.Save("key", value);
  const std::string firstBytes = Bytes();
  file.Save("other", "x");
  // Adding and removing the entry brings the contents back to those behind firstBytes, so the two
  // files below hold equal entries.
  file.Delete("other");

  EXPECT_EQ(Reopened(), value);
  EXPECT_FALSE(file.Exists("other"));
  EXPECT_FALSE(KeyValueFile(path, kPassword).Exists("other"));
  EXPECT_EQ(Bytes().find("gold"), std::string::npos);
  EXPECT_NE(Bytes(), firstBytes) << "the same entries must not be sealed under the same nonce";
}

TEST_F(KeyValueFileTest, DamageAnywhereFallsBackOnTheBackupAndKeepsTheEvidence) {
  SaveOldThenNew();
  const std::string good = Bytes();
  const auto aside = WithSuffix(path, ".unreadable-1");
  testing::internal::CaptureStderr();
  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string flipped = good;
    flipped[at] ^= 1;
    // Two damages at each position: one bit flipped, and the file cut just before that byte. At
    // position 0 the cut file is empty.
    for (const std::string& damaged : {flipped, good.substr(0, at)}) {
      // Replaces the main file alone; the backup with "old" stays for the fallback.
      disk.Replace(path, damaged);
      EXPECT_EQ(Reopened(), "old") << "at byte " << at;
      EXPECT_EQ(disk.Read(aside), damaged);
      // Frees the name, so that the next damaged file is again set aside as number 1.
      std::filesystem::remove(aside);
    }
  }
  EXPECT_NE(testing::internal::GetCapturedStderr().find("save.es3.unreadable-1"), std::string::npos);
}

TEST_F(KeyValueFileTest, SealedEntriesThatAreNoMapOfTextsFallBackOnTheBackup) {
  // A file sealed under the right password whose entries are not what the game writes: the seal alone must not let
  // them through, and deep nesting above all must not overflow the stack.
  SaveOldThenNew();
  // The header is 21 bytes long. The 16 bytes after the first 5 go into the key together with the
  // password, and the whole header is given to Seal, so files built here open like those the class
  // wrote.
  const std::string header = Bytes().substr(0, 21);
  const SealingKey key(kPassword, header.substr(5));
  const auto aside = WithSuffix(path, ".unreadable-1");
  // The lists are nested 200000 deep at one byte each, so a small file is enough for a recursive
  // reader to run out of stack.
  const std::string deep = "\xa1\x63key" + std::string(200'000, '\x81') + "\x60";
  const std::string notMaps[] = {
      deep,
      "\xa1\x63key\x81\x60",  // a list for a text
      "\xa1\x63key\x05",      // a number for a text
      "\x81\x60",             // a list of entries
      "\x63key",              // a lone text
      "\xa1\x63key\x60\x60",  // more after the map
      "\xa1\x63key",          // cut short
  };
  testing::internal::CaptureStderr();
  for (const std::string& entries : notMaps) {
    disk.Replace(path, header + key.Seal(entries, header));
    EXPECT_EQ(Reopened(), "old") << "entries of " << entries.size() << " bytes";
    EXPECT_TRUE(std::filesystem::exists(aside));
    std::filesystem::remove(aside);
  }
  // Ends the capture; the messages themselves are of no interest here.
  testing::internal::GetCapturedStderr();

  // The same map, as the game writes it, is read; a key given twice keeps its last text.
  disk.Replace(path, header + key.Seal("\xa2\x63key\x61\x31\x63key\x61\x32", header));
  EXPECT_EQ(Reopened(), "2");
}

TEST_F(KeyValueFileTest, AWrongPasswordOverwritesNeitherFile) {
  SaveOldThenNew();
  const std::string file = Bytes(), backup = Bytes(".bak");
  KeyValueFile stranger(path, "someotherletter");
  EXPECT_FALSE(stranger.Exists("key"));
  // Two saves, because the first would push the main file into the backup and the second would
  // then replace that one. By now both originals survive only if they were set aside.
  stranger.Save("key", "1");
  stranger.Save("key", "2");
  EXPECT_EQ(Bytes(".unreadable-1"), file);
  EXPECT_EQ(Bytes(".bak.unreadable-1"), backup);
}

TEST_F(KeyValueFileTest, EachFailingOperationIsAFaultAndLeavesAWholeState) {
  constexpr int kOperationsOfAWrite = 4;
  // One failure lets the operations after it work again; a hundred make whatever follows the
  // failed step fail as well, including any attempt to tidy up.
  for (const int failures : {1, 100}) {
    for (int step = 0; step < kOperationsOfAWrite; ++step) {
      SCOPED_TRACE(testing::Message() << failures << " failures from step " << step);
      SaveOldThenNew();
      FailingFileSystem failing;
      KeyValueFile file(path, kPassword, failing);
      // Opening the file has already used some operations, so the step is counted from there. If
      // opening took one, step 2 fails the operation numbered 3.
      failing.failAt = failing.operations + step;
      failing.failures = failures;

      EXPECT_FALSE(file.Save("key", "newest"));
      EXPECT_EQ(engine::Log::TakeFaults().size(), 1U);
      // At the first three steps the earlier file is still the one read. At the last step the new
      // file is already in place, so "newest" is found although Save reported failure.
      EXPECT_EQ(Reopened(), step + 1 < kOperationsOfAWrite ? "new" : "newest");

      failing.failAt = -1;
      EXPECT_TRUE(file.Save("other", "x"));
      // The value of the failed save was kept in memory, so saving another key brings it to disk
      // too.
      EXPECT_EQ(Reopened(), "newest");
    }
  }
}

TEST_F(KeyValueFileTest, AFileThatCanBeNeitherReadNorMovedIsNotWrittenOver) {
  SaveOldThenNew();
  FailingFileSystem failing;
  // Set before the file is opened, so the very first read fails, and so does moving the file away.
  // Its contents are then unknown, and a save would destroy them.
  failing.failAt = 0;
  failing.failures = 100;
  KeyValueFile file(path, kPassword, failing);
  EXPECT_FALSE(file.Save("key", "fresh"));
  EXPECT_EQ(engine::Log::TakeFaults().size(), 1U);  // one for the whole run of failures
  EXPECT_EQ(Reopened(), "new");
}

// A full disk or a read-only folder is told once and is no fault; any other failure is one fault, not one a write.
TEST_F(KeyValueFileTest, AWriteThatKeepsFailingIsToldOnceAndTheOldSaveStays) {
  struct Case {
    int error;
    std::size_t faults;
  };
  // A lack of permission is treated like a full disk or a read-only folder; an input/output error
  // is the one that counts as a fault.
  for (const auto [error, faults] : {Case{ENOSPC, 0}, Case{EROFS, 0}, Case{EACCES, 0}, Case{EIO, 1}}) {
    SCOPED_TRACE(testing::Message() << "errno " << error);
    SaveOldThenNew();
    // The flag is shared by all files, so what an earlier round or test left there is cleared.
    KeyValueFile::TakeNewTrouble();
    FailingFileSystem failing;
    failing.error = error;
    KeyValueFile file(path, kPassword, failing);
    failing.failAt = failing.operations;
    // Enough to outlast the 50 saves below.
    failing.failures = 1000;
    for (int save = 0; save < 50; ++save) EXPECT_FALSE(file.Save("key", fmt::format("newer {}", save)));
    EXPECT_EQ(engine::Log::TakeFaults().size(), faults);
    EXPECT_TRUE(KeyValueFile::TakeNewTrouble());
    // Taking the trouble clears it, and the 50 failures made one report between them.
    EXPECT_FALSE(KeyValueFile::TakeNewTrouble());
    EXPECT_EQ(Reopened(), "new");
    EXPECT_FALSE(std::filesystem::exists(WithSuffix(path, ".tmp")));

    failing.failAt = -1;  // room again: what was kept in memory goes out, and a later failure is told anew
    EXPECT_TRUE(file.Save("other", "x"));
    EXPECT_EQ(Reopened(), "newer 49");
    failing.failAt = failing.operations;
    EXPECT_FALSE(file.Save("key", "lost"));
    EXPECT_TRUE(KeyValueFile::TakeNewTrouble());
    // Takes the fault of this last failure away, or the next round would count it.
    engine::Log::TakeFaults();
  }
}

// On a real small file system, made full and then read-only; it needs the right to mount one.
TEST_F(KeyValueFileTest, AFullOrReadOnlyFolderKeepsTheOldSaveAndIsNoFault) {
  const auto small = folder.Path() / "small";
  std::filesystem::create_directory(small);
  if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "cannot mount a file system here";
  // Its destructor also runs when an ASSERT leaves the test early. The fixture's folder is removed
  // after that, so the mount is gone by then; MNT_DETACH works even while a file in it is open.
  struct Unmount {
    std::filesystem::path at;
    ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
  } unmount{small};
  const auto saveFile = small / "save.es3";
  {
    KeyValueFile file(saveFile, kPassword);
    ASSERT_TRUE(file.Save("key", "old"));
  }
  KeyValueFile::TakeNewTrouble();
  {
    std::string filler(1 << 20, 'x');
    FileDescriptor out(small / "filler", O_WRONLY | O_CREAT);
    // A single write may store just a part of the megabyte, so it is repeated until the 64k file
    // system takes no more.
    while (write(out.Number(), filler.data(), filler.size()) > 0) {
    }
  }
  {
    KeyValueFile file(saveFile, kPassword);
    EXPECT_FALSE(file.Save("key", std::string(8192, 'n')));
    EXPECT_FALSE(file.Save("key", "newer"));
    EXPECT_TRUE(KeyValueFile::TakeNewTrouble());
  }
  EXPECT_EQ(KeyValueFile(saveFile, kPassword).Load("key"), "old");
  // Done before the remount, since nothing can be removed from a read-only file system.
  std::filesystem::remove(small / "filler");

  ASSERT_EQ(mount(nullptr, small.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  {
    const DataFolder opened(small);  // the game still starts on it
    KeyValueFile file(saveFile, kPassword);
    EXPECT_TRUE(KeyValueFile::TakeNewTrouble());  // told before any progress is lost
    EXPECT_EQ(file.Load("key"), "old");
    EXPECT_FALSE(file.Save("key", "newer"));
    // The failed save is the same trouble that was told on opening, so it is not told again.
    EXPECT_FALSE(KeyValueFile::TakeNewTrouble());
  }
  EXPECT_TRUE(engine::Log::TakeFaults().empty());
}

TEST_F(KeyValueFileTest, SurvivesBeingKilledWhileWriting) {
  const std::string filler(50'000, '.');
  KeyValueFile(path, kPassword).Save("key", "0" + filler);
  int reached = 0;
  for (int round = 0; round < 30; ++round) {
    // Opened before the fork, so the child starts with the entries in memory and goes straight to
    // writing.
    KeyValueFile file(path, kPassword);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // The child stays in this loop until it is killed and does not return into the test
      // framework.
      for (int count = reached + 1;; ++count) file.Save("key", std::to_string(count) + filler);
    }
    // From 2 ms in the first round to 22.3 ms in the last, so the kill lands at different points
    // of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + 700 * round));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const std::string value = Reopened().value_or("");
    // The long tail would be cut or mixed if a half-written file were accepted.
    ASSERT_TRUE(value.ends_with(filler));
    // stoi stops at the first dot, so "12..." gives 12. Equality is allowed because the child may
    // be killed before its first save is complete.
    EXPECT_GE(std::stoi(value), reached);
    reached = std::stoi(value);
  }
  // A kill may cost the latest save but must not leave a main file that cannot be read.
  EXPECT_FALSE(std::filesystem::exists(WithSuffix(path, ".unreadable-1")));
}

TEST(DecryptingStreamTest, DecryptsInPiecesAndRefusesBrokenInput) {
  // printf 'a picture of the sea floor' | openssl enc -aes-128-cbc -K 0101...01 -iv 0202...02
  const std::vector<std::uint8_t> blob{0x3e, 0x31, 0x5b, 0x7f, 0x30, 0x27, 0xda, 0xee, 0x41, 0xd2, 0x3c,
                                       0xa5, 0x3a, 0xcd, 0xcf, 0xc3, 0x00, 0x58, 0x04, 0xa1, 0x59, 0x26,
                                       0x1e, 0x98, 0x81, 0x22, 0xd4, 0x2e, 0xf1, 0x59, 0xc7, 0x5d};
  const std::vector<std::uint8_t> key(16, 1), iv(16, 2);
  const auto decrypt = [&](std::size_t length) {
    DecryptingStream stream(key, iv);
    // 5 bytes are less than a block of 16, so the stream has to hold them until the second piece
    // arrives. The lambda needs a length of at least 5.
    stream.Write(std::span(blob).first(5));
    stream.Write(std::span(blob).subspan(5, length - 5));
    return stream.Finish();
  };
  const auto plain = decrypt(blob.size()).value_or(std::vector<std::uint8_t>());
  EXPECT_EQ(std::string(plain.begin(), plain.end()), "a picture of the sea floor");
  EXPECT_FALSE(decrypt(blob.size() - 1)) << "not whole blocks";
  // The first block decrypts to "a picture of the", whose last byte is a letter and no valid
  // padding length.
  EXPECT_FALSE(decrypt(16)) << "no padding";
}

}  // namespace
}  // namespace platform
