/*
 * Puts the level list in place from one of three sources: a file on the server, its cached copy or
 * the packaged list. SetUp starts two routines and completes without waiting for them. Refresh
 * brings the cache up to date and GiveUpWaiting limits the time for that; both end in
 * LoadLocalLevelConfig, where the first to arrive decides the list for this run. PutInPlace fills
 * Database::levelRemote, which SplashView waits for before it leaves the first scene.
 */
#include "startup/steps/firebase_storage_init.h"

#include "data/database.h"
#include "data/remote/firebase_remote_handle.h"
#include "data/save/user_save_data.h"
#include "platform/device/device.h"
#include "platform/net/web_address.h"
#include "platform/save/file_system.h"
#include "platform/services.h"

namespace game {
namespace {

using platform::FileSystem;

constexpr const char* UriFileScheme = "file://";
constexpr const char* kCacheName = "levelConfig.txt";
constexpr const char* kDownloadSuffix = ".download";
constexpr std::int64_t kMillisPerSecond = 1000;

struct LevelFile {
  std::string text;
  LevelRemoteConfig list;
};

platform::FileStorage& Storage() { return platform::Services::Get().storage; }
std::filesystem::path CachePath() { return platform::Services::Get().device.DataFolder() / kCacheName; }
LevelRemoteConfig PackagedList() { return LevelRemoteConfig(*Database::levelConfig()); }

/// None when the file is missing or is no level list.
std::optional<LevelFile> ReadLevelFile(const std::filesystem::path& path) {
  try {
    auto text = FileSystem::Real().Read(path);
    // A missing file is normal, as on a first launch, and is not logged.
    if (!text) return std::nullopt;
    LevelRemoteConfig list = LevelRemoteConfig::Parse(*text, path.filename());
    // An empty list would leave the game without levels, so it counts as unusable, like text that
    // cannot be parsed.
    if (list.levelConfig.empty()) throw std::runtime_error("it lists no levels");
    return LevelFile{std::move(*text), std::move(list)};
  } catch (const std::exception& error) {
    Log::Error("The level file cannot be used: {}", error.what());
    return std::nullopt;
  }
}

std::string Describe(const platform::StorageReference& reference, const platform::StorageMetadata& metadata) {
  std::string lines;
  const auto add = [&lines](std::string_view key, const auto& value) { lines += fmt::format("{0}={1}\n", key, value); };
  // The server's time is in seconds: 5 becomes 5000. A missing time is written as 0.
  const std::int64_t updatedMillis = metadata.updatedTime.value_or(0) * kMillisPerSecond;
  add("ContentType", metadata.contentType);
  add("CacheControl", metadata.cacheControl);
  add("ContentDisposition", metadata.contentDisposition);
  add("ContentEncoding", metadata.contentEncoding);
  add("ContentLanguage", metadata.contentLanguage);
  add("Reference", reference.path);
  add("Path", reference.path);
  add("Name", reference.Name());
  add("Bucket", reference.bucket);
  // A web server knows one version and one time for a file.
  add("Generation", metadata.generation);
  add("MetadataGeneration", metadata.generation);
  add("CreationTimeMillis", updatedMillis);
  add("UpdatedTimeMillis", updatedMillis);
  add("SizeBytes", metadata.sizeBytes);
  add("Md5Hash", metadata.md5Hash);
  for (const auto& [key, value] : metadata.custom) add(key, value);
  return lines;
}

// Awaits the operation and logs its error. It takes the operation by value, so the coroutine holds
// its own copy while it is suspended.
template <class T>
Task<bool> Succeeds(platform::Operation<T> operation) {
  co_await operation;
  if (!operation.Succeeded()) Log::Info("{}", operation.Error());
  co_return operation.Succeeded();
}

}  // namespace

void FirebaseStorageInit::SetUp(Callback<> onDone) {
  InitProcess::SetUp(std::move(onDone));
  // Here neither the server nor the cache is consulted, even if a downloaded list exists.
  if (deactive || Database::globalConfig()->lockRemoteLevel) {
    PutInPlace(PackagedList());
  } else if (const auto storage = Storage().Bucket(storageBucket)) {
    levelConfigRef = GetStorageReference(*storage, *FirebaseRemoteHandle::levelConfigName);
    // Bounds the wait: if the server is slow, the cached or packaged list is in place after
    // waitSeconds.
    StartRoutine(GiveUpWaiting());
    StartRoutine(Refresh());
  } else {
    Log::Error("Error When Get Instance Storage");
    LoadLocalLevelConfig();
  }
  onInitComplete();
}

platform::StorageReference FirebaseStorageInit::GetStorageReference(const platform::StorageBucket& storage,
                                                                    const std::string& location) {
  // A location without a scheme is a path within the given bucket. A full address selects the
  // bucket of its own origin and falls back on the given one.
  if (location.find("://") == std::string::npos) return storage.Reference(location);
  const auto address = platform::WebAddress::Parse(location);
  const auto named = address ? Storage().Bucket(address->Origin()) : std::nullopt;
  // Without a bucket of its own, the address gives a reference whose requests fail.
  return named.value_or(storage).ReferenceFromUrl(location);
}

Routine FirebaseStorageInit::Refresh() {
  if (const auto metadata = co_await GetMetadata()) {
    UserSaveData& save = *UserSaveData::Ins();
    // Two files of a server can bear the same time, so a cache from another address is no copy of this file.
    const bool isUnchanged =
        metadata->updatedTime == save.levelConfigUpdateTime && levelConfigRef.url == save.levelConfigAddress;
    // The download is skipped only if time and address match and the cache still reads as a level
    // list, so a deleted or damaged cache is fetched again even when the server's file has not
    // changed.
    if (!(isUnchanged && ReadLevelFile(CachePath())) && co_await DownloadToFile()) {
      // Recorded only after the new file is in the cache; after a failure the old values stay and
      // the next start tries again. A missing time is stored as 0, which an empty optional does
      // not equal, so that file is downloaded again next time.
      save.levelConfigUpdateTime = metadata->updatedTime.value_or(0);
      save.levelConfigAddress = levelConfigRef.url;
    }
  }
  // Runs whatever happened above. If GiveUpWaiting came first it does nothing, and the file just
  // downloaded serves from the next start on.
  LoadLocalLevelConfig();
}

Routine FirebaseStorageInit::GiveUpWaiting() {
  co_await RealSeconds(waitSeconds);
  LoadLocalLevelConfig();
}

Task<std::optional<platform::StorageMetadata>> FirebaseStorageInit::GetMetadata() {
  const auto request = Storage().GetMetadata(levelConfigRef);
  if (!co_await Succeeds(request)) co_return std::nullopt;
  Log::Error("{}", Describe(levelConfigRef, request.Value()));
  co_return request.Value();
}

Task<bool> FirebaseStorageInit::DownloadToFile() {
  // The download goes to a file of its own, so the old cache stays whole if the transfer breaks
  // off or the new file proves unusable.
  const auto download = platform::WithSuffix(CachePath(), kDownloadSuffix);
  const std::string uri = UriFileScheme + download.string();
  Log::Error("Downloading {0} to {1}...", levelConfigRef.path, uri);
  if (!co_await Succeeds(Storage().Download(levelConfigRef, download, DisplayDownloadState))) co_return false;
  Log::Error("Finished downloading file {0} ({1})", uri, download.string());

  std::error_code error;
  const auto file = ReadLevelFile(download);
  if (!file) {
    // The error code keeps a failed removal from throwing; its value is not needed, as the answer
    // is false anyway.
    std::filesystem::remove(download, error);
    co_return false;
  }
  Log::Error("File Size {0} bytes\n", file->text.size());
  // Replaces the old cache, now that the new file has been read as a level list.
  std::filesystem::rename(download, CachePath(), error);
  if (error) Log::Error("The level file could not be kept: {}", error.message());
  // False after a failed rename, so Refresh does not record the time of a file that is not in the
  // cache.
  co_return !error;
}

void FirebaseStorageInit::DisplayDownloadState(const platform::DownloadState& state) {
  Log::Info("Downloading {0}: {1} out of {2}", state.reference.Name(), state.bytesTransferred, state.totalBytes);
}

void FirebaseStorageInit::LoadLocalLevelConfig() {
  // Keeps the list from changing under a running game when the slower of the two routines arrives.
  if (isListInPlace) return;
  auto cached = ReadLevelFile(CachePath());
  // Without a usable cache the packaged list serves, so there is a list in place in either case.
  if (!cached) return PutInPlace(PackagedList());
  PutInPlace(std::move(cached->list));
  Log::Error("Content File: {}", cached->text);
}

void FirebaseStorageInit::PutInPlace(LevelRemoteConfig list) {
  Database& database = *Database::Ins();
  // Built before the next line moves the list away; in the other order it would be made from an
  // emptied one.
  database.groupLevel.emplace(list);
  database.levelRemote = std::move(list);
  isListInPlace = true;
}

}  // namespace game
