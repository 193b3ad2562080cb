#include "playtest/save_fields.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/assets/json.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using Pointer = nlohmann::json::json_pointer;

nlohmann::json SaveDocument() { return nlohmann::json::parse(game::UserSaveData::Ins()->Write()); }

/// With `mayAppend`, a list's field may be the one after its end, written "-".
nlohmann::json& FieldOf(nlohmann::json& save, const std::string& pointer, bool mayAppend) {
  try {
    return mayAppend && pointer.ends_with("/-") ? save[Pointer(pointer)] : save.at(Pointer(pointer));
  } catch (const nlohmann::json::exception&) {
    throw Failure(fmt::format("the save has no field {}", pointer));
  }
}

}  // namespace

std::string GetSaveField(const std::string& pointer) {
  auto save = SaveDocument();
  return FieldOf(save, pointer, false).dump();
}

void SetSaveField(const std::string& pointer, const std::string& value) {
  auto document = SaveDocument();
  FieldOf(document, pointer, true) =
      nlohmann::json::accept(value) ? nlohmann::json::parse(value) : nlohmann::json(value);

  game::UserSaveData& save = *game::UserSaveData::Ins();
  if (!save.Read(engine::Json::Parse(document.dump(), pointer))) {
    throw Failure(fmt::format("{} does not fit {}", value, pointer));
  }
  if (pointer == "/curLevel") {
    // The level's record follows its number, as it does in play.
    save.curConfig = 0;
    game::Database::levelConfig()->FindCurrent();
  }
  // What the game makes of such a save when it loads it, such as the features that the level has unlocked.
  save.Load();
  save.ForceSave();
}

}  // namespace playtest
