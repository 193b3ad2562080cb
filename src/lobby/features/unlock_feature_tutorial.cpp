/*
 * Presents a newly unlocked feature once: ShowOnce either opens the pop-up or calls back
 * immediately, the tap starts the icon's flight, and Arrive closes the pop-up and calls back.
 */
#include "lobby/features/unlock_feature_tutorial.h"

#include "engine/ui/image.h"
#include "lobby/topbar/topbar.h"

namespace game {
namespace {

constexpr float kBackdropAlpha = 250.f / 255.f;
constexpr float kFlightSeconds = 1.f;  // real time

}  // namespace

void UnlockFeatureTutorial::ShowOnce(bool& showed, Object& button, Callback<> onShowed) {
  button.SetActive(showed);
  // The button above was given the old value. The flag is set as the pop-up opens, not when it
  // ends, so a second call does not open it again.
  if (!std::exchange(showed, true)) return Active(std::move(onShowed));
  GetObject().SetActive(false);
  onShowed();
}

void UnlockFeatureTutorial::Active(Callback<> onDone) {
  Topbar::SendBehind(*this);
  onComplete = std::move(onDone);
  bg->SetAlpha(kBackdropAlpha);
  destinationGroup->SetActive(false);
  activeObj->SetActive(true);
  GetObject().SetActive(true);
}

void UnlockFeatureTutorial::TapToContinueBtnHandle() {
  bg->SetAlpha(0.f);
  for (const auto& each : objsEnable) each->SetActive(false);
  Topbar::BringToFront(*this);
  destinationGroup->SetActive(false);
  Tween::Size(animMoveObj, destination->Size(), kFlightSeconds).RealTime();
  Tween::Move(animMoveObj->GetObject(), destination->GetObject().Position(), kFlightSeconds)
      .RealTime()
      .OnComplete(this, &UnlockFeatureTutorial::Arrive);
}

void UnlockFeatureTutorial::Arrive() {
  destinationGroup->SetActive(true);
  GetObject().SetActive(false);
  // Emptied before the call, so that a callback which opens the pop-up again keeps the new
  // callback it sets.
  std::exchange(onComplete, nullptr)();
  OnAnimComplete();
}

}  // namespace game
