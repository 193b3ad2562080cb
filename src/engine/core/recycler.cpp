#include "engine/core/recycler.h"

#include <array>
#include <mutex>

namespace engine::recycler {
namespace {

constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kLargest = 512;  // larger blocks go to the heap and back
constexpr std::size_t kClasses = kLargest / kStep;

struct Free {
  Free* next;
};

// Trivially destructible, so that what is given back while the program ends still finds it; the blocks kept stay
// reachable from here. Any thread may take and give.
constinit std::array<Free*, kClasses> kept{};
constinit std::mutex guard;

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

}  // namespace

void* Take(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size == 0 ? 1 : size);
  const std::size_t sizeClass = ClassOf(size);
  {
    const std::scoped_lock lock(guard);
    if (Free* block = kept[sizeClass]) {
      kept[sizeClass] = block->next;
      return block;
    }
  }
  return ::operator new((sizeClass + 1) * kStep);
}

void Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0 || size > kLargest) {
    ::operator delete(block);
    return;
  }
  const std::size_t sizeClass = ClassOf(size);
  const std::scoped_lock lock(guard);
  kept[sizeClass] = new (block) Free{kept[sizeClass]};
}

}  // namespace engine::recycler
