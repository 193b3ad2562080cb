#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

namespace detail {

/// Names one life of one slot in the table of entities. The default names none.
struct Life {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  /// The current generation of every slot. It outlives the application, so stale handles stay stale.
  static std::vector<std::uint32_t>* generations;

  bool IsAlive() const { return generation != 0 && (*generations)[slot] == generation; }
  bool operator==(const Life&) const = default;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

}  // namespace detail

/// Anything that a Ref can point at and that can own tweens, routines and listeners. Objects and components are
/// entities; a plain class whose callbacks capture `this` becomes one by deriving from this. Main thread only.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  /// Never the same for two entities of one process.
  std::uint64_t Id() const { return std::uint64_t{life.generation} << 32 | life.slot; }

 private:
  template <class T>
  friend class Ref;
  friend class Owner;

  detail::Life life;
};

/// A handle that reads as empty once its entity is gone. Using an empty one throws. It can be declared, copied,
/// tested and dereferenced with only a forward declaration of T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : pointer(target), life(target ? static_cast<const Entity*>(target)->life : detail::Life{}) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : pointer(other.Get()), life(other.life) {}

  T* Get() const { return life.IsAlive() ? pointer : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life.IsAlive()) detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
    return *pointer;
  }
  explicit operator bool() const { return life.IsAlive(); }

  /// The same entity as a U; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  friend class Ref;
  friend class Owner;

  T* pointer = nullptr;
  detail::Life life;
};

/// Whose life a tween, routine or callback is tied to. Pass `this`, `*this` or a Ref.
class Owner {
 public:
  Owner() = default;
  Owner(const Entity& entity) : life(entity.life) {}
  Owner(const Entity* entity) : life(entity ? entity->life : detail::Life{}) {}
  template <class T>
  Owner(const Ref<T>& ref) : life(ref.life) {}

  /// For work that captures nothing that could end before the application does.
  static Owner Application();

  bool IsAlive() const { return life.IsAlive(); }
  bool operator==(const Owner&) const = default;

 private:
  detail::Life life;
};

}  // namespace engine
