#pragma once

#include "foundation/view/view.h"

namespace game {

/// A screen with nothing on it. Showing it puts the current one away.
class EmptyView : public View {};

}  // namespace game
