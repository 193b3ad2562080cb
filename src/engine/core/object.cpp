/*
 * Keeps the tree of objects, in which a parent owns its children through raw pointers and Link
 * moves an object from one parent to another. Whether an object is active in the scene is cached
 * in it and spread down the branch by RefreshActivity, which then hands the branch to the World.
 * Destroy only reports the object to the World; the destructor tears down what it still holds,
 * children before components.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/core/static.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr std::size_t kMaxTags = 64;

std::deque<std::string>& TagNames() {
  // A deque leaves its strings in place as it grows, so a view returned by Tag stays valid.
  static std::deque<std::string> names(1);
  return names;
}

Static<std::vector<Ref<Object>>> contactChanges;
// Counts both ways, so one object made and one destroyed move it by two although the number of
// objects is unchanged.
std::uint64_t turnover = 0;

void NoteContactChange(Object& object) {
  // A template adds one component after another to the same object.
  if (contactChanges->empty() || contactChanges->back().Get() != &object) contactChanges->emplace_back(object);
}

}  // namespace

std::vector<Ref<Object>>& Object::ContactChanges() { return *contactChanges; }

std::uint64_t Object::Turnover() { return turnover; }

void Component::NoteContactChange() const {
  if (object) engine::NoteContactChange(*object);
}

void Object::SetTag(std::string_view tag) {
  tagIndex = TagIndex(tag);
  NoteContactChange(*this);
}

Object& Object::Create(std::string name, Ref<Object> parent, const Builder& build) {
  auto* object = new Object(std::move(name));
  ++turnover;
  object->Link(parent ? parent.Get() : &World::Get().SceneRoot(), false);
  object->Build(build);
  return *object;
}

// Each child unlinks itself from `children` as it is deleted, which is what ends the first loop.
Object::~Object() {
  ++turnover;
  while (!children.empty()) delete children.back();
  while (!components.empty()) components.pop_back();
  Link(nullptr, false);
}

void Object::Build(const Builder& build) {
  underConstruction = true;
  try {
    if (build) build(*this);
  } catch (...) {
    // The flag stays set here, so RefreshActivity can never switch on a half-built object.
    Destroy();
    throw;
  }
  underConstruction = false;
  RefreshActivity();
}

void Object::Destroy() {
  // Only the first call reaches the World; later ones find the flag set.
  if (!std::exchange(doomed, true)) World::Get().Doom(*this);
}

void Object::KeepAcrossScenes() { SetParent(World::Get().KeptRoot()); }

std::string Object::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

std::string_view Object::Tag() const { return TagNames()[static_cast<std::size_t>(tagIndex)]; }

int Object::TagIndex(std::string_view tag) {
  auto& names = TagNames();
  const auto index = std::ranges::find(names, tag) - names.begin();
  // A known tag has an index of at most 63, so reaching 64 means a new name with the table full.
  if (index == kMaxTags) throw std::length_error("Too many different tags");
  if (index == std::ssize(names)) names.emplace_back(tag);
  return static_cast<int>(index);
}

void Object::SetActive(bool value) {
  if (std::exchange(active, value) == value) return;
  if (parent) parent->ChildrenChanged();
  MarkForLayout();
  RefreshActivity();
}

void Object::SetParent(Ref<Object> newParent, bool keepWorldPlacement) {
  Object& target = newParent ? *newParent : World::Get().SceneRoot();
  if (target.IsWithin(*this)) throw std::logic_error(Path() + " cannot be its own ancestor");
  if (&target == parent) return;
  Link(&target, keepWorldPlacement);
  RefreshActivity();
}

void Object::Link(Object* newParent, bool keepWorldPlacement) {
  Attach(newParent, keepWorldPlacement);
  if (parent) {
    std::erase(parent->children, this);
    parent->ChildrenChanged();
  }
  parent = newParent;
  if (parent) {
    parent->children.push_back(this);
    parent->ChildrenChanged();
  }
  needsLayout = true;  // placed afresh under its new parent, whose branch is marked already
}

int Object::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent->children;
  std::erase(siblings, this);
  // The index counts places among the other siblings: with A, B, C, moving A to 2 leaves B, C and
  // gives B, C, A. Larger values are clamped to the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  parent->ChildrenChanged();
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent->children.size())); }

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Object> Object::FindChild(std::string_view childName) const {
  for (Object* child : children) {
    if (child->name == childName) return child;
    if (const auto found = child->FindChild(childName)) return found;
  }
  return {};
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
  component->object = this;
  NoteContactChange(*this);
  MarkForLayout();
  // The reference is to the component, not to its slot in the vector, so it holds even if more
  // components are added below.
  Component& adopted = *components.emplace_back(std::move(component));
  World::Get().Create(adopted);
  World::Get().Refresh(adopted);
  return adopted;
}

void Object::RefreshActivity() {
  const bool wanted = active && !underConstruction && (!parent || parent->activeInScene);
  if (wanted == activeInScene) return;
  // The whole branch gets its new state before the World looks at any of it.
  SpreadActivity(wanted);
  World::Get().RefreshBranch(*this);
}

void Object::SpreadActivity(bool value) {
  activeInScene = value;
  if (value) ++activationCount;
  for (Object* child : children) {
    // A child that is switched off or still being built is already inactive with all below it, so
    // either value can pass it by.
    if (child->active && !child->underConstruction) child->SpreadActivity(value);
  }
}

}  // namespace engine
