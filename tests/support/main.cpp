#include <gmock/gmock.h>

#include "engine/core/log.h"

namespace {

/// Fails any test that leaves a fault behind. A test that expects one takes it with Log::TakeFaults().
class FaultWatcher : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const auto& fault : engine::Log::TakeFaults()) ADD_FAILURE() << "Fault: " << fault;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FaultWatcher);
  return RUN_ALL_TESTS();
}
