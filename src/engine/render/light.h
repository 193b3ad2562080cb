#pragma once

#include "engine/render/drawable.h"

namespace engine {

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

}  // namespace engine
