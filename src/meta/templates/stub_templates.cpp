#include "meta/templates/player_dialogs.h"
namespace game {
void BuildFishStoreDialog(Object&) {}
void BuildUserProfileDialog(Object&) {}
void BuildAreaDialog(Object&) {}
}  // namespace game
