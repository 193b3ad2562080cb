#pragma once

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

namespace engine {

/// Measures a window's frames and holds them to a rate. Frames are due at even steps, so that each is shown at its
/// time however long it took to draw: one that comes late is shown at once and the next keeps its own time, but one
/// that is more than a whole step behind is not made up for, and the steps start again from it.
class Pacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// The real seconds since the last frame began.
  float BeginFrame() {
    const auto previous = std::exchange(frameStart, Clock::now());
    return std::chrono::duration<float>(frameStart - previous).count();
  }

  /// Waits until the next frame is due, `step` after the last one was; not at all for a step of zero, nor for the
  /// first frame.
  void WaitForNextFrame(Clock::duration step) {
    if (step <= Clock::duration::zero()) return;
    const Clock::time_point now = Clock::now();
    due = due ? NextDue(*due, now, step) : now;
    std::this_thread::sleep_until(*due);
  }

  static Clock::time_point NextDue(Clock::time_point lastDue, Clock::time_point now, Clock::duration step) {
    const Clock::time_point next = lastDue + step;
    return now - next > step ? now : next;
  }

 private:
  Clock::time_point frameStart = Clock::now();
  std::optional<Clock::time_point> due;
};

}  // namespace engine
