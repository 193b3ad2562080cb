#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/save_data.h"
#include "engine/core/static.h"
#include "foundation/singleton_mono.h"

namespace game {

/// The store of saved records. Each is read once, stays at its address for the run and is changed in place. The file
/// is written when a record is created, when it asks for it, and whenever the game loses focus, quitting included.
/// The store comes into being on the first access to a record.
class LocalSaveData : public SingletonMono<LocalSaveData> {
 public:
  static constexpr const char* saveName = "save.es3";

  /// The record of that class, read or created on first use.
  template <class T>
  static T* LoadData() {
    auto* cached = static_cast<T*>(FindCached(T::kId));
    if (cached && Exists(T::kId)) return cached;

    T record;
    const bool isNew = Load(record);
    if (cached) {
      *cached = std::move(record);
    } else {
      cached = static_cast<T*>(Cache(std::make_unique<T>(std::move(record))));
    }
    if (isNew) SaveData(*cached);
    return cached;
  }

  static void SaveData(const game::SaveData& data);
  static void SaveAll();
  /// Removes the entries of all loaded records; the next access starts each afresh.
  static void DeleteAll();

 private:
  void OnFocus(bool hasFocus) override { FocusAll(hasFocus); }
  static void FocusAll(bool isFocus);

  static bool Exists(std::string_view id);
  /// Fills a fresh record from the file, or with its starting values; true in the second case.
  static bool Load(game::SaveData& record);
  static game::SaveData* FindCached(std::string_view id);
  static game::SaveData* Cache(std::unique_ptr<game::SaveData> record);

  /// Static, so that the records outlast every object that may still read them while the game closes.
  static inline engine::Static<std::vector<std::unique_ptr<game::SaveData>>> saves;
};

}  // namespace game
