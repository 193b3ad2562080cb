/*
 * Runs the life of components, from creation through enabling, starting and the hooks of each
 * frame to destruction. Refresh decides whether a component is live; once started, it stands in
 * one list for each hook it uses, and its hookSlots hold its places there. Leaving only blanks
 * those places, so that a list can be walked meanwhile, and Run closes the gaps after its walk.
 * Hooks are called through Call, which hands a std::exception to Fault.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

World* current = nullptr;

template <class... Params, class... Args>
void Call(Component& component, const char* name, void (Component::*hook)(Params...), Args&&... args) {
  try {
    (component.*hook)(args...);
  } catch (const std::exception& error) {
    Fault("{} of {}: {}", name, component.GetObject().Path(), error.what());
  }
}

}  // namespace

void Component::SetEnabled(bool value) {
  enabled = value;
  // Before it belongs to an object, a component only remembers the flag.
  if (object) World::Get().Refresh(*this);
}

World::World() {
  if (current) throw std::logic_error("Only one application can run at a time");
  current = this;
  sceneRoot = new Object("Scene");
  keptRoot = new Object("Kept");
  sceneRoot->activeInScene = keptRoot->activeInScene = true;
}

World::~World() {
  // The scene goes first, while the managers that it calls still stand. A last hook may still create an object.
  while (!sceneRoot->children.empty() || !keptRoot->children.empty()) {
    Clear(*sceneRoot);
    Clear(*keptRoot);
  }
  delete sceneRoot;
  delete keptRoot;
  current = nullptr;
}

World& World::Get() {
  if (!current) throw std::logic_error("No application is running");
  return *current;
}

/// Walks a snapshot, once for each action, so that an action may change the tree and walk again. Nothing is freed
/// before the frame ends.
template <class... Actions>
void World::ForEachComponent(Object& root, bool includeInactive, Actions... actions) {
  // Nested walks share walkStack: each appends its own stretch from `begin` and cuts back to it.
  // Indices stay right even when an inner walk makes the vector reallocate.
  const std::size_t begin = walkStack.size();
  root.Visit(includeInactive, [this](Object& object) {
    for (const auto& component : object.components) walkStack.push_back(component.get());
  });
  const auto walk = [this, begin, end = walkStack.size()](auto& action) {
    for (std::size_t i = begin; i < end; ++i) action(*walkStack[i]);
  };
  (walk(actions), ...);
  walkStack.resize(begin);
}

void World::Create(Component& component) {
  if (component.created || !component.object->activeInScene) return;
  // Set before the call, so that a hook that leads back here does not run OnCreate twice.
  component.created = true;
  Call(component, "OnCreate", &Component::OnCreate);
}

void World::Refresh(Component& component) {
  const bool wanted = component.created && component.enabled && component.object->activeInScene;
  // The new state is stored before any hook runs, and an unchanged one ends here, so OnEnable and
  // OnDisable alternate.
  if (std::exchange(component.live, wanted) == wanted) return;
  if (wanted) {
    // A component that has started before rejoins its lists at once; a new one waits for
    // RunStarts.
    component.started ? Enlist(component) : unstarted.push_back(component);
    Call(component, "OnEnable", &Component::OnEnable);
    return;
  }
  for (std::size_t hook = 0; hook < hooked.size(); ++hook) {
    const int slot = std::exchange(component.hookSlots[hook], -1);
    if (slot < 0) continue;
    // Blanked, not erased: erasing would shift the others away from their hookSlots and upset a
    // Run in progress.
    hooked[hook][static_cast<std::size_t>(slot)] = nullptr;
    hasLeft[hook] = true;
  }
  Call(component, "OnDisable", &Component::OnDisable);
}

void World::RefreshBranch(Object& root) {
  // One snapshot for both, since an OnCreate may move its object out of the branch.
  ForEachComponent(root, false, [this](Component& each) { Create(each); }, [this](Component& each) { Refresh(each); });
}

void World::Enlist(Component& component) {
  for (std::size_t hook = 0; hook < hooked.size(); ++hook) {
    if (!component.Uses(static_cast<Component::Hook>(hook))) continue;
    component.hookSlots[hook] = static_cast<int>(hooked[hook].size());
    hooked[hook].push_back(&component);
  }
}

void World::RunStarts() {
  // A start may add to the list.
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    // The order matters: a component that is not live stays unstarted, and Refresh queues it again
    // when it goes live. One queued twice is started once.
    if (!component || !component->live || std::exchange(component->started, true)) continue;
    // Listed before OnStart, so that a component that disables itself there has slots for Refresh
    // to blank.
    Enlist(*component);
    Call(*component, "OnStart", &Component::OnStart);
  }
  unstarted.clear();
}

void World::Run(Component::Hook hook, const char* name, void (Component::*method)()) {
  auto& list = hooked[hook];
  // The count is fixed beforehand, so a component enlisted by a hook gets its first call in the
  // next run.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    // The components lie all over memory; asking for those a few ahead fetches them side by side.
    if (constexpr std::size_t kAhead = 8; i + kAhead < count && list[i + kAhead]) __builtin_prefetch(list[i + kAhead]);
    if (list[i]) Call(*list[i], name, method);
  }
  // Closing the gaps walks every component once more, which with many fish means as many trips to memory.
  const bool hasGaps = std::exchange(hasLeft[hook], false);
  // Both flags are cleared on each run; the exchange stands first because behind && it could be
  // skipped.
  if (!std::exchange(Component::droppedSince[hook], false) && !hasGaps) return;
  // With [A, null, B, C], where C no longer uses the hook, the list becomes [A, B]: B moves to
  // slot 1 and C gets -1. The order is kept.
  std::size_t kept = 0;
  for (Component* component : list) {
    if (!component) continue;
    const bool stays = component->Uses(hook);
    component->hookSlots[hook] = stays ? static_cast<int>(kept) : -1;
    if (stays) list[kept++] = component;
  }
  list.resize(kept);
}

void World::RunFocusChange(bool hasFocus) {
  const auto tellAll = [this](const char* name, void (Component::*hook)(bool), bool value) {
    for (Object* root : {sceneRoot, keptRoot}) {
      ForEachComponent(*root, false, [&](Component& each) {
        // Checked at the call, since an earlier hook may have switched off a component in the
        // snapshot.
        if (each.live) Call(each, name, hook, value);
      });
    }
  };
  if (hasFocus) tellAll("OnPause", &Component::OnPause, false);
  tellAll("OnFocus", &Component::OnFocus, hasFocus);
  if (!hasFocus) tellAll("OnPause", &Component::OnPause, true);
}

std::uint8_t World::TriggerHooksOf(const Object& object) {
  std::uint8_t hooks = 0;
  for (const auto& each : object.components) {
    // Components that are not live count too, so RunTrigger checks that for itself.
    if (each->Uses(Component::kTriggerEnter)) hooks |= kHearsEnter;
    if (each->Uses(Component::kTriggerStay)) hooks |= kHearsStay;
  }
  return hooks;
}

void World::RunTrigger(Object& object, Collider& other, bool isEnter) {
  // The size is read anew at each step, as a hook may add components to the object.
  for (std::size_t i = 0; i < object.components.size(); ++i) {
    Component& each = *object.components[i];
    if (!each.live || !each.Uses(isEnter ? Component::kTriggerEnter : Component::kTriggerStay)) continue;
    Call(each, "a trigger hook", isEnter ? &Component::OnTriggerEnter : &Component::OnTriggerStay, other);
  }
}

void World::DestroyDoomed() {
  while (!doomed.empty()) {
    // Taking the list leaves `doomed` empty, so objects doomed by the hooks below form the next
    // batch. The three loops stay apart so that the whole batch still exists while its OnDestroy
    // hooks run.
    const auto batch = std::exchange(doomed, {});
    // They stay "under construction" so that no hook can switch them on again.
    for (const auto& object : batch) {
      if (!object) continue;
      object->underConstruction = true;
      object->RefreshActivity();
    }
    for (const auto& object : batch) {
      if (!object) continue;
      ForEachComponent(*object, true, [](Component& each) {
        // Clearing the flag first gives one OnDestroy to a component reached twice, and none to
        // one that was not created.
        if (std::exchange(each.created, false)) Call(each, "OnDestroy", &Component::OnDestroy);
      });
    }
    for (const auto& object : batch) delete object.Get();
  }
}

void World::Clear(Object& root) {
  for (Object* child : root.children) child->Destroy();
  DestroyDoomed();
}

void World::BuildScene(const Builder& build) {
  Object& root = *sceneRoot;
  // Keeps the tree inactive while it is built, so that OnCreate and OnEnable wait for the last
  // RefreshActivity and find the scene complete.
  root.underConstruction = true;
  root.RefreshActivity();
  Guarded("building the scene", [&] { build(root); });
  root.underConstruction = false;
  root.RefreshActivity();
}

}  // namespace engine
