/*
 * Lets a tester change a running level: how the fish moves, how much the camera shows and which
 * boosters spawn. DevSetting writes the movement flag to the shared configuration and looks up the
 * fish each time the panel opens, so that a change can reach it at once. DevBtnSetting passes its
 * toggle's state to the booster spawner and, for the two light boosters, to the map as well.
 */
#include "meta/developer/dev_setting.h"

#include <cmath>

#include "data/database.h"
#include "engine/render/virtual_camera.h"
#include "level/fish/main_character.h"
#include "population/boosters/booster_spawner.h"
#include "population/map/map_in_game_config.h"

namespace game {
namespace {

constexpr float kLightSeconds = 3.f;

}  // namespace

void DevSetting::OnEnable() {
  // Set without notifying, so that showing the panel does not itself count as a change of the
  // setting.
  toggle8Dir->SetOnWithoutNotify(Database::globalConfig()->use8Direction);
  devObj->SetActive(false);
  closeDevObj->SetActive(false);
  openDevObj->SetActive(true);
  if (!camSizeSlider) return;
  // The slider runs from 0 to 1 with the default size in the middle: a default of 5 and a range of
  // 2 give limits of 3 and 7, and 0.5 maps back to 5.
  maxCamSize = defaultCamSize + rangeMinMaxCamSize;
  minCamSize = defaultCamSize - rangeMinMaxCamSize;
  camSizeSlider->SetRange(0.f, 1.f);
  camSizeSlider->SetValue(0.5f, false);
}

void DevSetting::ChangeControl8Direction(bool isOn) {
  Database::globalConfig()->use8Direction = isOn;
  // Before OpenDev has found a fish, only the configuration changes.
  if (main) main->SetupMovementType();
}

void DevSetting::SliderCameraSizeChange(float value) {
  const float size = minCamSize + value * (maxCamSize - minCamSize);
  if (cam) cam->orthographicSize = size;
  // Only the label is rounded, to two decimals: 4.256 reads 4.26, while the camera keeps the exact
  // size.
  cameraValTxt->SetText(fmt::format("{}", std::round(size * 100.f) / 100.f));
}

void DevSetting::OpenDev() {
  main = Scene::Find<MainCharacter>();
  devObj->SetActive(true);
  closeDevObj->SetActive(true);
  openDevObj->SetActive(false);
}

void DevSetting::CloseDev() {
  devObj->SetActive(false);
  closeDevObj->SetActive(false);
  openDevObj->SetActive(true);
}

// Until play begins the running level's spawner is not yet known as such, but a switch may already be used.
Ref<BoosterSpawner> DevBtnSetting::Spawner() {
  if (const Ref<BoosterSpawner> running = BoosterSpawner::Ins()) return running;
  return Scene::Find<BoosterSpawner>();
}

Ref<MainCharacter> DevBtnSetting::Main() {
  if (!main) main = Scene::Find<MainCharacter>();
  return main;
}

// The argument is ignored, as UpdateActive reads the toggle itself, which must already hold its
// new state.
void DevBtnSetting::ChangeActive(bool) { UpdateActive(); }

void DevBtnSetting::SpawnAgain() {
  if (!toggle->IsOn()) return;
  if (const Ref<BoosterSpawner> spawner = Spawner()) spawner->SpawnNow(boosterDefine);
}

void DevBtnSetting::UpdateActive() {
  const bool isOn = toggle->IsOn();
  btn->SetInteractable(isOn);
  if (const Ref<BoosterSpawner> spawner = Spawner()) {
    if (isOn) {
      spawner->ActiveBooster(boosterDefine, sample);
    } else {
      spawner->PauseSpawn(boosterDefine, true);
    }
  }
  // Other kinds leave the map alone. For the light boosters the map is changed even when no
  // spawner was found.
  if (boosterDefine != BoosterDefine::Lightbulb && boosterDefine != BoosterDefine::Lightbean) return;
  if (const Ref<MapInGameConfig> map = MapInGameConfig::Instance()) {
    map->isDarkScene = isOn;
    // A dark map's shade goes with it: off, the map turns light rather than staying dark without the fish's light.
    if (const Ref<Object> darkness = map->GetObject().FindChild("Darkness")) darkness->SetActive(isOn);
    if (const Ref<MainCharacter> fish = Main()) map->ActiveLight(fish->GetObject(), kLightSeconds);
  }
}

}  // namespace game
