#pragma once

#include <string>

#include "foundation/pool/pool_manager.h"
#include "foundation/singleton_mono.h"

namespace game {

/// The pools of interface objects, which last across scenes. Its templates can also be asked for by a key or a path.
class PoolSystem : public SingletonMono<PoolSystem>, public PoolManager<PoolSystem> {
 public:
  using PoolManager::RequireObject;

  static void SetObject(const std::string& key, Template gameObject);
  /// A copy of the template set under `key`, else of the catalogue's with that path; empty when there is neither.
  static Ref<Object> RequireObject(const std::string& key);
  static Ref<Object> RequireObjectFromResources(const std::string& path);

 private:
  std::map<std::string, Template> cachedObjects;
};

}  // namespace game
