#pragma once

#include <vector>

#include <functional>

#include "foundation/prelude.h"

namespace game {

/// The chest that fills the screen when the treasure is claimed. It shows itself from the start each time it is
/// switched on, and when it is put away switches the objects of its two lists on and off.
class TreasureAnim : public Component {
 public:
  std::vector<Ref<Object>> enableObjs;
  std::vector<Ref<Object>> disableObjs;
  Ref<Object> treasureObj;
  std::function<Tween()> treasureAnim;  // the chest's show, made afresh each time
  Ref<Object> tapToContinueObj;         // offered once the chest has opened
  Event<> onPresented;                  // the chest has opened

  void TapToContinueBtnHandle() { GetObject().SetActive(false); }

 private:
  void OnEnable() override {
    treasureObj->SetActive(true);
    tapToContinueObj->SetActive(false);
    shown.Kill();
    const auto presented = [this] {
      tapToContinueObj->SetActive(true);
      onPresented();
    };
    if (!treasureAnim) return presented();
    shown = treasureAnim().OnComplete(this, presented);
  }
  void OnDisable() override {
    shown.Kill();
    for (const Ref<Object>& each : enableObjs) each->SetActive(true);
    for (const Ref<Object>& each : disableObjs) each->SetActive(false);
  }

  Tween shown;
};

}  // namespace game
