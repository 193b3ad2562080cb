/*
 * Supplies BuildAreaDialog with an empty body, so calling it builds nothing.
 */
#include "meta/templates/player_dialogs.h"
namespace game {
void BuildAreaDialog(Object&) {}
}  // namespace game
