/*
 * Builds the three fish lists from one JSON document and searches them by name. Each record starts
 * from values derived from its name, and the file's fields are laid over them. The finders return
 * pointers into the vectors, so adding, removing or reordering records later would break pointers
 * held elsewhere.
 */
#include "data/config/fish/fish_database.h"

#include "engine/assets/json.h"

namespace game {
namespace {

/// A fish's picture and texts follow from its name, so that the file need only say what differs.
FishConfig Conventional(const std::string& name) {
  FishConfig fish;
  fish.nameFish = fish.nameAnalytic = name;
  // For the name "tuna" this gives the sprite "avatars/tuna" and the text keys "fish.tuna",
  // "fish.tuna_about" and "fish.tuna_habit".
  fish.avatarSpr = "avatars/" + name;
  fish.nameDisplay.localizedContent = "fish." + name;
  fish.description.localizedContent = "fish." + name + "_about";
  fish.behaviour.localizedContent = "fish." + name + "_habit";
  return fish;
}

std::vector<FishConfig> ReadList(const Json& list) {
  std::vector<FishConfig> all;
  // The name is read ahead of the other fields because the defaults are made from it.
  for (const Json& item : list.Items()) all.push_back(item.Or(Conventional(item["nameFish"].As<std::string>())));
  return all;
}

}  // namespace

FishDatabase::FishDatabase() {
  const Json document = Json::Load("config/fish.json");
  mains = ReadList(document["mains"]);
  enemies = ReadList(document["enemies"]);
  creatures = ReadList(document["creatures"]);
}

FishConfig* FishDatabase::FindMain(std::string_view nameFish) {
  return FindRecord(mains, &FishConfig::nameFish, nameFish);
}

FishConfig* FishDatabase::FindEnemy(std::string_view nameFish) {
  return FindRecord(enemies, &FishConfig::nameFish, nameFish);
}

FishConfig* FishDatabase::FindCreature(std::string_view nameFish) {
  return FindRecord(creatures, &FishConfig::nameFish, nameFish);
}

}  // namespace game
