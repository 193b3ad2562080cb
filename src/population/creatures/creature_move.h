#pragma once

#include <any>
#include <memory>

#include "foundation/prelude.h"

namespace game {

class CreatureController;
class SpineAnim;

enum class CreatureMoveType { Mermaid, Miner, Jellyfish, Root };

/// How one kind of creature moves and what touching it does. Its creature makes a new one at every set-up.
class ICreatureMove : public Entity {
 public:
  Ref<CreatureController> Controller() const { return controller; }
  void SetController(Ref<CreatureController> value) { controller = value; }
  Ref<SpineAnim> Anim() const { return anim; }
  void SetAnim(Ref<SpineAnim> value) { anim = value; }

  /// `data` is what the creature's trigger gave to its set-up.
  virtual void Enable(const std::any& data) = 0;
  virtual void Disable() {}
  virtual void UpdateMove() {}
  /// The creature is being removed.
  virtual void Hide() {}
  virtual void TriggerEnter(Collider& /*other*/) {}
  /// Sets the creature off without a victim.
  virtual void ForceTrigger() {}

 private:
  Ref<CreatureController> controller;
  Ref<SpineAnim> anim;
};

namespace CreatureMoveFactory {

/// A new strategy; null for `Root`, which never moves.
std::unique_ptr<ICreatureMove> GetCreatureMove(CreatureMoveType type);

}  // namespace CreatureMoveFactory
}  // namespace game
