#pragma once

#include <memory>
#include <string>

#include "engine/core/template.h"

namespace engine {

class Json;

/// Names a template of the catalogue and holds it while it is loaded. Copies share the load. In JSON it is the path.
class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string path);

  /// Whether it names anything.
  explicit operator bool() const { return state != nullptr; }
  std::string Path() const;

  /// Loads at once. Empty when the catalogue has no such template.
  Template Load() const;
  /// What the last load gave; empty before it and after Release.
  Template Asset() const;
  /// A copy of the loaded template that is never switched on, to read its settings from. It lasts until Release.
  Ref<Object> Prototype() const;
  void Release() const;

 private:
  struct State {
    std::string path;
    Template asset;
    Ref<Object> prototype;
  };
  std::shared_ptr<State> state;
};

void FromJson(const Json& json, AssetReference& reference);

}  // namespace engine
