/*
 * Counts down in a coroutine on the owner, which waits one interval at a time and takes it off
 * totalCd. A renewal changes totalCd under the running coroutine, which tests it after each step.
 */
#include "foundation/countdown.h"

#include <utility>
#include <vector>

namespace game::Brinebolt {

void Countdown::RunRenew(float cd, float stepSeconds, std::function<void()> onCdDone) {
  const bool wasRunning = IsRunning();
  totalCd = cd;
  interval = stepSeconds;
  if (wasRunning) return;
  Stop();
  if (owner && totalCd > 0.f) cdCoroutine = owner->StartRoutine(StartCountdown(std::move(onCdDone)));
}

void Countdown::RunAdditive(float cd, float stepSeconds, std::function<void()> onCdDone) {
  RunRenew(IsRunning() ? totalCd + cd : cd, stepSeconds, std::move(onCdDone));
}

void Countdown::MakeRoom(std::size_t count) {
  // The frames of countdowns made and dropped unstarted are kept for the next ones.
  Countdown idle{nullptr};
  std::vector<Routine> frames;
  frames.reserve(count);
  for (std::size_t i = 0; i < count; ++i) frames.push_back(idle.StartCountdown({}));
  frames.clear();
  engine::Routines::MakeRoom(count);
}

Routine Countdown::StartCountdown(std::function<void()> onCdDone) {
  // Steps are not cut short: 5 seconds in steps of 2 leave 3, 1 and -1, so the callback comes
  // after 6.
  do {
    co_await Seconds(interval);
    totalCd -= interval;
  } while (totalCd > 0.f);
  // Zeroed before the callback, so that IsRunning is false and the callback can start a new run.
  totalCd = 0.f;
  if (onCdDone) onCdDone();
}

}  // namespace game::Brinebolt
