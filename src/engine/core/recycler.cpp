#include "engine/core/recycler.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <new>

#include <sys/mman.h>

namespace engine::recycler {
namespace {

constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kLargest = 1024;  // larger blocks go to the heap and back
constexpr std::size_t kClasses = kLargest / kStep;
// New blocks are cut one after another from slabs of the size of a large page, so that what is made together (a
// fish's objects and components) lies together, and a walk over a thousand fish crosses a few large pages rather
// than thousands of small ones scattered over the heap.
constexpr std::size_t kSlab = std::size_t{2} << 20;
constexpr std::size_t kLine = 64;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIDEGULP_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TIDEGULP_SANITIZED 1
#endif

struct Free {
  Free* next;
};

// Trivially destructible, so that what is given back while the program ends still finds it; the blocks kept stay
// reachable from here, and so do the slabs, through their first block. Any thread may take and give.
constinit std::array<Free*, kClasses> kept{};
constinit char* slabNext = nullptr;
constinit char* slabEnd = nullptr;
constinit Free* slabs = nullptr;
constinit std::mutex guard;

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

/// A slab aligned to its size, which the system may back with one large page. A leak checker does not look inside
/// memory mapped apart from the heap, so under one the slab comes from the heap, where what it holds is seen.
char* NewSlab() {
#if defined(MADV_HUGEPAGE) && !defined(TIDEGULP_SANITIZED)
  void* mapped = mmap(nullptr, 2 * kSlab, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* const start = static_cast<char*>(mapped);
  const std::size_t lead = (kSlab - reinterpret_cast<std::uintptr_t>(start) % kSlab) % kSlab;
  if (lead > 0) munmap(start, lead);
  munmap(start + lead + kSlab, kSlab - lead);
  char* const slab = start + lead;
  madvise(slab, kSlab, MADV_HUGEPAGE);  // a hint: without large pages the slab still serves
  return slab;
#else
  return static_cast<char*>(::operator new(kSlab));
#endif
}

/// A block that has never been used, from the current slab or a new one. Called with the guard held. A block of a
/// cache line or more starts on a line, so that what is read of it first (a component's or an object's leading
/// fields, laid out for that) takes one line rather than two.
void* Cut(std::size_t blockSize) {
  const auto lead = [blockSize] {
    return blockSize < kLine ? 0 : (kLine - reinterpret_cast<std::uintptr_t>(slabNext) % kLine) % kLine;
  };
  if (static_cast<std::size_t>(slabEnd - slabNext) < lead() + blockSize) {
    // The slab's first block links it to the others, so that it stays reachable; the rest of the old one is left.
    slabNext = NewSlab();
    slabEnd = slabNext + kSlab;
    slabs = new (slabNext) Free{slabs};
    slabNext += kStep;
  }
  slabNext += lead();
  void* block = slabNext;
  slabNext += blockSize;
  return block;
}

}  // namespace

void* Take(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size == 0 ? 1 : size);
  const std::size_t sizeClass = ClassOf(size);
  const std::scoped_lock lock(guard);
  if (Free* block = kept[sizeClass]) {
    kept[sizeClass] = block->next;
    return block;
  }
  return Cut((sizeClass + 1) * kStep);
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
