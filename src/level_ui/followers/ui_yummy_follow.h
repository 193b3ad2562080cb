#pragma once

#include <span>
#include <vector>

#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace game {

class MainCharacter;

/// The thought bubble over the player's fish. It shows, one after another, the fish that have just become edible.
class UIYummyFollow : public Component {
 public:
  Ref<Object> uiElement;
  Ref<ui::Image> uiImg;
  float timeHide = 2.f;            // for each picture, in game time
  Vec3 uiImgRot{0.f, 180.f, 0.f};  // turns the picture back while the bubble is mirrored

  void SetUp(Ref<MainCharacter> fish, std::span<const engine::Sprite> pictures, Vec2 worldOffset);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void Follow();

  Ref<MainCharacter> target;
  Vec2 offset;
  std::vector<engine::Sprite> lstYummy;
  std::size_t timeHideIdx = 0;  // the picture on show
  float timeActived = 0.f;      // and for how long it has been
};

}  // namespace game
