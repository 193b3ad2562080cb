/*
 * Opens creature pages either through the camera's view check or on touch. Both ways go by the
 * creature's name.
 */
#include "population/creatures/creature_book.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "level/camera/camera_view_check.h"
#include "lobby/dialogs/something_new_dialog.h"

namespace game::CreatureBook {

void WatchFor(const std::string& nameCreature) {
  if (const auto viewCheck = CameraViewCheck::Instance()) viewCheck->AutoAddCreature(nameCreature);
}

void UnlockByTouch(const std::string& nameCreature, const std::string& nameAnalytic) {
  UserSaveData& save = *UserSaveData::Ins();
  const auto* page = Database::Ins()->creatureBook.GetBookAtGameLevel(save.curConfig, nameCreature);
  // A page that is already open stops here, so repeated touches queue the news once. A creature
  // without a page at this level is ignored too.
  if (!page || !page->isEatenUnlock() || save.inventory.IsOpenFishBook(page->NameFish())) return;
  save.inventory.OpenFishBook(page->NameFish(), true);
  SomethingNewDialog::AddNewData(page->fish->avatarSpr, page->BG(), page->NameDisplay(), nameAnalytic, true);
}

}  // namespace game::CreatureBook
