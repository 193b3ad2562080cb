#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class DrawList;
class SortingGroup;
struct DrawState;

/// Back to front. The world comes first, then darkness and what shines through it, then the interface.
enum class SortingLayer : std::uint8_t { Background, Default, Foreground, Effects, Darkness, Glow, View, Dialog, Top };

/// Throws when no layer has that name.
SortingLayer SortingLayerNamed(std::string_view name);

/// A place in the drawing order: by layer, then by order, and among equals as in the tree, parents first.
struct Sorting {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

/// A component that the renderer visits while it is live. It uses no hook, so subclasses are free to.
class RenderNode : public Component {
 public:
  ~RenderNode() override;

 private:
  friend class DrawScope;
  friend class Drawable;
  friend class Renderer;

  explicit RenderNode(bool isScope);

  // All nodes, newest first.
  static inline RenderNode* newest = nullptr;
  RenderNode* older = nullptr;
  RenderNode* newer = nullptr;
  RenderNode* nextOnObject = nullptr;  // valid while a frame is gathered
  bool isScope;
};

/// Anything that shows: a sprite, a skeleton, a label. Under a canvas it is part of the interface, else of the world.
class Drawable : public RenderNode {
 public:
  Sorting sorting;
  bool grey = false;  // drawn without its colours, as locked things are

  /// The tint, which multiplies all it draws.
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

 protected:
  Drawable() : RenderNode(false) {}

  bool appliesOwnColor = false;  // only the alpha of its colour tints it: a label keeps its outline and colour tags

 private:
  friend class Renderer;

  /// Only called in frames that are really drawn, so nothing that the rules can see may change here.
  virtual void Draw(DrawList& list) = 0;

  Color color;
};

/// Changes how its object and all below it are drawn: the base of canvases, masks and opacity groups.
class DrawScope : public RenderNode {
 protected:
  DrawScope() : RenderNode(true) {}

 private:
  friend class Renderer;

  /// A canvas replaces `toScreen`, a mask narrows `clip`, an opacity group lowers `tint.a`.
  virtual void Apply(DrawState& /*state*/) const {}
  virtual const SortingGroup* AsGroup() const { return nullptr; }
};

/// Keeps the drawables of its object and all below it together: they sort among themselves, and as one among the rest.
/// A canvas is one that sorts on an interface layer and overrides Apply.
class SortingGroup : public DrawScope {
 public:
  Sorting sorting;
  bool sortsAtTop = false;  // among everything in the frame, even when it lies inside another group

 private:
  const SortingGroup* AsGroup() const final { return this; }
};

}  // namespace engine
