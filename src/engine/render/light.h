#pragma once

#include <memory>

#include "engine/render/drawable.h"

namespace engine {

class Texture;

/// The shape of every light: white, opaque out to about half the radius and fading from there to nothing at the edge.
const std::shared_ptr<Texture>& LightDisc();

/// Makes the world dark while it is live: all below the Darkness layer is multiplied by its colour, except where a
/// Light2D shines. Its alpha is how strongly.
class Darkness : public Drawable {
 public:
  Darkness();

 private:
  void Draw(DrawList& list) override;
};

/// A round light in the darkness, in its own colour and as bright as its alpha. It is full out to about half its radius
/// and fades from there. Its size follows the object's scale.
class Light2D : public Drawable {
 public:
  float radius = 1.f;

 private:
  void Draw(DrawList& list) override;
};

/// A soft glow in the shape of a light, added to what lies behind it: where the art is too dark for a Light2D alone to
/// show, a halo on the Background layer makes its circle plain without washing out the fish in it. In its own colour,
/// as strong as its alpha; its size follows the object's scale, and above a scale of 1 it grows fainter as it widens.
class Halo : public Drawable {
 public:
  float radius = 1.f;
  /// Drawn with the soft layers of the backdrop, at their smaller size: a glow has no edges to lose.
  bool soft = false;

  Halo();

 private:
  void Draw(DrawList& list) override;
};

}  // namespace engine
