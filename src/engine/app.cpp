#include "engine/app.h"

#include "engine/assets/assets.h"
#include "engine/core/calendar.h"
#include "engine/core/main_queue.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/virtual_camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

// After a hitch the game slows down for a moment instead of jumping ahead.
constexpr float kLongestGameFrame = 0.1f;

Static<bool> hasFocus{true};
Static<bool> quitRequested;

}  // namespace

App::App(const AppOptions& options) : world(std::make_unique<World>()) {
  if (!options.assetsFolder.empty()) Assets::SetFolder(options.assetsFolder);
  Random::Seed(options.seed);
  Screen::SetSize(options.screenSize);
  if (options.calendarStart) Calendar::Set(*options.calendarStart);
}

App::~App() {
  Routines::Clear();
  world.reset();
  MainQueue::Clear();
  StaticBase::ResetAll();
}

void App::Frame(float realSeconds, const std::function<void()>& draw) {
  AdvanceClocks(realSeconds);
  Input::BeginFrame();
  // What a scene load or the last frame created is started before it takes a touch: a quick tap in a new scene's first
  // frame would otherwise find its controls as built, before they are hidden or set up.
  world->RunStarts();
  ui::Pointers::Dispatch();
  ui::BackKey::Dispatch();
  MainQueue::Run();
  world->RunStarts();
  RunPhysics();
  world->RunUpdates();
  Routines::Resume(false);
  Tween::AdvanceAll();
  world->RunStarts();
  world->RunLateUpdates();
  LayOut();
  CameraRig::Update();
  if (draw) draw();
  Routines::Resume(true);
  world->DestroyDoomed();
  Scene::ApplyPendingLoad();
}

void App::LayOut() { ui::Canvas::UpdateAll(); }

void App::AdvanceClocks(float realSeconds) {
  auto& time = *Time::state;
  ++time.frame;
  time.realDelta = realSeconds;
  time.steadyRealDelta = std::min(realSeconds, kLongestGameFrame);
  time.delta = time.steadyRealDelta * time.scale;
  time.realNow += time.realDelta;
  time.now += time.delta;
}

void App::RunPhysics() {
  unsteppedSeconds += Time::Delta();
  while (unsteppedSeconds >= Time::kPhysicsStep) {
    unsteppedSeconds -= Time::kPhysicsStep;
    Time::state->inPhysicsStep = true;
    Physics::BeginStep();
    world->RunPhysicsSteps();
    Physics::Step();
    Time::state->inPhysicsStep = false;
    world->RunStarts();
  }
  Physics::Interpolate(static_cast<float>(unsteppedSeconds / Time::kPhysicsStep));
}

void App::SetFocus(bool value) {
  if (std::exchange(*hasFocus, value) != value) world->RunFocusChange(value);
}

bool App::HasFocus() { return *hasFocus; }
void App::RequestQuit() { quitRequested = true; }
bool App::IsQuitRequested() { return *quitRequested; }

}  // namespace engine
