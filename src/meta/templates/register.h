/*
 * Declares the single call that registers the meta dialogs' templates.
 */
#pragma once

#include "foundation/prelude.h"

namespace game {

void RegisterMeta(Catalog& catalog);

}  // namespace game
