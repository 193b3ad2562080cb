#include "app/allocator.h"

#include <malloc.h>

namespace game {

void SetUpAllocator() {
  // The C library gives every thread that allocates a heap of its own and keeps what is freed there: the graphics
  // driver's drawing threads and the picture decoders would hold tens of megabytes each for the rest of the run.
  mallopt(M_ARENA_MAX, 2);
  // A picture's pixels, decoded or on the software device, get pages of their own that go back to the system as soon as
  // the picture goes. Left to itself, the C library raises this bound once the first such block is freed, and the
  // pictures that follow leave holes in the heap that it keeps.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

}  // namespace game
