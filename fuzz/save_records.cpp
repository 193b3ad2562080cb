// A decrypted entry of the save file, read into a fresh record as the save store does, repaired and written again.
// The first byte picks the record; the rest is the entry's text.
#include "data/save/leaderboard_save_data.h"
#include "data/save/user_save_data.h"
#include "engine/assets/json.h"
#include "fuzz/fuzz_game.h"

namespace {

template <class Record>
void Load(std::string_view text) {
  Record record;
  engine::Json stored;
  try {
    stored = engine::Json::Parse(text, std::string(record.Id()));
  } catch (const engine::JsonError&) {
  }
  if (stored.IsObject()) {
    record.Read(stored);
  } else {
    record.Init();
  }
  record.Load();
  (void)record.Write();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Game();
  game::UserSaveData::Ins();
  game::LeaderboardSaveData::Ins();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text = fuzz::Text(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    Load<game::UserSaveData>(text);
  } else {
    Load<game::LeaderboardSaveData>(text);
  }
  return 0;
}
