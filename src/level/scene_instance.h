#pragma once

#include "foundation/prelude.h"

namespace game {

/// For a component of which a scene holds one: finds it on first use, switched on or not, and remembers it.
template <class T>
class SceneInstance {
 public:
  /// Empty when the scene holds none.
  static Ref<T> Instance() {
    if (!*instance) instance = Scene::Find<T>(true);
    return *instance;
  }

 private:
  // Only the class that names itself as T can derive from this base.
  SceneInstance() = default;
  friend T;
  static inline Static<Ref<T>> instance;
};

}  // namespace game
