#pragma once

#include <optional>
#include <string>

#include "platform/services/file_storage.h"
#include "startup/steps/init_process.h"

namespace game {

struct LevelRemoteConfig;

/// The start-up step that provides the remote level list: the file in the storage, downloaded when it has changed, or
/// else the cached one, or else the packaged list. It reports completion as soon as it has started, and puts a list in
/// place exactly once, within `waitSeconds`. A download that takes longer still refreshes the cache for the next start.
class FirebaseStorageInit : public InitProcess {
 public:
  bool deactive = false;  // skip the storage and use the packaged list
  std::string storageBucket;
  float waitSeconds = 5;  // real time

  void SetUp(Callback<> onDone) override;

 private:
  /// `location` is a path in `storage`, or a full address whose host picks the bucket.
  static platform::StorageReference GetStorageReference(const platform::StorageBucket& storage,
                                                        const std::string& location);
  static void DisplayDownloadState(const platform::DownloadState& state);

  Routine Refresh();
  Routine GiveUpWaiting();
  Task<std::optional<platform::StorageMetadata>> GetMetadata();
  /// True when a valid list has replaced the cached one.
  Task<bool> DownloadToFile();
  /// Puts the cached list in place, or else the packaged one.
  void LoadLocalLevelConfig();
  void PutInPlace(LevelRemoteConfig list);

  platform::StorageReference levelConfigRef;
  bool isListInPlace = false;
};

}  // namespace game
