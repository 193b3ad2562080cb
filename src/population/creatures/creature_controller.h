#pragma once

#include <any>
#include <memory>
#include <string>

#include "foundation/prelude.h"
#include "population/creatures/creature_move.h"

namespace engine {
class SplineFollower;
}

namespace game {

class FieldOfView;

/// The body of a creature that is no fish: a jellyfish, a mine, the mermaid, an oyster. It holds the names and parts,
/// lets the suck cone pull it, and leaves motion and contacts to its strategy. Placed by a trigger of the map.
class CreatureController : public Component {
 public:
  std::string nameCreature;  // in the creature book
  std::string nameAnalytic;
  CreatureMoveType moveType = CreatureMoveType::Root;
  float movementSpeed = 0.f;
  Ref<engine::SplineFollower> spline;  // the mermaid's
  Template vfxObject;                  // the mine's explosion
  Ref<Body> rigid;
  Ref<SpineAnim> spineAnim;
  bool isCanBeSucked = false;

  /// Starts a new life with a new strategy, which gets `data`.
  void SetUp(const std::any& data = {});
  /// Pulls it to the player's mouth for a second at most. It is never eaten.
  void BeingSuck(FieldOfView& cone);
  void Hide();
  void ForceTrigger();
  /// The player has touched it: opens its page of the book and counts it in the level's report.
  void ReportMeeting() const;

  /// Set up, and not being pulled.
  bool IsActived() const { return isActived; }

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void SuckStep();
  void Release();

  std::shared_ptr<ICreatureMove> move;  // shared with a call in progress, during which a new life may begin
  bool isActived = false;
  Ref<FieldOfView> targetEat2;
  float timeSuck = 0.f;
};

}  // namespace game
