// The downloaded level file, read and laid over the packaged levels as start-up does.
#include "data/database.h"
#include "engine/assets/json.h"
#include "fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Game();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace game;
  Database& database = *Database::Ins();
  try {
    database.levelRemote = LevelRemoteConfig::Parse(fuzz::Text(data, size), "level file");
  } catch (const engine::JsonError&) {
    return 0;
  }
  database.levelRemote->MaxLevel();
  database.GetCurrentLevelData();
  database.groupLevel.emplace(*database.levelRemote);
  database.levelRemote.reset();
  database.groupLevel.reset();
  return 0;
}
