#pragma once

#include "foundation/pool/pool_manager.h"

namespace game {

/// The pools of everything that is spawned during a level. Each level scene holds one, and the copies end with it.
class PoolSystemNoSingleton : public Component, public PoolManager<PoolSystemNoSingleton> {
 public:
  /// Empty when the scene holds none.
  static Ref<PoolSystemNoSingleton> Ins();

  /// Forgets every pool. The copies stay until the scene goes.
  static void CleanAll();

 private:
  static inline Static<Ref<PoolSystemNoSingleton>> instance;
};

}  // namespace game
