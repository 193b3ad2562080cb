#pragma once

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/prelude.h"
#include "population/boosters/booster_define.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class BoosterSpawner;
class MainCharacter;

/// The testers' panel of a level: eight-direction movement, and the camera's size on a slider. Part of the level
/// interface in the test profile only.
class DevSetting : public Component {
 public:
  Ref<ui::Toggle> toggle8Dir;
  Ref<Object> devObj;
  Ref<Object> openDevObj;
  Ref<Object> closeDevObj;
  Ref<engine::VirtualCamera> cam;
  Ref<ui::Slider> camSizeSlider;
  Ref<ui::Text> cameraValTxt;
  float rangeMinMaxCamSize = 2.f;
  float defaultCamSize = 5.f;
  float minCamSize = 3.f;
  float maxCamSize = 7.f;
  Ref<MainCharacter> main;

  void ChangeControl8Direction(bool isOn);
  void SliderCameraSizeChange(float value);
  void OpenDev();
  void CloseDev();

 private:
  void OnEnable() override;
};

/// A tester's switch that makes one kind of booster spawn in the running level, or stops it.
class DevBtnSetting : public Component {
 public:
  BoosterDefine boosterDefine{};
  Template sample;  // the pickup to spawn
  Ref<ui::Toggle> toggle;
  Ref<ui::Button> btn;

  void ChangeActive(bool isOn);
  /// One more pickup of the kind at once, while it is on.
  void SpawnAgain();
  Ref<MainCharacter> Main();

 private:
  void OnEnable() override { btn->SetInteractable(toggle->IsOn()); }
  void UpdateActive();
  static Ref<BoosterSpawner> Spawner();

  Ref<MainCharacter> main;
};

}  // namespace game
