#pragma once

#include <functional>

#include "foundation/prelude.h"

namespace game::Brinebolt {

/// Counts game time down in whole steps and calls back once at zero. While it runs it can be renewed or extended; it
/// then keeps its stepping and its first callback. It ends without a callback when it is destroyed or its owner's
/// object is switched off.
class Countdown {
 public:
  explicit Countdown(Ref<Component> owner) : owner(owner) {}
  ~Countdown() { Stop(); }
  Countdown(const Countdown&) = delete;
  Countdown& operator=(const Countdown&) = delete;

  /// Sets the remaining time to `cd` seconds. The callback may destroy this countdown or run it again.
  void RunRenew(float cd, float interval, std::function<void()> onCdDone);
  /// Adds `cd` seconds to the remaining time.
  void RunAdditive(float cd, float interval, std::function<void()> onCdDone);
  void Stop() { cdCoroutine.Stop(); }
  /// Makes room for `count` countdowns to run at once without asking the heap for memory.
  static void MakeRoom(std::size_t count);

 private:
  bool IsRunning() const { return totalCd != 0.f && cdCoroutine.IsRunning(); }
  Routine StartCountdown(std::function<void()> onCdDone);

  float totalCd = 0.f;
  float interval = 0.f;
  Ref<Component> owner;
  RoutineHandle cdCoroutine;
};

}  // namespace game::Brinebolt
