/*
 * Hands out pooled copies by string, through one cache of templates that SetObject fills directly
 * and a load by path fills on a miss.
 */
#include "foundation/pool/pool_system.h"

#include <utility>

namespace game {

void PoolSystem::SetObject(const std::string& key, Template gameObject) {
  Ins()->cachedObjects[key] = std::move(gameObject);
}

Ref<Object> PoolSystem::RequireObject(const std::string& key) {
  const auto copy = RequireObjectFromResources(key);
  if (!copy) Log::Error("Call SetObject first to make pool for key '{}'", key);
  return copy;
}

Ref<Object> PoolSystem::RequireObjectFromResources(const std::string& path) {
  auto& cache = Ins()->cachedObjects;
  if (!cache.contains(path)) {
    const auto loaded = Template::Load(path);
    // A failed load is not cached, so the next request for that path tries again.
    if (!loaded) {
      Log::Error(R"(DefaultPool failed to load "{}" . Make sure it's in a "Resources" folder.)", path);
      return {};
    }
    cache[path] = loaded;
  }
  return RequireObject(cache[path]);
}

}  // namespace game
