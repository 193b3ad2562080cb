/*
 * Runs the talks between the lessons. Enter sets the zoomed view, hides the bar and the bubble and
 * places the fish; two timed calls then open the bubble and type the line. Steps 4, 6 and 8 differ
 * in the reached count they pass and in their BeforeBubble hook, while Step 10 talks on its own
 * without that sequence.
 */
#include "tutorial/steps/talk_steps.h"

#include "data/database.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tutorial/actors/main_character_tutorial.h"
#include "tutorial/actors/progress_bar_tutorial.h"

namespace game {

template <int kNumber>
void ZoomedTalkStep<kNumber>::SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) {
  TalkingStep<kNumber>::SetUp(mc, cam);
  this->idxContent = 0;
  conversationObj->GetObject().SetActive(false);
}

template <int kNumber>
void ZoomedTalkStep<kNumber>::Enter(int reachedPoints) {
  this->ShowZoomedView(cam1, camZoom);
  progress->GetObject().SetActive(false);
  progress->curProgress = reachedPoints;
  progress->UpdateProgress();
  nextObj->SetActive(false);
  conversationObj->GetObject().SetActive(false);
  this->contentTxt->SetText("");
  this->PlaceFish(showPoint);
  Tween::CallAfterReal(this, kBubbleDelay, [this] {
    // The hook runs 2 seconds after Enter, just before the bubble shows.
    BeforeBubble();
    // Placed before it is switched on, so that it does not appear at its old position first.
    this->PlaceBubbleOverFish(conversationObj, squareRect);
    conversationObj->GetObject().SetActive(true);
  });
  // 2.5 seconds after Enter, half a second behind the bubble.
  Tween::CallAfterReal(this, kBubbleDelay + kLineDelay, [this] {
    nextObj->SetActive(true);
    this->TypeLine();
  });
}

void TutorialStep4::Active() {
  Enter(1);
  leftHand->SetActive(false);
  rightHand->SetActive(false);
}

void TutorialStep4::BeforeBubble() { MC->vfxQuestionObj->SetActive(true); }

void TutorialStep6::Active() { Enter(2); }

void TutorialStep6::BeforeBubble() { MC->vfxQuestionObj->SetActive(true); }

void TutorialStep8::Active() {
  Enter(2);
  // Has to follow Enter, whose UpdateProgress empties this segment.
  progress->SetAnimProgress(2);
}

void TutorialStep8::BeforeBubble() {
  for (const Ref<Object>& each : hiddenObjs) {
    if (each) each->SetActive(false);
  }
}

void TutorialStep10::SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) {
  TalkingStep::SetUp(mc, cam);
  contentTxt->SetText("");
  idxContent = 0;
}

void TutorialStep10::Active() {
  progress->GetObject().SetActive(false);
  PlaceFish(showPoint);
  MC->GetObject().SetLocalScale(kGrownScale);
  TypeLine();
  TrackWithPlayTime(AnalyticsEventDefine::tutorial_complete);
}

template class ZoomedTalkStep<4>;
template class ZoomedTalkStep<6>;
template class ZoomedTalkStep<8>;

}  // namespace game
