/*
 * Runs the three lessons in which the player's fish eats others. Each Active sets the bar, resets
 * the counters through ShowBubble, places the fish and hands over the joystick after a delay. From
 * then on tween ends and eat callbacks drive the step: the last meal needed takes the joystick
 * back and leads to ReturnTo, whose swim ends in Deactive. In Step 7 being eaten detours through
 * ComeBack, and isDead and hasGrown keep that path apart from the growth.
 */
#include "tutorial/steps/eat_steps.h"

#include "data/database.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tutorial/actors/enemy_tutorial.h"
#include "tutorial/actors/main_character_tutorial.h"
#include "tutorial/actors/progress_bar_tutorial.h"

namespace game {

template <int kNumber>
void EatingStep<kNumber>::JoystickMove() {
  if (conversationGroup && conversationGroup->GetObject().IsActive()) conversationGroup->GetObject().SetActive(false);
}

// Both counters restart here, so this has to run before any fish arrives or is armed.
template <int kNumber>
void EatingStep<kNumber>::ShowBubble() {
  totalFishMoveCount = 0;
  totalFishEatCount = 0;
  Object& bubble = conversationGroup->GetObject();
  bubble.SetActive(true);
  this->ShowNormalView(cam1, camZoom);
  this->SetLine();
  bubble.SetLocalScale(0.f);
  Tween::Scale(bubble, 1.f, kBubbleGrowSeconds).Ease(Ease::OutBack).RealTime();
}

// Pairs fish and points by index and stops at the shorter list; surplus fish stay where they are.
template <int kNumber>
void EatingStep<kNumber>::PlaceFishAtHidePoints() const {
  for (std::size_t index = 0; index < fishPointDisplay.size() && index < hideFishPointPos.size(); ++index) {
    fishPointDisplay[index]->GetObject().SetPosition(this->WorldPointOf(hideFishPointPos[index]));
  }
}

template <int kNumber>
void EatingStep<kNumber>::ReturnTo(const Ref<ui::RectTransform>& point) {
  // The lambda copies the Ref, because it runs after this method has returned and `point` is only
  // a reference.
  Tween::CallAfterReal(this, kReturnDelay, [this, point] {
    this->MC->MoveToTarget(Vec2(this->WorldPointOf(point)), kReturnSeconds, {this, [this] {
                                                                               this->FaceRight();
                                                                               // A virtual call, so Step 5 and Step 7 switch off
                                                                               // their fish here before the shared ending.
                                                                               this->Deactive();
                                                                             }});
  });
}

template <int kNumber>
void EatingStep<kNumber>::OnUpdate() {
  // Placed anew on each update, since the fish under the bubble moves.
  if (conversationGroup->GetObject().IsActive()) this->PlaceBubbleOverFish(conversationGroup, squareRect);
}

// Step 5

void TutorialStep5::SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) {
  EatingStep::SetUp(mc, cam);
  idxContent = 0;
  PlaceFishAtHidePoints();
}

void TutorialStep5::Active() {
  progress->curProgress = 1;
  progress->UpdateProgress();
  // Has to follow UpdateProgress, which empties this segment: with curProgress 1 only point 0 is
  // lit, while the segment towards point 1 fills.
  progress->AnimProgress(1);
  progress->GetObject().SetActive(true);
  ShowBubble();
  PlaceFish(showPoint);
  TakeJoystick(false);
  MC->canEat = true;

  Tween::CallAfterReal(this, kStartDelay, [this] {
    for (std::size_t index = 0; index < fishPointPos.size() && index < fishPointDisplay.size(); ++index) {
      EnemyTutorial& fish = *fishPointDisplay[index];
      fish.GetObject().SetActive(true);
      Tween::Move(fish.GetObject(), WorldPointOf(fishPointPos[index]), kComeInSeconds)
          .Ease(Ease::Linear)
          .OnComplete(this, [this, &fish] {
            // The eat callback is handed over on arrival, not at the start of the swim. The
            // captured reference is to the fish itself, so it stays good after the loop.
            fish.ActiveEatNotify({this, &TutorialStep5::EatFishDone}, {});
            UpdateFishMoveCount();
          });
    }
    TrackWithPlayTime(AnalyticsEventDefine::tutorial_eat);
  });
}

// Counts arrivals and acts on the last one: with three fish, the joystick comes 0.3 seconds after
// the third. Each fish needs its own entry in fishPointPos, or the count stays short and the
// joystick is not given.
void TutorialStep5::UpdateFishMoveCount() {
  if (++totalFishMoveCount != static_cast<int>(fishPointDisplay.size())) return;
  Tween::CallAfterReal(this, kJoystickDelay, [this] { GiveJoystick(); });
}

void TutorialStep5::EatFishDone() {
  // Equality with the full count lets the ending start once, on the last fish.
  if (++totalFishEatCount != static_cast<int>(fishPointDisplay.size())) return;
  progress->curProgress = 2;
  progress->UpdateProgress();
  TakeJoystick(true);
  ReturnTo(showPoint);
}

void TutorialStep5::Deactive() {
  for (const Ref<EnemyTutorial>& fish : fishPointDisplay) fish->GetObject().SetActive(false);
  EatingStep::Deactive();
}

// Step 7

void TutorialStep7::SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) {
  EatingStep::SetUp(mc, cam);
  idxContent = 0;
  PlaceFishAtHidePoints();
}

void TutorialStep7::Active() {
  isDead = false;
  hasGrown = false;
  MC->canEat = true;
  progress->curProgress = 2;
  progress->UpdateProgress();
  progress->AnimProgress(2);
  progress->GetObject().SetActive(true);
  ShowBubble();

  // Only fish below kTutorialLevel have to be eaten. If two of five are below it, the count is 2
  // and the second meal completes the lesson.
  countNeedPassTut = 0;
  for (const Ref<EnemyTutorial>& fish : fishPointDisplay) {
    if (fish->level < MainCharacterTutorial::kTutorialLevel) ++countNeedPassTut;
  }
  PlaceFish(showPoint);
  TakeJoystick(false);

  Tween::CallAfterReal(this, kStartDelay, [this] {
    for (std::size_t index = 0; index < fishPointPos.size() && index < fishPointDisplay.size(); ++index) {
      EnemyTutorial& fish = *fishPointDisplay[index];
      fish.GetObject().SetLocalScale(kWaveScale);
      fish.GetObject().SetActive(true);
      Tween::Move(fish.GetObject(), WorldPointOf(fishPointPos[index]), kComeInSeconds)
          .Ease(Ease::Linear)
          .OnComplete(this, [this, &fish] {
            Arm(fish);
            UpdateFishMoveCount();
          });
    }
    TrackWithPlayTime(AnalyticsEventDefine::tutorial_eat_avoid);
  });
}

// Hands the fish both outcomes. It is used on the first arrival and again by ComeBack, so a fish
// that returns reports just as before.
void TutorialStep7::Arm(EnemyTutorial& fish) {
  fish.ActiveEatNotify({this, &TutorialStep7::EatFishDone}, {this, &TutorialStep7::EatMcDone});
}

// Counts the first swim-in only; fish that ComeBack brings in again are armed without passing
// through here.
void TutorialStep7::UpdateFishMoveCount() {
  if (++totalFishMoveCount != static_cast<int>(fishPointDisplay.size())) return;
  Tween::CallAfterReal(this, kJoystickDelay, [this] { GiveJoystick(); });
}

void TutorialStep7::EatFishDone() {
  // Meals reported while the player's fish is caught, or once growth has begun, do not count.
  if (isDead || hasGrown) return;
  if (++totalFishEatCount < countNeedPassTut) return;
  // Set before the growth starts, so that a late EatMcDone returns at once and cannot undo it.
  hasGrown = true;
  TakeJoystick(true);
  for (const Ref<EnemyTutorial>& fish : fishPointDisplay) {
    // Runs before Grow, so the comparison uses the level the fish had before ChangeGrowth.
    if (fish->level > MC->level) fish->DeactiveCollide();
  }
  Grow();
}

void TutorialStep7::Grow() {
  MC->ChangeGrowth();
  MC->StopMoves();
  // The swim back waits for the scaling to finish; it is started from the tween's completion.
  Tween::Scale(MC->GetObject(), kGrownScale, kGrowSeconds).Ease(Ease::OutBack).RealTime().OnComplete(this, [this] {
    ReturnTo(showPoint);
  });
  TrackWithPlayTime(AnalyticsEventDefine::tutorial_grow_up);
}

void TutorialStep7::EatMcDone() {
  if (hasGrown) return;
  // The eaten fish return in ComeBack, so the count restarts too: caught after one of two, the
  // player has to eat two again.
  totalFishEatCount = 0;
  isDead = true;
  TakeJoystick(true);
  TrackWithPlayTime(AnalyticsEventDefine::tutorial_eaten);
  Tween::CallAfterReal(this, kComeBackDelay, [this] { ComeBack(); });
}

void TutorialStep7::ComeBack() {
  Object& player = MC->GetObject();
  PlaceFish(hidePoint);
  player.SetLocalScale(1.f);
  FaceRight();
  // Control and isDead change only when the glide ends, so meals reported during the swim back are
  // ignored.
  GlideFishTo(showPoint, kSwimBackSeconds, {this, [this] {
                                              if (hasGrown) return;
                                              GiveJoystick();
                                              isDead = false;
                                              MC->canEat = true;
                                            }});

  for (std::size_t index = 0; index < fishPointPos.size() && index < fishPointDisplay.size(); ++index) {
    EnemyTutorial& fish = *fishPointDisplay[index];
    // Fish that are still active keep their place and their callbacks; only those switched off are
    // put back.
    if (fish.GetObject().IsActive()) continue;
    fish.GetObject().SetPosition(WorldPointOf(hideFishPointPos[index]));
    fish.GetObject().SetLocalScale(kWaveScale);
    fish.GetObject().SetActive(true);
    Tween::Move(fish.GetObject(), WorldPointOf(fishPointPos[index]), kFishBackSeconds)
        .Ease(Ease::Linear)
        .OnComplete(this, [this, &fish] { Arm(fish); });
  }
}

void TutorialStep7::Deactive() {
  for (const Ref<EnemyTutorial>& fish : fishPointDisplay) {
    // Fish of the player's level or above are not switched off here.
    if (fish->level < MC->level) fish->GetObject().SetActive(false);
  }
  EatingStep::Deactive();
}

// Step 9

void TutorialStep9::SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) {
  EatingStep::SetUp(mc, cam);
  idxContent = 0;
  for (const Ref<EnemyTutorial>& fish : fishPointDisplay) fish->GetObject().SetActive(false);
}

void TutorialStep9::Active() {
  progress->GetObject().SetActive(true);
  progress->curProgress = 2;
  progress->UpdateProgress();
  progress->SetAnimProgress(2);
  ShowBubble();

  // Set here as well, so the lesson does not rely on the scale that Step 7 left behind.
  MC->GetObject().SetLocalScale(kGrownScale);
  PlaceFish(showPoint);
  MC->canEat = true;
  // These fish appear in place and are armed at once. With no arrivals to wait for, the joystick
  // comes after a fixed 0.6 seconds.
  for (std::size_t index = 0; index < fishPointPos.size() && index < fishPointDisplay.size(); ++index) {
    EnemyTutorial& fish = *fishPointDisplay[index];
    fish.GetObject().SetPosition(WorldPointOf(fishPointPos[index]));
    fish.GetObject().SetActive(true);
    fish.ActiveEatNotify({this, &TutorialStep9::EatFishDone}, {});
  }
  Tween::CallAfterReal(this, kJoystickAfter, [this] { GiveJoystick(); });
}

void TutorialStep9::UpdateFishMoveCount() {
  ++totalFishMoveCount;
  Tween::CallAfterReal(this, kJoystickDelay, [this] { GiveJoystick(); });
}

// No total is compared: a single meal ends the lesson, and the fish swims to hidePoint rather than
// showPoint.
void TutorialStep9::EatFishDone() {
  ++totalFishEatCount;
  TakeJoystick(true);
  progress->curProgress = 3;
  progress->UpdateProgress();
  ReturnTo(hidePoint);
}

// The template's bodies are in this source file, so each number needs an instantiation here for
// its members to link from elsewhere.
template class EatingStep<5>;
template class EatingStep<7>;
template class EatingStep<9>;

}  // namespace game
