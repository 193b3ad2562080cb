#pragma once

#include "foundation/prelude.h"

namespace game {

/// The three dialogs that offer something for a rewarded video, and the toast that says when there is none.
void RegisterOffers(Catalog& catalog);

}  // namespace game
