#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/recycler.h"
#include "engine/core/transform.h"

namespace engine {

class Object;

/// Fills a new object with components and children. No hook runs until it returns.
using Builder = std::function<void(Object& root)>;

/// A node of the scene, with a name, a tag, a layer, an active flag, a transform and components. The scene owns it;
/// hold it by Ref. Objects and components are drawn from the recycler, so that those made together lie together.
class Object final : public Entity, public Transform, public Recycled {
 public:
  /// Makes an object under `parent`, or at the top of the scene.
  static Object& Create(std::string name, Ref<Object> parent = {}, const Builder& build = {});
  Object& AddChild(std::string name, const Builder& build = {}) { return Create(std::move(name), this, build); }

  /// Destroys this and its descendants at the end of the frame.
  void Destroy();
  bool IsDoomed() const { return doomed; }
  /// Makes this a top-level object that survives scene changes.
  void KeepAcrossScenes();

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the top of the scene down, joined by slashes.
  std::string Path() const;

  std::string_view Tag() const;
  void SetTag(std::string_view tag);
  bool HasTag(std::string_view tag) const { return Tag() == tag; }
  /// Tags are numbered from 0, which is no tag, to 63.
  int TagIndex() const { return tagIndex; }
  static int TagIndex(std::string_view tag);

  /// 0 to 31.
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }

  /// The object's own flag.
  bool IsActive() const { return active; }
  void SetActive(bool value);
  /// Whether it and all its ancestors are active.
  bool IsActiveInScene() const { return activeInScene; }
  /// How often it has become active in the scene, which tells one life of a pooled object from the next.
  std::uint32_t ActivationCount() const { return activationCount; }

  /// Empty at the top of the scene.
  Ref<Object> Parent() const { return parent && parent->parent ? parent : nullptr; }
  /// Appends this to the children of `newParent`, or to the top of the scene.
  void SetParent(Ref<Object> newParent, bool keepWorldPlacement = true);
  /// Valid until the children change; copy it to reparent or create while walking.
  std::span<Object* const> Children() const { return children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// Also true for the object itself.
  bool IsWithin(const Object& ancestor) const;
  /// The first descendant with that name, active or not.
  Ref<Object> FindChild(std::string_view childName) const;

  /// On an object that is already active in the scene, OnCreate and OnEnable run before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  /// On this object or its nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    const auto found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  /// On this object or a descendant, depth first.
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    auto found = Get<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
      if (includeInactive || (*child)->active) found = (*child)->GetInChildren<T>(includeInactive);
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> all;
    Visit(includeInactive, [&all](const Object& each) {
      for (const auto& component : each.components) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
      }
    });
    return all;
  }

  /// Calls `visitor` for this object and its descendants, depth first. It must not change the tree.
  template <class Visitor>
  void Visit(bool includeInactive, Visitor&& visitor) const {
    visitor(const_cast<Object&>(*this));
    for (const Object* child : children) {
      if (includeInactive || child->active) child->Visit(includeInactive, visitor);
    }
  }

  /// The objects whose tag or components have changed, or one of whose components no longer hears of contacts, since
  /// the physics last emptied the list: it keeps what it needs of those facts with each collider.
  static std::vector<Ref<Object>>& ContactChanges();

  /// How many objects have been made and destroyed so far, the two added together.
  static std::uint64_t Turnover();

  /// Grows whenever a child is added, removed, reordered or switched, so that a layout can tell when to run again.
  std::uint32_t ChildrenVersion() const { return childrenVersion; }
  /// Whether something on this object or below it has changed in a way that the interface's layout must look at
  /// since the layout last did: a child came, went, moved among the others or was switched, a component came, or a
  /// rectangle changed its size or wants its group to arrange it again. A layout walks only such branches.
  bool NeedsLayout() const { return needsLayout; }
  /// Marks this and its ancestors.
  void MarkForLayout() {
    for (Object* each = this; each && !each->needsLayout; each = each->parent) each->needsLayout = true;
  }
  void SetNeedsLayout(bool value) { needsLayout = value; }

 private:
  friend class World;

  explicit Object(std::string name) : name(std::move(name)) {}
  ~Object() override;

  Component& Adopt(std::unique_ptr<Component> component);
  void Link(Object* newParent, bool keepWorldPlacement);
  void Build(const Builder& build);
  void RefreshActivity();
  void SpreadActivity(bool value);
  void ChildrenChanged() {
    ++childrenVersion;
    MarkForLayout();
  }

  std::string name;
  Object* parent = nullptr;
  std::vector<Object*> children;  // owned
  std::vector<std::unique_ptr<Component>> components;
  std::uint32_t activationCount = 0;
  std::uint32_t childrenVersion = 0;
  int tagIndex = 0;
  int layer = 0;
  bool active = true;
  bool activeInScene = false;
  bool underConstruction = false;
  bool doomed = false;
  bool needsLayout = true;
};

}  // namespace engine
