#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "level/anim/spine_anim.h"

namespace game {

class CreatureController;
class FishCollideWith;

/// An oyster on the sea floor. It opens and shuts in turn, sometimes shows a pearl, and as it shuts swallows the fish
/// that are too near and not too big. Part of the map.
class OysterTrigger : public Component {
 public:
  enum class OysterState { Close, OpenNothing, OpenWhitePearl, OpenBlackPearl };

  /// One thing that it can do.
  struct OysterAnim {
    SpineAnimType spineAnim = SpineAnimType::none;
    OysterState state = OysterState::Close;
    float weight = 0.f;  // in the draw when it is time to open
  };

  static constexpr float kSnapRadius = 1.f;

  Ref<CreatureController> controller;
  Ref<Collider> cirCollider;  // the centre of the snap
  Ref<FishCollideWith> fishCollide;
  Ref<SpineAnim> anim;
  float timeClose = 2.f;               // seconds between two changes
  std::vector<OysterAnim> oysterAnim;  // at least one closes
  Ref<Object> whitePearl;
  Ref<Object> blackPearl;
  Ref<Object> vfxEatSample;  // shown when it catches the player
  Ref<Object> vfxWhitePearl;
  Ref<Object> vfxBlackPearl;

  OysterState State() const { return curAnim.state; }
  void PlayVfxEatPearl(const Vec3& position, bool isBlack);

 private:
  void OnStart() override;
  void OnUpdate() override;

  void Close();
  void Open();
  /// Null when the draw matches no choice.
  const OysterAnim* DrawChoice() const;
  void Rest();
  void Shut();
  void Snap();

  OysterAnim curAnim;
  // Made with the oyster, since it opens and closes all through the level.
  Callback<> whenOpened{this, &OysterTrigger::Rest};
  Callback<> whenShut{this, &OysterTrigger::Shut};
  float timeCloseCounter = 0.f;
  bool isLevelComplete = false;
};

}  // namespace game
