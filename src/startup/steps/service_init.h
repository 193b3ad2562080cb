#pragma once

#include <vector>

#include "startup/steps/init_process.h"

namespace game {

/// Holds the start-up steps and runs them one after another. It is built under the splash screen, which detaches it, so
/// that the steps that go on listening last for the run.
class ServiceInit : public SingletonMono<ServiceInit> {
 public:
  std::vector<Ref<InitProcess>> allProcess;

  void SetUp(const Callback<>& onStepComplete, Callback<> onAllComplete);

 private:
  void RunProcess(const Callback<>& onStepComplete, std::size_t processIdx);

  Callback<> onComplete;
  std::size_t runningIdx = 0;
};

}  // namespace game
