#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "foundation/prelude.h"
#include "level/scene_instance.h"

namespace game {

class CreatureController;
class Fish;
enum class BoosterDefine;

/// A trigger the size of the view, on the camera, that opens a fish's or creature's page of the book when it is first
/// seen. It switches itself off when there is nothing left to watch for.
class CameraViewCheck : public Component, public SceneInstance<CameraViewCheck> {
 public:
  Ref<Collider> boxCollider;

  /// A name that unlocks by being eaten is only struck off when it is seen.
  void Add(const std::string& nameFish, bool isEatenUnlock) { unlockBookWhenView.try_emplace(nameFish, isEatenUnlock); }
  /// Watches for it if this level's book has a page for it that is still shut.
  void AutoAddCreature(const std::string& nameCreature);
  void AutoAddBoosterBook(BoosterDefine boostDefine);
  void CheckBook(const CreatureController& body);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { FitToView(); }
  void OnTriggerEnter(Collider& other) override;

  /// The camera has the size of the view only once the rig has fitted it to the screen, and a resize changes it.
  void FitToView();

  void CheckBook(const Fish& fish);
  void SwitchOff();
  /// Strikes the name off. True when it was listed and its page opens on sight.
  bool TakeSighting(const std::string& name);

  std::map<std::string, bool> unlockBookWhenView;
  Vec2 boxSize;
};

}  // namespace game
