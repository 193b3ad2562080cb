#pragma once

#include <vector>

#include "lobby/interface_fwd.h"

namespace game {

/// The full-screen pop-up that presents a newly unlocked feature, and flies its icon to the button that opens it.
class UnlockFeatureTutorial : public Component {
 public:
  Ref<Object> activeObj;
  Ref<ui::RectTransform> animMoveObj;   // the icon
  Ref<ui::RectTransform> destination;   // its place and size at the end
  Ref<Object> destinationGroup;         // hidden until the icon has arrived
  std::vector<Ref<Object>> objsEnable;  // hidden at the tap
  Ref<ui::Image> bg;
  Event<> OnAnimComplete;

  /// Runs the pop-up unless `showed` says that it has run, and sets that. `button` is hidden only for a first showing,
  /// and `onShowed` is called when there is nothing more to wait for.
  void ShowOnce(bool& showed, Object& button, Callback<> onShowed);
  void Active(Callback<> onDone);
  void TapToContinueBtnHandle();

 private:
  void Arrive();

  Callback<> onComplete;
};

}  // namespace game
