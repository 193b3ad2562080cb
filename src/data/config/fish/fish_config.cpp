/*
 * Loads a fish's model on demand and lets it go again, and resolves a fish name in a packaged file
 * to the database's own record.
 */
#include "data/config/fish/fish_config.h"

#include "data/config/fish/fish_database.h"
#include "engine/assets/json.h"
#include "foundation/ext/addressable_ext.h"

namespace game {

Template FishConfig::Model() {
  if (!ModelLoaded) ModelLoaded = modelAR.Load();
  return ModelLoaded;
}

void FishConfig::SetModel(const Template& model) {
  if (model) return;
  if (!modelAR) return Log::Info("Model Ar: {} NULL", nameFish);
  AddressableExt::ReleaseAsset(modelAR);
  // Without this reset Model() would go on returning the released template.
  ModelLoaded = {};
}

void FromJson(const Json& json, FishConfig*& fish) {
  const auto name = json.As<std::string>();
  FishDatabase& all = *FishDatabase::Ins();
  // The order settles a name found in several lists: main fish first, then enemies, then
  // creatures.
  fish = all.FindMain(name);
  if (!fish) fish = all.FindEnemy(name);
  if (!fish) fish = all.FindCreature(name);
  if (!fish) json.Fail(fmt::format("names no fish: \"{}\"", name));
}

}  // namespace game
