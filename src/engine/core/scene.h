#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/static.h"

namespace engine {

/// The current scene. The searches walk every active object, kept ones too, so keep what they find.
class Scene {
 public:
  static const std::string& Name();
  /// Replaces the scene at the end of the frame.
  static void Load(std::string name);
  /// Raised when the new scene's components have been created and enabled.
  static inline Static<Event<>> OnLoaded;

  template <class T>
  static Ref<T> Find(bool includeInactive = false) {
    for (const Object* root : Roots()) {
      if (auto found = root->GetInChildren<T>(includeInactive)) return found;
    }
    return {};
  }
  template <class T>
  static std::vector<Ref<T>> FindAll(bool includeInactive = false) {
    std::vector<Ref<T>> all;
    for (const Object* root : Roots()) {
      const auto found = root->GetAllInChildren<T>(includeInactive);
      all.insert(all.end(), found.begin(), found.end());
    }
    return all;
  }
  static Ref<Object> FindByName(std::string_view name);
  static Ref<Object> FindByTag(std::string_view tag);
  static std::vector<Ref<Object>> FindAllByTag(std::string_view tag);

  /// The hidden parents of the kept objects and of the scene's own.
  static std::array<Object*, 2> Roots();

 private:
  friend class App;

  static void ApplyPendingLoad();
};

}  // namespace engine
