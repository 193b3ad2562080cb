#pragma once

#include <algorithm>
#include <map>

#include "foundation/pool/pool.h"

namespace game {

/// What the two pool managers share: a pool for each template. `Manager` is a component with a static Ins.
template <class Manager>
class PoolManager {
 public:
  /// How many copies are made at once when a pool runs dry.
  static constexpr int sizePreload = 5;

  /// An active copy of `source`, still in the far-off container: place it, and switch it off when it is done with.
  static Ref<Object> RequireObject(const Template& source, int preloadCount = sizePreload) {
    return Manager::Ins()->CreatePool(source).RequiredObject(preloadCount);
  }
  /// The same, giving the copy's component.
  template <class T>
  static Ref<T> RequireObject(const Template& source, int preloadCount = sizePreload) {
    return RequireObject(source, preloadCount)->template Get<T>();
  }
  /// An active copy that stands at a place in the world.
  static Object& RequireObjectAt(const Template& source, const Vec3& position) {
    Object& copy = *RequireObject(source);
    copy.SetPosition(position);
    return copy;
  }

  static void ReturnObject(Object& returnedObject) {
    if (!Manager::Ins()) return;
    for (auto& [id, pool] : Manager::Ins()->pools) {
      if (pool.HasHandedOut(returnedObject)) return pool.ReturnObject(returnedObject);
    }
    Log::Warning("PoolSystem: {} does not exist in Prefab Object Maps", returnedObject.Name());
  }
  static void ReturnObject(Component& returned) { ReturnObject(returned.GetObject()); }
  static void ReturnObject(const Template& source, Object& returnedObject) {
    if (!Manager::Ins()) return;
    if (Pool* pool = Manager::Ins()->GetPool(source)) return pool->ReturnObject(returnedObject);
    Log::Info("Object with Id: {} does not have pool", source.Id());
  }

  /// Destroys every copy of `source`, idle or not, and forgets its pool.
  static void ReleasePool(const Template& source) {
    if (auto entry = Manager::Ins()->pools.extract(source.Id())) entry.mapped().DestroyAllCopies();
  }
  /// Destroys the container of `source` with whatever is in it, and forgets its pool.
  static void CleanPool(const Template& source) {
    if (auto entry = Manager::Ins()->pools.extract(source.Id())) {
      entry.mapped().CleanUp();
      entry.mapped().DestroyContainer();
    }
  }
  /// Destroys the idle copies of every pool.
  static void Cleanup() {
    for (auto& [id, pool] : Manager::Ins()->pools) pool.CleanUp();
  }

  /// Null before the first request for `source`.
  Pool* GetPool(const Template& source) {
    const auto found = pools.find(source.Id());
    return found == pools.end() ? nullptr : &found->second;
  }

 protected:
  std::map<std::size_t, Pool> pools;  // by template id

 private:
  // Only the class that names itself as Manager can derive from this base.
  PoolManager() = default;
  friend Manager;
  Pool& CreatePool(const Template& source) {
    return pools.try_emplace(source.Id(), source, static_cast<Manager*>(this)->GetObject()).first->second;
  }
};

}  // namespace game
