#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/recycler.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace engine {

class Object;

namespace detail {

/// What a started routine, or the innermost one that it awaits, is waiting for.
struct Wait {
  std::coroutine_handle<> resume;
  std::uint64_t sinceFrame = 0;
  bool atEndOfFrame = false;
  Clock clock = Clock::Game;
  double until = 0;
  bool (*test)(void*) = nullptr;
  void* subject = nullptr;
};

struct PromiseBase {
  // A routine's frame comes from the recycler: countdowns and waits start routines all the time.
  static void* operator new(std::size_t size) { return recycler::Take(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { recycler::Give(frame, size); }

  struct ReturnToCaller : std::suspend_always {
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
      return self.promise().caller;
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  Wait* wait = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T result) { value = std::move(result); }
  T Take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() {}
  void Take() {}
};

struct Awaiter : std::suspend_always {
  template <class P>
  void await_suspend(std::coroutine_handle<P> self) {
    wait.resume = self;
    wait.sinceFrame = Time::Frame();
    *self.promise().wait = wait;
  }
  Wait wait;
};

struct Fiber;

}  // namespace detail

/// A coroutine that gives a T. It does nothing until it is started or awaited by another. It keeps its arguments but
/// not a lambda's captures, so write it as a function and pass by value.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Task() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) {
    handle.promise().wait = caller.promise().wait;
    handle.promise().caller = caller;
    return handle;
  }
  T await_resume() {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    return handle.promise().Take();
  }

 private:
  friend struct detail::Fiber;

  explicit Task(std::coroutine_handle<promise_type> handle) : handle(handle) {}

  std::coroutine_handle<promise_type> handle;
};

using Routine = Task<void>;

inline detail::Awaiter NextFrame() { return {}; }
inline detail::Awaiter EndOfFrame() { return {{}, {.atEndOfFrame = true}}; }
/// Waits at least until the next frame.
inline detail::Awaiter Seconds(double seconds, Clock clock = Clock::Game) {
  return {{}, {.clock = clock, .until = Time::Now(clock) + seconds}};
}
inline detail::Awaiter RealSeconds(double seconds) { return Seconds(seconds, Clock::Real); }

/// Goes on at once when the condition holds, else in the first frame in which it does.
template <class Condition>
class Until : detail::Awaiter {
 public:
  explicit Until(Condition condition) : condition(std::move(condition)) {}

  bool await_ready() { return static_cast<bool>(condition()); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> self) {
    wait.subject = this;
    wait.test = [](void* subject) { return static_cast<Until*>(subject)->await_ready(); };
    Awaiter::await_suspend(self);
  }
  void await_resume() {}

 private:
  Condition condition;
};

/// A result that a callback sets and a routine awaits. Copies share it; the first value set stays.
template <class T>
class Completion {
 public:
  void Set(T result) const {
    if (!IsDone()) *value = std::move(result);
  }
  bool IsDone() const { return value->has_value(); }
  Task<T> operator co_await() const { return Await(value); }

 private:
  static Task<T> Await(std::shared_ptr<std::optional<T>> value) {
    co_await Until([&value] { return value->has_value(); });
    co_return **value;
  }

  std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
};

/// Names a started routine. Safe to use when it is empty or the routine has ended.
class RoutineHandle {
 public:
  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  friend class Routines;

  Ref<detail::Fiber> fiber;
};

/// Runs the routines. Components use Component::StartRoutine.
class Routines {
 public:
  /// Runs `routine` to its first wait now, and on from there for as long as `owner` exists. With `whileActive`, it
  /// also ends when that object is switched off, and does not start while it is.
  static RoutineHandle Start(Owner owner, Routine routine, Object* whileActive = nullptr);
  static void StopAll(Owner owner);
  /// Makes room for `count` more routines than run now, so that starting them asks nothing of the heap. The frames of
  /// their coroutines are for the caller to make room for, by making them and letting them go unstarted.
  static void MakeRoom(std::size_t count);

 private:
  friend class App;

  static void Resume(bool atEndOfFrame);
  static void Clear();
};

}  // namespace engine
