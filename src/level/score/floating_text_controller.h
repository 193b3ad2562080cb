#pragma once

#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"
#include "level/scene_instance.h"

namespace game {

class GameController;

/// Every score of a level passes through here: the report makes the real score of it, and a label shows that. It also
/// writes the total. One to a level scene, built with the interface.
class FloatingTextController : public Component, public SceneInstance<FloatingTextController> {
 public:
  Template number;                    // a Text with a ui::FloatingNumber
  Template numberTxt;                 // a ScoreText
  Ref<ui::RectTransform> rectParent;  // covers the screen; the labels are anchored to its centre
  Ref<engine::Camera> cam;            // the main camera when left empty
  Ref<ui::Text> totalScoreTxt;
  Ref<GameController> controller;
  Ref<ui::RectTransform> scorePoint;  // where the labels end; it may be anywhere in the canvas

  /// A label that flies by `firstDestination` to the counter. `sub` follows the number. A value of 0 does nothing.
  void Spawn(const Vec3& worldPosition, const Vec3& firstDestination, int value, std::string_view sub = {});
  /// A number that floats up where it is.
  void Spawn(const Vec3& worldPosition, int value, std::string_view sub = {});
  /// Seconds gained; no score.
  void TimeBooster(const Vec3& worldPosition, int value);

 private:
  void OnCreate() override;

  Vec2 LabelPoint(Vec2 worldPosition) const;
  /// How far above its first stop a new label waits, so that it does not hide those that are still there.
  float StaggerNewLabel();

  std::vector<double> recentLabels;  // game time at which each label still near its first stop was spawned
};

}  // namespace game
