/*
 * Registers its creature's name for the view check on creation.
 */
#include "population/creatures/creature_book_tag.h"

#include "population/creatures/creature_book.h"

namespace game {

void CreatureBookTag::OnCreate() { CreatureBook::WatchFor(nameCreature); }

}  // namespace game
