#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/recycler.h"
#include "engine/core/ref.h"

namespace engine {

/// A function tied to an owner: calling it does nothing when it is unset or its owner is gone. It may be replaced
/// while it runs. An exception from it becomes a fault.
///
///     dialog.onHideAction = {this, [this] { NextStep(); }};
///     dialog.onHideAction = {this, &Lobby::NextStep};
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  /// The function may ignore the arguments altogether.
  template <class Function>
    requires(!std::is_member_function_pointer_v<Function>)
  Callback(Owner owner, Function function) : owner(owner) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      body = Hold(std::move(function));
    } else {
      body = Hold([function = std::move(function)](Args...) mutable { function(); });
    }
  }

  /// `target` is a pointer, reference or Ref to the owner.
  template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(Target&& target, Method method)
      : Callback(Owner(target), [self = Ref(target).Get(), method]([[maybe_unused]] Args... args) {
          if constexpr (std::is_invocable_v<Method, decltype(self), Args...>) {
            (self->*method)(std::forward<Args>(args)...);
          } else {
            (self->*method)();
          }
        }) {}

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = body;
    Guarded("callback", [&] { (*running)(std::forward<Args>(args)...); });
  }

  explicit operator bool() const { return body && owner.IsAlive(); }
  bool IsOwnedBy(Owner other) const { return owner == other; }

 private:
  struct Body {
    Body() = default;
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    virtual ~Body() = default;
    virtual void operator()(Args... args) = 0;
  };
  template <class Function>
  struct Holding final : Body {
    explicit Holding(Function function) : function(std::move(function)) {}
    void operator()(Args... args) override { function(std::forward<Args>(args)...); }
    Function function;
  };

  /// The function and its count of holders in one block, which the next callback of that size reuses.
  template <class Function>
  static std::shared_ptr<Body> Hold(Function function) {
    return std::allocate_shared<Holding<Function>>(Recycling<Holding<Function>>(), std::move(function));
  }

  Owner owner;
  std::shared_ptr<Body> body;
};

/// A list of callbacks, called in the order they were added. It may change while it is raised: listeners added
/// meanwhile wait for the next time, and removed ones are skipped.
template <class... Args>
class Event {
 public:
  void Add(Callback<Args...> listener) {
    if (depth == 0) std::erase_if(listeners, [](const auto& each) { return !each; });
    listeners.push_back(std::move(listener));
  }
  template <class Target, class Function>
  void Add(Target&& owner, Function function) {
    Add(Callback<Args...>(std::forward<Target>(owner), std::move(function)));
  }

  /// Makes this the only listener.
  template <class Target, class Function>
  void Set(Target&& owner, Function function) {
    Clear();
    Add(std::forward<Target>(owner), std::move(function));
  }

  /// Removes every listener of that owner.
  void Remove(Owner owner) {
    for (auto& each : listeners) {
      if (each.IsOwnedBy(owner)) each = nullptr;
    }
  }
  void Clear() {
    for (auto& each : listeners) each = nullptr;
  }

  void operator()(Args... args) {
    ++depth;
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i) listeners[i](args...);
    --depth;
  }

  /// Whether anyone listens.
  explicit operator bool() const {
    for (const auto& each : listeners) {
      if (each) return true;
    }
    return false;
  }

 private:
  std::vector<Callback<Args...>> listeners;
  int depth = 0;
};

}  // namespace engine
