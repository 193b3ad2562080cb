#include "data/save/local_save_data.h"

#include <algorithm>

#include "engine/assets/json.h"
#include "platform/save/key_value_file.h"
#include "platform/services.h"

namespace game {
namespace {

platform::KeyValueFile& File() { return platform::Services::Get().SaveFile(LocalSaveData::saveName); }

/// The next write replaces a damaged entry, so its text is first put under a key of its own.
void KeepDamaged(std::string_view id, const std::string& text) {
  for (int number = 1;; ++number) {
    const std::string key = fmt::format("{}.damaged-{}", id, number);
    const auto kept = File().Load(key);
    if (kept && kept != text) continue;
    if (!kept) File().Save(key, text);
    return Log::Error("{} could not be read in full; a copy is kept in the save file as {}", id, key);
  }
}

Json ParseOrNothing(const std::string& text, std::string_view id) {
  try {
    return Json::Parse(text, std::string(id));
  } catch (const engine::JsonError&) {
    return {};
  }
}

}  // namespace

void LocalSaveData::SaveData(const game::SaveData& data) { File().Save(data.Id(), data.Write()); }

void LocalSaveData::SaveAll() {
  for (const auto& record : *saves) SaveData(*record);
}

// The records stay in the cache, since callers hold pointers to them; the next access fills each anew.
void LocalSaveData::DeleteAll() {
  for (const auto& record : *saves) {
    record->Delete();
    File().Delete(record->Id());
  }
}

void LocalSaveData::FocusAll(bool isFocus) {
  for (const auto& record : *saves) {
    if (!Exists(record->Id())) continue;
    record->Focus(isFocus);
    if (!isFocus) SaveData(*record);
  }
}

bool LocalSaveData::Exists(std::string_view id) { return File().Exists(id); }

bool LocalSaveData::Load(game::SaveData& record) {
  const auto text = File().Load(record.Id());
  const Json stored = text ? ParseOrNothing(*text, record.Id()) : Json();
  const bool isNew = !stored.IsObject();
  if (text && (isNew || !record.Read(stored))) KeepDamaged(record.Id(), *text);
  if (isNew) record.Init();
  record.Load();
  return isNew;
}

game::SaveData* LocalSaveData::FindCached(std::string_view id) {
  const auto found = std::ranges::find(*saves, id, &game::SaveData::Id);
  return found == saves->end() ? nullptr : found->get();
}

game::SaveData* LocalSaveData::Cache(std::unique_ptr<game::SaveData> record) {
  Ins();  // from now on somebody has to hear of focus changes
  return saves->emplace_back(std::move(record)).get();
}

}  // namespace game
