#pragma once

#include <array>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// The engine's own view of all objects: it owns the two trees (the scene's and the one kept across scenes) and
/// calls the components' hooks. The application owns it; the game uses Scene and Object instead.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Get();

  Object& SceneRoot() { return *sceneRoot; }
  Object& KeptRoot() { return *keptRoot; }

  void RunStarts();
  void RunPhysicsSteps() { Run(Component::kPhysicsStep, "OnPhysicsStep", &Component::OnPhysicsStep); }
  void RunUpdates() { Run(Component::kUpdate, "OnUpdate", &Component::OnUpdate); }
  void RunLateUpdates() { Run(Component::kLateUpdate, "OnLateUpdate", &Component::OnLateUpdate); }
  void RunFocusChange(bool hasFocus);
  void RunTrigger(Object& object, Collider& other, bool isEnter);
  /// Which trigger hooks the object's components still use, as bits.
  static constexpr std::uint8_t kHearsEnter = 1, kHearsStay = 2;
  static std::uint8_t TriggerHooksOf(const Object& object);

  void DestroyDoomed();
  /// Destroys the scene's objects now.
  void ClearScene() { Clear(*sceneRoot); }
  void BuildScene(const Builder& build);

 private:
  friend class Component;
  friend class Object;

  void Doom(Object& object) { doomed.emplace_back(object); }
  void Create(Component& component);
  void Refresh(Component& component);
  void RefreshBranch(Object& root);
  void Enlist(Component& component);
  void Run(Component::Hook hook, const char* name, void (Component::*method)());
  void Clear(Object& root);
  template <class... Actions>
  void ForEachComponent(Object& root, bool includeInactive, Actions... actions);

  Object* sceneRoot;
  Object* keptRoot;
  std::vector<Ref<Object>> doomed;
  std::vector<Ref<Component>> unstarted;
  std::array<std::vector<Component*>, Component::kFrameHooks> hooked;  // null where one has left
  std::array<bool, Component::kFrameHooks> hasLeft{};
  std::vector<Component*> walkStack;
};

}  // namespace engine
