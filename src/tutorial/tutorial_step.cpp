#include "tutorial/tutorial_step.h"

#include <algorithm>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/space.h"
#include "engine/ui/text.h"
#include "engine/ui/typewriter.h"
#include "foundation/ext/vector_ext.h"
#include "foundation/kit/theme.h"
#include "tutorial/actors/main_character_tutorial.h"
#include "tutorial/tutorial_controller.h"

namespace game {

void TutorialStep::SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) {
  MC = mc;
  Cam = cam;
}

void TutorialStep::Deactive() {
  GetObject().SetActive(false);
  if (OnEndStep) {
    const Callback<> end = std::move(OnEndStep);
    OnEndStep = {};
    end();
  }
}

Vec3 TutorialStep::WorldPointOf(const Ref<ui::RectTransform>& marker) const {
  return TutorialController::Ins()->WorldPointOf(marker->GetObject().Position2D());
}

void TutorialStep::PlaceFish(const Ref<ui::RectTransform>& marker) const {
  MC->StopMoves();
  MC->GetObject().SetPosition(WorldPointOf(marker));
}

void TutorialStep::GlideFishTo(const Ref<ui::RectTransform>& marker, float seconds, Callback<> onDone) const {
  MC->StopMoves();
  Tween::Move(MC->GetObject(), WorldPointOf(marker), seconds).OnComplete(std::move(onDone));
}

void TutorialStep::ShowNormalView(const Ref<Object>& cam1, const Ref<Object>& camZoom) {
  camZoom->SetActive(false);
  cam1->SetActive(true);
}

void TutorialStep::ShowZoomedView(const Ref<Object>& cam1, const Ref<Object>& camZoom) {
  cam1->SetActive(false);
  camZoom->SetActive(true);
}

void TutorialStep::PlaceBubbleOverFish(const Ref<ui::RectTransform>& bubble,
                                       const Ref<ui::RectTransform>& squareRect) const {
  const Vec2 onScreen = ui::FromWorld(MC->conversationPoint->Position2D(), Cam.Get());
  Vec2 local = onScreen - squareRect->GetObject().Position2D();
  // Kept whole on the screen and clear of its edges, however near one the fish swims; the tail still points at it.
  const Rect area = ui::Insets(kit::kMargin / 2).Shrink(squareRect->LocalRect());
  const Rect own = bubble->LocalRect();
  const float overFish = local.x;
  local.x = std::clamp(local.x, area.min.x - own.min.x, std::max(area.min.x - own.min.x, area.max.x - own.max.x));
  local.y = std::clamp(local.y, area.min.y - own.min.y, std::max(area.min.y - own.min.y, area.max.y - own.max.y));
  bubble->SetAnchoredPosition(local);
  if (const auto tail = bubble->GetObject().FindChild("Tail"); tail && own.Size().x > 0.f) {
    constexpr float kTailReach = 0.4f;  // from the middle, as a share of the bubble's width
    const float along = 0.5f + std::clamp((overFish - local.x) / own.Size().x, -kTailReach, kTailReach);
    ui::RectOf(*tail).SetAnchors({along, 0.f}, {along, 0.f});
  }
}

void TutorialStep::GiveJoystick() const {
  const Ref<ui::Joystick> stick = TutorialController::Ins()->CurJoystick();
  stick->Active();
  stick->GetObject().SetActive(true);
  MC->joystick = stick;
}

void TutorialStep::TakeJoystick(bool stopFish) const {
  TutorialController::Ins()->CurJoystick()->GetObject().SetActive(false);
  if (stopFish) MC->Deactive();
}

void TutorialStep::FaceRight() const {
  MC->SetFacingRight(true);
  MC->UpdateFlip();
}

void TutorialStep::TrackWithPlayTime(AnalyticsEventDefine define) {
  Database::Tracking(define, {UserSaveData::Ins()->playTime.TotalPlayTime()});
}

template <int kNumber>
void TalkingStep<kNumber>::SkipBtnHandle() {
  if (typewriter && typewriter->IsTyping()) {
    typewriter->Skip();
  } else if (idxContent + 1 < static_cast<int>(content.size())) {
    ++idxContent;
    this->Active();
  } else {
    AfterLastLine();
  }
}

template <int kNumber>
void TalkingStep<kNumber>::TypeLine() const {
  if (typewriter) {
    typewriter->ShowText(CurrentLine());
  } else {
    SetLine();
  }
}

template <int kNumber>
void TalkingStep<kNumber>::SetLine() const {
  contentTxt->SetText(CurrentLine());
}

template <int kNumber>
std::string TalkingStep<kNumber>::CurrentLine() const {
  if (idxContent < 0 || idxContent >= static_cast<int>(content.size())) return {};
  return content[static_cast<std::size_t>(idxContent)];
}

template class TalkingStep<1>;
template class TalkingStep<2>;
template class TalkingStep<4>;
template class TalkingStep<5>;
template class TalkingStep<6>;
template class TalkingStep<7>;
template class TalkingStep<8>;
template class TalkingStep<9>;
template class TalkingStep<10>;

}  // namespace game
