/*
 * Finds objects by walking the trees under the two roots, and replaces the scene in two steps.
 * Load only notes a name that the catalogue knows; ApplyPendingLoad later clears the old scene,
 * builds the new one and then raises OnLoaded.
 */
#include "engine/core/scene.h"

#include "engine/core/template.h"
#include "engine/core/world.h"

namespace engine {
namespace {

Static<std::string> currentName;
Static<std::string> pendingName;

template <class Condition>
std::vector<Ref<Object>> Matching(Condition matches) {
  std::vector<Ref<Object>> found;
  for (const Object* root : Scene::Roots()) {
    root->Visit(false, [&](Object& each) {
      // A root is only a hidden parent, so it is kept out of the results.
      if (&each != root && matches(each)) found.emplace_back(each);
    });
  }
  return found;
}

Ref<Object> First(const std::vector<Ref<Object>>& objects) { return objects.empty() ? nullptr : objects.front(); }

}  // namespace

const std::string& Scene::Name() { return *currentName; }

void Scene::Load(std::string name) {
  // An unknown name leaves an earlier request standing.
  if (!Catalog::Current().FindScene(name)) return Fault("There is no scene \"{}\"", name);
  pendingName = std::move(name);
}

void Scene::ApplyPendingLoad() {
  if (pendingName->empty()) return;
  // Emptied before the work starts, so a Load made during the change stays pending for the next
  // call.
  std::string name = std::exchange(*pendingName, {});
  World::Get().ClearScene();
  // Set between clearing and building, so the builder already reads the new name.
  currentName = std::move(name);
  World::Get().BuildScene(*Catalog::Current().FindScene(Name()));
  OnLoaded();
}

Ref<Object> Scene::FindByName(std::string_view name) {
  return First(Matching([name](const Object& each) { return each.Name() == name; }));
}

Ref<Object> Scene::FindByTag(std::string_view tag) { return First(FindAllByTag(tag)); }

std::vector<Ref<Object>> Scene::FindAllByTag(std::string_view tag) {
  return Matching([tag](const Object& each) { return each.HasTag(tag); });
}

std::array<Object*, 2> Scene::Roots() { return {&World::Get().KeptRoot(), &World::Get().SceneRoot()}; }

}  // namespace engine
