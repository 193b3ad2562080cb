/*
 * Chains the tutorial steps through a callback and the step number in the save. OnStart fits the
 * views to the screen, sets up the steps and begins the saved one; each step's OnEndStep leads to
 * NextStep, which raises the number and begins the step that has it, until none matches. The
 * result view's button then runs CompleteTutorial, whose routine loads the map and opens the
 * loading screen.
 */
#include "tutorial/tutorial_controller.h"

#include <algorithm>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/space.h"
#include "engine/ui/view_container.h"
#include "foundation/ext/addressable_ext.h"
#include "foundation/ext/vector_ext.h"
#include "foundation/view/view_manager.h"
#include "lobby/loading/loading_dialog.h"
#include "lobby/screen/lobby_view.h"
#include "tutorial/actors/main_character_tutorial.h"
#include "tutorial/tutorial_step.h"

namespace game {

// More than a getter, in spite of const: each call switches both stick objects to match the save,
// so call it again after the saved side changes.
Ref<ui::Joystick> TutorialController::CurJoystick() const {
  const bool right = UserSaveData::Ins()->isRightJoystick;
  rightJoystick->GetObject().SetActive(right);
  leftJoystick->GetObject().SetActive(!right);
  return right ? rightJoystick : leftJoystick;
}

Vec3 TutorialController::WorldPointOf(Vec2 interfacePoint) const {
  // While both views are active, the normal one counts.
  const bool zoomed = camZoom->GetObject().IsActive() && !cam1->GetObject().IsActive();
  const engine::VirtualCamera& view = zoomed ? *camZoom : *cam1;
  const Rect screen = ui::ScreenBounds();
  // The share runs from -0.5 to 0.5 across the screen. With aspect 0.5625 and size 9.6 the view is
  // 10.8 by 19.2, so the lower left corner lands 5.4 left of and 9.6 below the view's middle.
  const Vec2 share = (interfacePoint - screen.min) / screen.Size() - Vec2(0.5f);
  const Vec2 viewSize = Vec2(cam->Aspect(), 1.f) * (2.f * view.orthographicSize);
  return {view.GetObject().Position2D() + share * viewSize, 0.f};
}

void TutorialController::OnCreate() {
  ViewManager::Ins()->Show(UIViewId::Views::EmptyView);
  ins = this;
}

void TutorialController::OnStart() {
  for (const Ref<Object>& hidden : {leftHandTut, righthHandTut, progressBarObj}) {
    if (hidden) hidden->SetActive(false);
  }
  rightJoystick->GetObject().SetActive(false);
  leftJoystick->GetObject().SetActive(false);
  if (uiResult) uiResult->SetVisibility(engine::ui::Visibility::Hidden);

  // The normal view is as wide on every screen; a taller one shows more water above and below.
  // Set before the steps, which place their fish at markers as they are set up.
  cam1->orthographicSize = std::max(cam1->orthographicSize, normalHalfWidth / cam->Aspect());
  // At aspect 0.45 the normal size becomes 5.4 / 0.45 = 12 and the zoomed one about 7.85. The
  // camera itself is set too, as the fish is placed through it below.
  camZoom->orthographicSize = cam1->orthographicSize / deltaZoom;
  cam->orthographicSize = cam1->orthographicSize;

  for (const Ref<TutorialStep>& each : tutorialSteps) {
    each->SetUp(mc, cam);
    each->GetObject().SetActive(false);
    each->OnEndStep = {this, &TutorialController::NextStep};
  }

  const Vec2 hidePlace = hidePointTrans->AnchoredPosition();
  mc->GetObject().SetPosition(VectorExt::ScreenToWorld(Vec3(hidePlace, 0.f), *cam));

  UserSaveData& save = *UserSaveData::Ins();
  curTutorial = FindStep(save.tutorialStep);
  // A saved number without a step, such as one past the last, starts the tutorial over, and the
  // save is corrected to match.
  if (!curTutorial) {
    save.tutorialStep = kFirstStep;
    curTutorial = FindStep(kFirstStep);
  }
  if (curTutorial) Begin(*curTutorial);
}

void TutorialController::NextStep() {
  UserSaveData& save = *UserSaveData::Ins();
  ++save.tutorialStep;
  curTutorial = FindStep(save.tutorialStep);
  if (curTutorial) Begin(*curTutorial);
}

void TutorialController::ShowUIComplete() {
  uiResult->GetObject().SetActive(true);
  uiResult->Show();
}

void TutorialController::CompleteTutorial() {
  // A second press while the map loads would open the loading screen twice.
  if (std::exchange(isEntering, true)) return;
  StartRoutine(EnterLevel());
}

Ref<TutorialStep> TutorialController::FindStep(int number) const {
  const auto found = std::ranges::find_if(
      tutorialSteps, [number](const Ref<TutorialStep>& each) { return each && each->Step() == number; });
  return found == tutorialSteps.end() ? Ref<TutorialStep>() : *found;
}

void TutorialController::Begin(TutorialStep& step) {
  // OnStart left the object switched off, so it goes on before Active runs.
  step.GetObject().SetActive(true);
  step.Active();
}

Routine TutorialController::EnterLevel() {
  ViewManager::Ins()->Show(UIViewId::Views::EmptyView);
  const LevelConfigData* level = Database::levelConfig()->FindCurrent();
  if (!level || !level->mainCharacter.character) {
    Fault("The tutorial cannot lead into the current level: it has no record or no fish");
    co_return;
  }
  const MapConfigData* map = Database::mapConfig()->GetMap(level->mapConfig);
  if (!map) {
    Fault("The tutorial cannot lead into the current level: its map {} is unknown", level->mapConfig);
    co_return;
  }

  // The map has to be in dataGame before the loading screen opens, hence the wait.
  LobbyView::dataGame->mapConfig = co_await AddressableExt::LoadAsync(map->mapConfigAR);
  LoadingDialog::Open(LoadingStateDefine::Enter_Game, level->mainCharacter.character->nameFish);
  Database::Tracking(AnalyticsEventDefine::tutorial_continue, {UserSaveData::Ins()->playTime.TotalPlayTime()});
}

}  // namespace game
