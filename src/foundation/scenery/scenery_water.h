#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "foundation/scenery/scenery.h"

namespace game {

struct SceneryLook;

/// The gradients of water and sky that fill the view behind a backdrop's layers. Made by BuildScenery.
class SceneryWater : public engine::Drawable {
 public:
  SceneryWater(std::shared_ptr<const SceneryLook> look, const SceneryArea& area) : look(std::move(look)), area(area) {}

  /// From the water line to where the sky has its overhead colour, and the highest clouds.
  static float SkyHeight(const SceneryArea& area);

 private:
  void Draw(engine::DrawList& list) override;

  std::shared_ptr<const SceneryLook> look;
  SceneryArea area;
};

}  // namespace game
