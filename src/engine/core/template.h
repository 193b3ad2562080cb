#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// A resource path and the function that builds an object tree for it. Cheap to copy. Templates with the same path
/// count as the same, so one that is made on the spot (a list's row, say) needs a path of its own too.
class Template {
 public:
  Template() = default;
  Template(std::string path, Builder build);

  /// The catalogue's template of that path; empty when there is none.
  static Template Load(std::string_view path);

  /// Builds a copy, named after the last part of the path, under `parent` or at the top of the scene. `adjust` runs
  /// after the builder and before any hook. Throws when the template is empty.
  Object& Instantiate(Ref<Object> parent = {}, const Builder& adjust = {}) const;
  Object& InstantiateAt(const Vec3& worldPosition, Ref<Object> parent = {}) const;

  const std::string& Path() const;
  std::string_view Name() const;
  /// The same for equal templates; 0 for an empty one.
  std::size_t Id() const { return data ? data->id : 0; }

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Template& other) const { return Id() == other.Id(); }

 private:
  struct Data {
    std::string path;
    std::size_t id;
    Builder build;
  };
  std::shared_ptr<const Data> data;
};

/// The scenes and templates that can be loaded by name, for one run of the application.
class Catalog {
 public:
  static Catalog& Current();

  /// `build` adds the scene's top-level objects as children of the root it is given.
  void AddScene(std::string name, Builder build);
  void AddTemplate(std::string path, Builder build);

  const Builder* FindScene(std::string_view name) const;
  Template FindTemplate(std::string_view path) const;
  std::vector<Template> Templates() const;

 private:
  std::map<std::string, Builder, std::less<>> scenes;
  std::map<std::string, Template, std::less<>> templates;
};

}  // namespace engine
