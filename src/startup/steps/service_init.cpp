/*
 * Walks the list of steps by index, each step's completion callback starting the next, until the
 * index passes the last step.
 */
#include "startup/steps/service_init.h"

namespace game {

void ServiceInit::SetUp(const Callback<>& onStepComplete, Callback<> onAllComplete) {
  onComplete = std::move(onAllComplete);
  RunProcess(onStepComplete, 0);
}

void ServiceInit::RunProcess(const Callback<>& onStepComplete, std::size_t processIdx) {
  runningIdx = processIdx;
  if (processIdx >= allProcess.size()) return onComplete();

  const Callback<> onDone(this, [this, onStepComplete, processIdx] {
    // Lets each step advance the chain once: after step 2 has moved runningIdx to 3, a repeated
    // call from it returns here.
    if (runningIdx != processIdx) return;
    onStepComplete();
    RunProcess(onStepComplete, processIdx + 1);
  });
  try {
    allProcess[processIdx]->SetUp(onDone);
  } catch (const std::exception& error) {
    // A broken step must not keep the player on the splash screen.
    Fault("Start-up step {} failed: {}", processIdx, error.what());
    onDone();
  }
}

}  // namespace game
