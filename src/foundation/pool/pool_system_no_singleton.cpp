/*
 * Looks up the scene's pool manager on first use, and again whenever the remembered reference has
 * become empty.
 */
#include "foundation/pool/pool_system_no_singleton.h"

namespace game {

Ref<PoolSystemNoSingleton> PoolSystemNoSingleton::Ins() {
  if (!*instance) instance = Scene::Find<PoolSystemNoSingleton>();
  return *instance;
}

void PoolSystemNoSingleton::CleanAll() {
  if (const auto manager = Ins()) manager->pools.clear();
}

}  // namespace game
