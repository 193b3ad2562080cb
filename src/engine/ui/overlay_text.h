#pragma once

#include "engine/ui/text.h"

namespace engine::ui {

/// Makes a child of `parent` that is a plain label over everything else, aligned to the top right of the screen, for
/// diagnostics. `parent` need not be under a canvas. The type is `pixelSize` screen pixels high as the screen is now.
Text& AddOverlayText(Object& parent, float pixelSize, Color color);

}  // namespace engine::ui
