#pragma once

#include <array>
#include <cstdint>

#include "engine/core/recycler.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;
class Object;

/// A piece of behaviour on an object, which owns it. Override the hooks you need; a hook that is not overridden is
/// called once and never again. The constructor runs before the component has an object: set up in OnCreate.
class Component : public Entity, public Recycled {
 public:
  Object& GetObject() const { return *object; }

  /// The component's own switch. While it is off only OnCreate and OnDestroy are called; routines go on.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled and on an active object: between OnEnable and OnDisable.
  bool IsLive() const { return live; }

  /// Runs `routine` to its first wait now. It ends when the object is switched off, and does not start while it is.
  RoutineHandle StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine), object); }
  void StopRoutines() { Routines::StopAll(this); }

 private:
  friend class Object;
  friend class World;

  enum Hook : std::uint8_t { kPhysicsStep, kUpdate, kLateUpdate, kTriggerEnter, kTriggerStay };
  static constexpr std::size_t kFrameHooks = 3;

  /// Once, when the object is first active and its whole template stands.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first of the per-frame hooks.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() { Drop(kPhysicsStep); }
  /// A collider on this same object has met `other`, and in each later step still touches it.
  virtual void OnTriggerEnter(Collider& /*other*/) { Drop(kTriggerEnter); }
  virtual void OnTriggerStay(Collider& /*other*/) { Drop(kTriggerStay); }
  virtual void OnUpdate() { Drop(kUpdate); }
  virtual void OnLateUpdate() { Drop(kLateUpdate); }
  /// Going to the background is OnFocus(false), then OnPause(true); coming back, OnPause(false), then OnFocus(true).
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnDisable() {}
  /// Only after OnCreate. Everything that is destroyed along with this still exists.
  virtual void OnDestroy() {}

  bool Uses(Hook hook) const { return (unusedHooks & (1 << hook)) == 0; }
  void Drop(Hook hook) {
    if (!Uses(hook)) return;
    unusedHooks |= static_cast<std::uint8_t>(1 << hook);
    if (hook == kTriggerEnter || hook == kTriggerStay) NoteContactChange();
    if (hook < kFrameHooks) droppedSince[hook] = true;
  }
  /// Whether any component has dropped the hook since the world last closed the gaps in its list.
  static inline std::array<bool, kFrameHooks> droppedSince{};
  /// Its object may have stopped listening to contacts.
  void NoteContactChange() const;

  Object* object = nullptr;
  std::array<int, kFrameHooks> hookSlots{-1, -1, -1};
  std::uint8_t unusedHooks = 0;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
};

}  // namespace engine
