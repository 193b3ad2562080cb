#pragma once

#include <cstddef>
#include <new>

namespace engine {

/// Small blocks of memory that are given back wait for the next request of their size, so that what the game makes
/// and drops all the time (callbacks, routines, effects on fish) stops reaching the heap once a level has warmed up.
/// A block is only handed out again once it has been given back, that is once whatever lived in it is gone: a
/// handle that outlived it must tell so by its own means (a Ref's generation, a shared_ptr's count). Blocks that have
/// never been used are cut in turn from large slabs, so that objects and components made together lie together.
namespace recycler {

/// At least `size` bytes, aligned as operator new aligns them.
void* Take(std::size_t size);
/// `size` is the one that it was taken with.
void Give(void* block, std::size_t size) noexcept;

}  // namespace recycler

/// An allocator for the standard containers and for std::allocate_shared that draws on the recycler.
template <class T>
struct Recycling {
  using value_type = T;

  Recycling() = default;
  template <class U>
  Recycling(const Recycling<U>& /*other*/) {}  // NOLINT(google-explicit-constructor)

  T* allocate(std::size_t count) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    return static_cast<T*>(recycler::Take(count * sizeof(T)));
  }
  void deallocate(T* block, std::size_t count) noexcept { recycler::Give(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const Recycling<U>& /*other*/) const {
    return true;
  }
};

/// For a class whose objects are made with new: `void* operator new(std::size_t size)` and its delete, drawn from
/// the recycler.
struct Recycled {
  static void* operator new(std::size_t size) { return recycler::Take(size); }
  static void operator delete(void* block, std::size_t size) noexcept { recycler::Give(block, size); }
};

}  // namespace engine
