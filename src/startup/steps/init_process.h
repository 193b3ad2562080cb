#pragma once

#include "foundation/prelude.h"
#include "foundation/singleton_mono.h"

namespace game {

/// One step of the start-up chain, on an object under ServiceInit. Whether its work succeeds or fails, it raises
/// onInitComplete exactly once: the next step waits for that, with no time-out.
class InitProcess : public SingletonMono<InitProcess> {
 public:
  Event<> onInitStart;
  Event<> onInitComplete;

  /// An override calls this first, and then starts its work.
  virtual void SetUp(Callback<> onDone) {
    onInitStart();
    onInitComplete.Add(std::move(onDone));
  }
};

}  // namespace game
