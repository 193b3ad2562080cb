#pragma once

#include <string_view>

#include "foundation/prelude.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

/// A score that pops up where it was earned and flies to the counter. Pooled; it switches itself off on arrival.
class ScoreText : public Component {
 public:
  Ref<ui::RectTransform> rectTrans;
  Ref<ui::Text> contentTxt;
  float timeFirstStep = 0.2f;
  float timeSecondStep = 0.6f;

  virtual void SetAnchoredPosition(Ref<Object> parent, Vec2 pos);
  /// Both positions are anchored ones.
  void RunAimScore(std::string_view content, Color color, Vec2 firstPosition, Vec2 secondPosition);
};

}  // namespace game
