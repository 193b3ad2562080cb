#pragma once

// The whole interface kit, for the builders in templates/. See docs/interface.md.

#include "engine/ui/canvas_group.h"
#include "foundation/kit/buttons.h"
#include "foundation/kit/choices.h"
#include "foundation/kit/frames.h"
#include "foundation/kit/gauges.h"
#include "foundation/kit/groups.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/motion.h"
#include "foundation/kit/pictures.h"

namespace game {
namespace Anchor = engine::ui::Anchor;
}
