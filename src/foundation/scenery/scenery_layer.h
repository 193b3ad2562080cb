#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.h"
#include "foundation/scenery/scenery.h"
#include "foundation/scenery/scenery_look.h"

namespace engine {
class RandomStream;
}

namespace game {

/// One depth of a backdrop: a strip of ground and rows of props. It repeats sideways, and all its motion is worked out
/// from the game time as it is drawn, so it has no objects to update. Made by BuildScenery.
class SceneryLayer : public engine::Drawable {
 public:
  /// `layer` is one of the look's own.
  SceneryLayer(std::shared_ptr<const SceneryLook> look, const SceneryLook::Layer& layer, const SceneryArea& area,
               engine::RandomStream& chance);

 private:
  struct Piece {
    const SceneryLook::Row* row;
    const engine::Sprite* sprite;
    engine::Vec2 start;
    engine::Vec2 scale;  // x is negative for a mirrored piece
    float phase;         // radians
    float pace;          // multiplies the row's velocity
  };

  void Strew(const SceneryLook::Row& row, engine::RandomStream& chance);
  float AnchoredHeight(SceneryLook::Anchor anchor, float x, float y) const;
  float GroundAt(float x) const;
  engine::Color TintAt(float y) const;

  void Draw(engine::DrawList& list) override;
  void DrawGround(engine::DrawList& list, const engine::Rect& view) const;
  void DrawPiece(engine::DrawList& list, const engine::Rect& view, const Piece& piece, float seconds) const;

  std::shared_ptr<const SceneryLook> look;
  const SceneryLook::Layer& layer;
  SceneryArea area;
  float groundPhase;                 // radians
  std::optional<float> hiddenBelow;  // by the ground of a nearer layer
  std::vector<Piece> pieces;
};

}  // namespace game
