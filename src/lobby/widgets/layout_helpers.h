#pragma once

// Small components that keep a layout in shape. Templates add them; no code calls them.

#include "lobby/interface_fwd.h"

namespace game {

/// Enlarges a background, once, on a screen that is wider than the one it was drawn for.
class BgScaler : public Component {
 public:
  Ref<ui::RectTransform> targetRectTransform;
  Ref<Object> targetTransform;  // scaled when there is no rectangle
  Vec2 referenceResolution{1920.f, 1080.f};

 private:
  void OnStart() override;
};

/// Keeps one rectangle as large as another.
class UISizeDeltaConstraint : public Component {
 public:
  Ref<ui::RectTransform> thisRect, target;

 private:
  void OnLateUpdate() override;
};

/// Lays a rectangle out anew in every frame, for one whose content is being typed.
class UIUpdateInputRect : public Component {
 public:
  Ref<ui::RectTransform> rect;

 private:
  void OnLateUpdate() override;
};

/// Scales its object down while its rectangle is higher than there is room for.
class ShrinkToHeight : public Component {
 public:
  explicit ShrinkToHeight(float maxHeight) : maxHeight(maxHeight) {}

 private:
  void OnLateUpdate() override;

  float maxHeight;
};

}  // namespace game
