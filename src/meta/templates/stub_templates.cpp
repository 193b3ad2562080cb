#include "meta/templates/player_dialogs.h"
namespace game {
void BuildUserProfileDialog(Object&) {}
void BuildAreaDialog(Object&) {}
}  // namespace game
