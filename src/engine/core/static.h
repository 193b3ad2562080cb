#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// The list of all Static variables, which the application resets when it goes.
class StaticBase {
 public:
  StaticBase(const StaticBase&) = delete;
  StaticBase& operator=(const StaticBase&) = delete;

  static void ResetAll() {
    for (auto* each = first; each; each = each->next) each->Reset();
  }

 protected:
  StaticBase() : next(std::exchange(first, this)) {}
  ~StaticBase() = default;

 private:
  virtual void Reset() = 0;

  static inline StaticBase* first = nullptr;
  StaticBase* next;
};

/// A variable with static storage whose value lasts for one run of the application, so that a test can quit and
/// start again in one process. Reach the value with `*` and `->`; assignment and calls are passed on to it.
///
///     static inline Static<int> sizePreload{5};
///     static inline Static<Event<bool>> OnBannerAds;
template <class T>
class Static final : StaticBase {
 public:
  Static() : value() {}
  explicit Static(T first)
      : value(first),
        initial(std::make_unique<T>(std::move(first))),
        restore([](T& to, const T& from) { to = from; }) {}

  Static& operator=(T other) {
    value = std::move(other);
    return *this;
  }
  T& operator*() { return value; }
  /// A pointer or Ref inside is looked through.
  decltype(auto) operator->() {
    if constexpr (std::is_pointer_v<T> || requires { value.operator->(); }) {
      return (value);
    } else {
      return &value;
    }
  }
  template <class... Args>
  decltype(auto) operator()(Args&&... args) {
    return value(std::forward<Args>(args)...);
  }

 private:
  void Reset() override {
    if (initial) return restore(value, *initial);
    std::destroy_at(&value);
    std::construct_at(&value);
  }

  T value;
  std::unique_ptr<T> initial;
  void (*restore)(T&, const T&) = nullptr;
};

}  // namespace engine
