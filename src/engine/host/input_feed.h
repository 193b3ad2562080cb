#pragma once

#include "engine/core/math.h"
#include "engine/host/sdl.h"

namespace engine {

/// Passes a mouse, touch, key or text event on to Input, and ignores any other. `windowPoints` is the window's size
/// as the mouse counts it, and `windowPixels` its true size.
void FeedInput(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels);

}  // namespace engine
