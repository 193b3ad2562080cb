#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/json.h"
#include "engine/core/log.h"
#include "engine/core/static.h"

namespace game {

/// The file of a configuration resource: "Level Config" is config/level_config.json.
std::string ConfigResourcePath(std::string_view nameType);
/// The document of a configuration resource. Absent when none is packaged.
engine::Json LoadConfigResource(std::string_view nameType);

/// The base of a configuration asset that is read once and then shared, and that lives as long as the application.
/// T is anything that engine::Json can read. What is written into it is never written back.
/// The records that derive from it are aggregates, which the reader brace-initialises, so its constructor is public.
template <class T>
class SingletonScriptableObject {  // NOLINT(bugprone-crtp-constructor-accessibility)
 public:
  /// The name counts only until a load has succeeded. Null when there is no such resource; a broken one is a fault too.
  static T* Instance(std::string_view nameType) {
    if (!*instance) {
      engine::Guarded("configuration", [nameType] {
        const engine::Json document = LoadConfigResource(nameType);
        if (!document) return;
        auto loaded = std::make_shared<T>();
        document.ReadInto(*loaded);
        instance = std::move(loaded);
      });
    }
    return (*instance).get();
  }

 private:
  static inline engine::Static<std::shared_ptr<T>> instance;
};

}  // namespace game
