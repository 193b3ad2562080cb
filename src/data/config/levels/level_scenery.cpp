/*
 * Finds a tip card by its name, and for editing copies each card's own name into its record.
 */
#include "data/config/levels/level_scenery.h"

namespace game {

engine::Template TutorialInfoConfig::GetInfoObj(std::string_view nameInfo) const {
  return RecordOrDefault(tutInfo, &TutorialInfogConfigData::nameTut, nameInfo).infoObj;
}

void TutorialInfoConfig::GetName() {
  for (TutorialInfogConfigData& entry : tutInfo) entry.nameTut = entry.infoObj.Name();
}

}  // namespace game
