#pragma once

#include "lobby/dialogs/something_new_dialog.h"

namespace game {

/// One entry of the SomethingNewDialog, which takes it from the pool.
class SomethingNewItem : public Component {
 public:
  Ref<ui::Image> iconImg, bgImg;
  Ref<ui::Text> nameTxt;
  std::string defaultBg;  // sprite name
  bool isFish = false;

  void SetUp(const SomethingNewDialog::SomethingNewData& entry);
  /// Flies to the point, shrinking, and switches itself off.
  void RunAnim(float delay, Vec2 destinationPoint, Callback<> onMoveDone, Callback<> onAnimDone);
};

}  // namespace game
