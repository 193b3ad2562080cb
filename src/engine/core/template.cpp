/*
 * Keeps the catalogue of builder functions and turns templates into object trees by running their
 * builder inside Object::Create. Copies of a template share one immutable block of data. A lookup
 * that finds nothing gives an empty template, and the error comes only when that is instantiated.
 */
#include "engine/core/template.h"

#include <stdexcept>

#include "engine/core/static.h"

namespace engine {
namespace {

Static<Catalog> catalog;

}  // namespace

Template::Template(std::string path, Builder build) {
  // Taken first, because the next line moves the path away.
  const std::size_t id = std::hash<std::string>()(path);
  data = std::make_shared<const Data>(Data{std::move(path), id, std::move(build)});
}

Template Template::Load(std::string_view path) { return catalog->FindTemplate(path); }

Object& Template::Instantiate(Ref<Object> parent, const Builder& adjust) const {
  if (!data) throw std::logic_error("The template to instantiate is missing");
  return Object::Create(std::string(Name()), parent, [&](Object& root) {
    data->build(root);
    if (adjust) adjust(root);
  });
}

Object& Template::InstantiateAt(const Vec3& worldPosition, Ref<Object> parent) const {
  // Runs after the builder, so it replaces a position that the builder gave the root.
  return Instantiate(parent, [&](Object& root) { root.SetPosition(worldPosition); });
}

const std::string& Template::Path() const {
  static const std::string kNone;
  return data ? data->path : kNone;
}

// "ui/row" gives "row". Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps
// the whole path.
std::string_view Template::Name() const { return std::string_view(Path()).substr(Path().rfind('/') + 1); }

Catalog& Catalog::Current() { return *catalog; }

void Catalog::AddScene(std::string name, Builder build) { scenes[std::move(name)] = std::move(build); }

void Catalog::AddTemplate(std::string path, Builder build) {
  Template added(path, std::move(build));
  // A path added again replaces the entry, while templates handed out earlier keep the old
  // builder.
  templates[std::move(path)] = std::move(added);
}

const Builder* Catalog::FindScene(std::string_view name) const {
  const auto found = scenes.find(name);
  return found == scenes.end() ? nullptr : &found->second;
}

Template Catalog::FindTemplate(std::string_view path) const {
  const auto found = templates.find(path);
  return found == templates.end() ? Template() : found->second;
}

std::vector<Template> Catalog::Templates() const {
  std::vector<Template> all;
  all.reserve(templates.size());
  for (const auto& [path, each] : templates) all.push_back(each);
  return all;
}

}  // namespace engine
