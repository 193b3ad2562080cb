#pragma once

#include <string>

/// The two ways in which a creature's page of the book opens.
namespace game::CreatureBook {

/// Has the page open when the creature first comes into view, unless it is one that opens by touch.
void WatchFor(const std::string& nameCreature);
/// The player has touched the creature: opens its page if that is how it opens, and queues it for the lobby's news.
void UnlockByTouch(const std::string& nameCreature, const std::string& nameAnalytic);

}  // namespace game::CreatureBook
