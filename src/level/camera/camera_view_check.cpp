/*
 * Opens pages of the book as their fish and creatures come into the camera's view. The AutoAdd
 * methods list names whose pages the save still has shut; a contact with the trigger strikes a
 * name off through TakeSighting, and CheckBook then opens the page in the inventory and tells the
 * dialog of new things. The box is fitted to the view whenever the rig has placed the camera. Once
 * the list is empty the component and its box go off, and nothing here turns them on again, so
 * names have to be listed before that.
 */
#include "level/camera/camera_view_check.h"

#include "data/config/boosters/booster_product_config.h"
#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/core/enum_name.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "level/eating/fish_body.h"
#include "level/fish/fish.h"
#include "level/in_game_define.h"
#include "lobby/dialogs/something_new_dialog.h"
#include "population/boosters/booster_define.h"
#include "population/creatures/creature_book_tag.h"
#include "population/creatures/creature_controller.h"

namespace game {

void CameraViewCheck::OnEnable() { engine::CameraRig::onPlaced->Add(this, &CameraViewCheck::FitToView); }

void CameraViewCheck::OnDisable() { engine::CameraRig::onPlaced->Remove(this); }

void CameraViewCheck::FitToView() {
  const auto camera = engine::Camera::Main();
  if (!boxCollider || !camera) return;
  const float size = camera->orthographicSize;
  // The orthographic size is half the height: a size of 5 at an aspect of 1.6 gives a box of 16 by
  // 10.
  const Vec2 view{2.f * size * camera->Aspect(), 2.f * size};
  // The rig reports far more often than the view changes, so the box is set only for a new size.
  if (view == boxSize) return;
  boxSize = view;
  boxCollider->SetBox(view);
}

void CameraViewCheck::AutoAddCreature(const std::string& nameCreature) {
  if (unlockBookWhenView.contains(nameCreature)) return;
  UserSaveData& save = *UserSaveData::Ins();
  const auto* page = Database::Ins()->creatureBook.GetBookAtGameLevel(save.curConfig, nameCreature);
  if (!page) return;
  bool isOpen = false;
  save.inventory.GetFishBookStatus(page->NameFish(), isOpen);
  if (isOpen) return;
  // Listed under the page's own name, with true for a page that opens by eating and not on sight.
  unlockBookWhenView.try_emplace(page->NameFish(), page->isEatenUnlock());
}

void CameraViewCheck::AutoAddBoosterBook(BoosterDefine boostDefine) {
  const std::string name(engine::EnumName(boostDefine));
  if (name.empty() || unlockBookWhenView.contains(name)) return;
  if (!Database::Ins()->boosterProductConfig()->Contains(boostDefine)) return;
  bool isOpen = false;
  UserSaveData::Ins()->inventory.AmountBooster(boostDefine, isOpen);
  if (!isOpen) unlockBookWhenView.try_emplace(name, false);
}

void CameraViewCheck::SwitchOff() {
  // Only the checker and its box: it may share its object with the camera.
  if (boxCollider) boxCollider->SetEnabled(false);
  SetEnabled(false);
}

bool CameraViewCheck::TakeSighting(const std::string& name) {
  const auto entry = unlockBookWhenView.find(name);
  if (entry == unlockBookWhenView.end()) return false;
  // Read before the erase, which leaves the iterator invalid.
  const bool opensOnSight = !entry->second;
  unlockBookWhenView.erase(entry);
  return opensOnSight;
}

void CameraViewCheck::OnTriggerEnter(Collider& other) {
  if (unlockBookWhenView.empty()) {
    // Other colliders do not count, even with nothing left to watch for.
    if (InGameDefine::CompareFishTag(other) || InGameDefine::CompareCreatureTag(other)) SwitchOff();
    return;
  }
  if (InGameDefine::CompareFishTag(other)) {
    if (const auto fish = FishBody::FishOf(other)) CheckBook(*fish);
  } else if (InGameDefine::CompareCreatureTag(other)) {
    if (const auto creature = other.GetObject().GetInParents<CreatureController>()) CheckBook(*creature);
  }
  if (unlockBookWhenView.empty()) SwitchOff();
}

void CameraViewCheck::CheckBook(const Fish& fish) {
  if (!TakeSighting(fish.nameFish)) return;
  UserInventory& inventory = UserSaveData::Ins()->inventory;
  // A fish with this tag is filed as a creature: its page opens under the fish's name, while the
  // dialog gets the name on the tag.
  if (const auto tag = fish.GetObject().Get<CreatureBookTag>()) {
    inventory.OpenFishBook(fish.nameFish, true);
    SomethingNewDialog::AddNewCreatureData(tag->nameCreature, fish.nameAnalytic);
  } else {
    inventory.OpenFishBook(fish.nameFish, false);
    SomethingNewDialog::AddNewFishData(fish.nameFish, fish.nameAnalytic);
  }
}

void CameraViewCheck::CheckBook(const CreatureController& body) {
  if (TakeSighting(body.nameCreature)) {
    UserSaveData::Ins()->inventory.OpenFishBook(body.nameCreature, true);
    SomethingNewDialog::AddNewCreatureData(body.nameCreature, body.nameAnalytic);
  }
  // This overload can also be called without a trigger contact, so it makes the test itself.
  if (unlockBookWhenView.empty()) SwitchOff();
}

}  // namespace game
