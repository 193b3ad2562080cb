#pragma once

namespace game {

/// Sets how the C library's allocator keeps memory, before anything is allocated: the game and its headless runs use
/// the same settings, so that what one measures holds for the other.
void SetUpAllocator();

}  // namespace game
