#pragma once

#include <string>
#include <string_view>

#include "foundation/prelude.h"

namespace game {

/// The base of a manager that exists once: `class Database : public SingletonMono<Database>`. A manager at the top of
/// a scene, or one that Ins had to make, survives scene changes; one under a parent ends with its scene. Overrides of
/// OnStart and OnDestroy call the base.
template <class T>
class SingletonMono : public Component {
 public:
  /// Finds or makes the manager. Once a manager of this type has been destroyed, as at shutdown, it may be empty.
  static Ref<T> Ins() {
    if (*instance || *applicationIsQuitting) return *instance;
    if (!Register()) {
      // Registered before its hooks run, since they may well ask for it.
      Object::Create("(Singleton) " + std::string(TypeName()), {}, [](Object& holder) {
        instance = holder.Add<T>();
      }).KeepAcrossScenes();
    }
    return *instance;
  }

 protected:
  void OnCreate() override {}
  void OnStart() override {
    if (!*instance) Register();
  }
  void OnDestroy() override { applicationIsQuitting = true; }

 private:
  // Only the class that names itself as T can derive from this base.
  SingletonMono() = default;
  friend T;
  static bool Register() {
    instance = Scene::Find<T>();
    if (!*instance) return false;
    if (Object& holder = instance->GetObject(); !holder.Parent()) holder.KeepAcrossScenes();
    return true;
  }

  /// The signature ends in "[T = game::Name]".
  static std::string_view TypeName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    return text.substr(text.find_last_of(": ") + 1);
  }

  static inline Static<Ref<T>> instance;
  static inline Static<bool> applicationIsQuitting;
};

}  // namespace game
