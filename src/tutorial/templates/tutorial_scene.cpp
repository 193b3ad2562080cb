/*
 * Builds the tutorial scene in code: a world with a camera, two views, scenery and fish, and a
 * canvas with markers, sticks, a progress bar and speech. BuildTutorialScene makes the controller,
 * then one component per step, and hands each step references to the markers, texts and fish it
 * works with. Interface parts of a step sit in holders that its ShowWhileActive lists. Blocks must
 * keep their order where one reads another: step 4 takes step 3's hints, and step 8 scans step 7's
 * fish.
 */
#include "tutorial/templates/tutorial_scene.h"

#include <array>

#include "engine/assets/strings.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/typewriter.h"
#include "foundation/scenery/scenery.h"
#include "foundation/sound/music_trigger.h"
#include "level_ui/templates/controls_template.h"
#include "population/templates/actor_parts.h"
#include "tutorial/actors/drag_hint.h"
#include "tutorial/actors/enemy_tutorial.h"
#include "tutorial/actors/main_character_tutorial.h"
#include "tutorial/actors/progress_bar_tutorial.h"
#include "tutorial/actors/show_while_active.h"
#include "tutorial/actors/swim_point_tutorial.h"
#include "tutorial/steps/eat_steps.h"
#include "tutorial/steps/opening_steps.h"
#include "tutorial/steps/talk_steps.h"
#include "tutorial/steps/tutorial_step11.h"
#include "tutorial/steps/tutorial_step3.h"
#include "tutorial/tutorial_controller.h"

namespace game {
namespace {

using RectRef = Ref<ui::RectTransform>;

// The world: the camera rests on the middle of a sunlit lagoon, a world unit to 100 reference units.
constexpr float kNormalHalfHeight = 9.6f;
// The floor at -9.6 meets the lower edge of the normal view, whose middle is the origin, and the
// water line at 8.4 lies 1.2 units under that view's upper edge at 9.6.
constexpr Rect kSea{{-10.f, -9.6f}, {10.f, 13.f}};
constexpr float kWaterLine = 8.4f;
constexpr int kScenerySeed = 3;
constexpr Vec2 kZoomCentre{0.f, -1.f};  // where the fish talks, so that the zoom closes in on it

// Places in the interface, from the middle of the screen. The fish talks at the zoom's centre.
constexpr Vec2 kTalkPlace{0.f, -100.f};
// As high as kTalkPlace but 260 units to the left, which leaves the right of the screen to the
// fish of steps 5 and 7, who wait beyond that side.
constexpr Vec2 kLeftPlace{-260.f, -100.f};
constexpr float kOffScreen = 220.f;  // beyond the side of the screen, for fish on their way in

/// An empty rectangle to aim at.
RectRef Marker(Object& parent, std::string name, Vec2 anchor, Vec2 offset) {
  return kit::Box(parent, std::move(name)).CenterAt(anchor, offset, Vec2(8.f));
}
RectRef Marker(Object& parent, std::string name, Vec2 offset) {
  return Marker(parent, std::move(name), Anchor::Center, offset);
}
/// Off the left or the right side of the screen, at that height.
RectRef OffScreen(Object& parent, std::string name, bool right, float y) {
  // The offset counts from the chosen side, not from the middle, so its sign turns with the side.
  // The point is thus out of view at any screen width.
  return Marker(parent, std::move(name), right ? Anchor::Right : Anchor::Left, {right ? kOffScreen : -kOffScreen, y});
}

// The guide's lines, in the language of the moment: the scene is built after the splash screen has chosen it.
std::vector<std::string> Lines(std::initializer_list<std::string_view> keys) {
  // The texts are fetched once and kept as plain strings, in the order of the keys. A language
  // chosen later would not reach them.
  std::vector<std::string> lines;
  for (const std::string_view key : keys) lines.push_back(engine::Strings::Get(key));
  return lines;
}

/// What the world of the scene holds for the steps.
struct World {
  Ref<engine::Camera> camera;
  Ref<engine::VirtualCamera> normal, zoomed;
  Ref<MainCharacterTutorial> player;
  Ref<Object> speedEffect;
  Ref<Object> fish, effects;
};

// The order follows what depends on what: the effects root comes before the player, whose builder
// takes it, and the speed effect comes last, because it hangs on the Model child of the finished
// player.
World BuildWorld(Object& scene) {
  World world;
  Object& camera = scene.AddChild("Camera");
  world.camera = camera.Add<engine::Camera>();
  world.camera->orthographicSize = kNormalHalfHeight;
  MusicTrigger::OnShow(scene.AddChild("Music"), SoundDefine::BGM_Map1);

  Object& normal = scene.AddChild("NormalView");
  world.normal = normal.Add<engine::VirtualCamera>();
  // TutorialController::OnStart may raise this for tall screens. On a 9:16 screen 5.4 / 0.5625 is
  // 9.6, so the size set here stays.
  world.normal->orthographicSize = kNormalHalfHeight;
  Object& zoomed = scene.AddChild("ZoomedView");
  // Only the middle of this view is set here. Its size comes from TutorialController::OnStart,
  // which divides the normal one: 9.6 / 1.529, or about 6.28.
  zoomed.SetLocalPosition(kZoomCentre);
  world.zoomed = zoomed.Add<engine::VirtualCamera>();
  zoomed.SetActive(false);
  for (const auto& view : {world.normal, world.zoomed}) view->blendSeconds = 0.8f;

  BuildScenery(scene.AddChild("Scenery"), "lagoon", {.bounds = kSea, .waterLine = kWaterLine, .seed = kScenerySeed});

  Object& effects = scene.AddChild("Effects");
  world.effects = effects;
  world.fish = scene.AddChild("Fish");
  Object& player = scene.AddChild("PlayerFish");
  world.player = BuildTutorialPlayer(player, effects);
  world.player->cam = world.camera;
  Object& speed = *player.FindChild("Model");
  world.speedEffect = AddEffectChild(speed, "speed_boost", SoundDefine::sfxWhoosh);
  return world;
}

// Makes a fish that starts switched off, to be listed in a step's fishPointDisplay. Level and
// scale are separate: the level 3 groupers have scale 1, the level 1 golden fish 2.4, so the
// model's scale does not tell the level.
EnemyTutorial& AddFish(const World& world, std::string name, std::string_view rig, int level, float scale) {
  Object& fish = world.fish->AddChild(std::move(name));
  fish.SetActive(false);
  return BuildTutorialFish(fish, rig, level, scale, *world.effects);
}

/// A cream card for long lines, and the words under it that say to tap.
Ref<ui::Text> AddCard(Object& parent, std::string name, Ref<ui::Typewriter>& typewriter) {
  // With its middle 260 above the screen's and a height of 420, the card reaches from 50 to 470,
  // clear of the talking fish's place at -100.
  const auto card = kit::Panel(parent, std::move(name), {920.f, 420.f}).CenterAt(Anchor::Center, {0.f, 260.f});
  const auto text = kit::Label(card, "Line", {}, kit::Ink(52)).Stretch({64, 56});
  text->Align(Anchor::Center);
  typewriter = text.Add<ui::Typewriter>();
  return text;
}

/// A tap anywhere goes on; the words pulse at the foot of the screen.
Ref<Object> AddNext(Object& parent, std::string name, auto& step) {
  const auto button = kit::TapArea(parent, std::move(name));
  kit::Label(button, "Label", "common.tap_to_continue", kit::Outlined(56))
      .CenterAt(Anchor::Bottom, {0.f, 420.f}, {900.f, 96.f})
      .Add<kit::Pulse>(0.06f);
  // The lambda holds a reference to the step, not a copy, so the step must live as long as the
  // button can be pressed. Any step class with a SkipBtnHandle method fits.
  button.OnClick(step, [&step] { step.SkipBtnHandle(); });
  return button;
}

/// A bubble whose tail points down at its pivot, for placing over the fish.
RectRef AddBubble(Object& parent, std::string name, Vec2 size, Ref<ui::Text>& text) {
  const auto bubble = kit::SpeechBubble(parent, std::move(name), {}, size);
  bubble.GetRect().PivotAt(Anchor::Bottom);
  bubble->SetStyle(kit::Ink(46));
  // The bubble is the text as well, so callers get one object in two roles: the rectangle to place
  // and the text to write in.
  text = bubble;
  bubble.GetObject().SetActive(false);
  return bubble.GetRect();
}

ProgressBarTutorial& AddProgressBar(Object& parent) {
  // The row is 840 wide without gaps. Three dots of 120 leave 480, or 160 for each flexible
  // segment, just enough for a slider of 150. Another count of points needs new widths.
  constexpr int kPoints = 3;
  const auto bar = kit::Row(parent, "ProgressBar", 0).CenterAt(Anchor::Top, {0.f, -190.f}, {840.f, 120.f});
  bar->FillAcross();
  auto& progress = bar.Add<ProgressBarTutorial>();
  for (int index = 0; index < kPoints; ++index) {
    ProgressBarTutorial::ProgressPoint point;
    // Each pass adds a segment and then its dot, so that a slider leads up to its own star and
    // progressPoints runs from left to right.
    const auto segment = kit::Box(bar, fmt::format("Segment{}", index)).Flexible();
    point.slider = kit::Bar(segment, "Bar", kit::BarLook::Gold, {150.f, 36.f}).CenterAt(Anchor::Center);
    const auto dot = kit::Box(bar, fmt::format("Point{}", index)).Sized(Vec2(120.f));
    point.disable = kit::Icon(dot, "Pending", "ui/star_empty", 104);
    point.enable = kit::Icon(dot, "Reached", "ui/star", 112);
    progress.progressPoints.push_back(point);
  }
  return progress;
}

ui::Toggle& AddSideChoice(Object& row, ui::ToggleGroup& group, std::string name, std::string_view key, bool right,
                          Ref<Object>& highlight) {
  const auto choice = kit::Choice(row, std::move(name), group, {300.f, 300.f}).Flexible();
  Object& face = choice.Child("Face");
  kit::Card(face, "Card", kit::CardLook::Sunken);
  const auto glow = kit::Picture(face, "Highlight", "ui/rounded_outline").Stretch(-6).Tint(kit::kGold);
  glow.Add<kit::Pulse>(0.03f, 0.9f);
  highlight = glow;
  const auto thumb =
      kit::Icon(face, "Stick", "ui/joystick_base", 150).CenterAt(Anchor::Center, {right ? 40.f : -40.f, 30.f});
  kit::Icon(thumb, "Knob", "ui/joystick_knob", 70);
  kit::Label(face, "Caption", key, kit::Ink(48)).AlongBottom(72, 16);
  return *choice;
}

// The panel is 820 high with its middle at -230, so its top edge is at 180. The guide's bubble in
// step 2 is 300 high around 420 and ends at 270, which leaves a gap of 90. Moving or enlarging one
// means checking the other.
void AddChooser(Object& parent, TutorialStep2& step) {
  const auto holder = kit::Box(parent, "SideChooser");
  // Below the guide's question, which stays in view while the player answers it.
  const auto panel = kit::Panel(holder, "Panel", {920.f, 820.f}).CenterAt(Anchor::Center, {0.f, -230.f});
  auto& slide = holder.Add<ui::ViewContainer>();
  // A slide of -1400 puts the panel's top edge at 180 - 1400 = -1220, beyond the foot of a
  // 1920-high interface at -960.
  slide.Animate(panel, ui::Transition::Slide({0.f, -1400.f}));
  slide.showSeconds = 0.5f;
  step.settingMove = slide;
  step.settingMoveObj = panel;
  kit::Ribbon(panel, "tutorial.choose_title", 680).CenterAt(Anchor::Top, {0.f, -8.f});
  kit::Label(panel, "About", "tutorial.choose_about", kit::Ink(42, kit::kSoftInk))
      .CenterAt(Anchor::Top, {0.f, -170.f}, {800.f, 60.f});

  const auto row = kit::Row(panel, "Sides", 40).CenterAt(Anchor::Center, {0.f, 10.f}, {700.f, 300.f});
  // The group ties the two toggles together, so that picking one side drops the other.
  auto& group = row.Add<ui::ToggleGroup>();
  step.leftJoystick = AddSideChoice(row, group, "LeftHand", "tutorial.left", false, step.leftHighlighObj);
  step.rightJoystick = AddSideChoice(row, group, "RightHand", "tutorial.right", true, step.rightHighlighObj);

  // Both buttons stretch over this one place, so exchanging the grey one for the real one does not
  // shift the layout.
  const auto confirm = kit::Box(panel, "ConfirmPlace").CenterAt(Anchor::Bottom, {0.f, 130.f}, kit::kButtonSize);
  step.selectEnableObj = kit::Button(confirm, "Confirm", "common.ok").Stretch().OnClick(step, &TutorialStep2::EndStep2);
  const auto grey = kit::Button(confirm, "ConfirmLocked", "common.ok", kit::Hue::Grey).Stretch();
  grey->SetEnabled(false);  // the look of the button to come, which does nothing yet
  step.selectDisableObj = grey;
  const auto hand = kit::Hand(confirm);
  hand.CenterAt(Anchor::Center, {60.f, -20.f});
  step.tutorialHandObj = hand;
}

// The hint sits on the joystick's resting place. kJoystickRest.x is an inset from the side, so it
// is negated for the right, and the reach is mirrored to point inwards.
DragHint& AddDragHint(Object& parent, std::string name, bool right) {
  const auto place = kit::Box(parent, std::move(name))
                         .CenterAt(right ? Anchor::BottomRight : Anchor::BottomLeft,
                                   {right ? -kJoystickRest.x : kJoystickRest.x, kJoystickRest.y}, {});
  auto& hint = place.Add<DragHint>();
  hint.hand = kit::Hand(place);
  hint.reach = {right ? -150.f : 150.f, 120.f};
  place.GetObject().SetActive(false);
  return hint;
}

// Builds the closing dialog and returns its container, which becomes the controller's uiResult:
// OnStart hides it and ShowUIComplete brings it up.
ui::ViewContainer& AddResult(Object& parent, TutorialController& controller) {
  Object& root = parent.AddChild("TutorialResult");
  const kit::Dialog dialog = kit::DialogFrame(root, "tutorial.done_title");
  kit::Rays(dialog.body, 420.f).Floating().CenterAt(Anchor::Center, {0.f, 60.f});
  const auto stars = kit::Row(dialog.body, "Stars", 8).High(150);
  kit::Spacer(stars);
  for (const float size : {120.f, 150.f, 120.f}) kit::Icon(stars, "Star", "ui/star", size);
  kit::Spacer(stars);
  kit::Paragraph(dialog.body, "Message", "tutorial.done_body", kit::Ink(46)).High(180);
  kit::IconButton(dialog.body, "Play", "ui/icon_play", "common.play")
      .High(kit::kButtonSize.y)
      .OnClick(controller, &TutorialController::CompleteTutorial);
  return *dialog.container;
}

/// A part of the interface that shows only while `step` runs.
Object& StepPart(Object& parent, std::string name, Component& step) {
  Object& part = kit::Box(parent, std::move(name));
  auto& owner = step.GetObject();
  // A step may own several parts in different places: step 4 has a bubble under the screen box and
  // a tap area under the dialogue. The first call adds the switcher and later calls find it, so
  // one component holds the whole list.
  Ref<ShowWhileActive> switcher = owner.Get<ShowWhileActive>();
  if (!switcher) switcher = owner.Add<ShowWhileActive>();
  switcher->shown.emplace_back(part);
  return part;
}

}  // namespace

// The controller's references are filled in after the component is added. Its OnStart reads them,
// so it must not run before this function has returned.
void BuildTutorialScene(Object& scene) {
  const World world = BuildWorld(scene);
  Object& canvasRoot = scene.AddChild("TutorialCanvas");
  const auto canvas = kit::Canvas(canvasRoot);
  const auto markers = kit::Box(canvas, "Markers");
  const auto hud = kit::Box(canvas, "Hud");
  Object& steps = scene.AddChild("Steps");
  MainCharacterTutorial& player = *world.player;

  auto& controller = scene.AddChild("TutorialController").Add<TutorialController>();
  controller.mc = player;
  controller.cam = world.camera;
  controller.cam1 = world.normal;
  controller.camZoom = world.zoomed;
  // The player's fish waits here before the first step, far beyond the left edge of a 1080-wide
  // interface at -540.
  controller.hidePointTrans = Marker(markers, "StartPoint", {-900.f, -100.f});
  // The progress bar is 120 high around 190 from the top and ends at 250, so this corner at 330
  // keeps the swimming area 80 below it.
  player.topLeftTrans = Marker(markers, "SwimTopLeft", Anchor::TopLeft, {80.f, -330.f});
  player.botRightTrans = Marker(markers, "SwimBottomRight", Anchor::BottomRight, {-80.f, 170.f});
  const Ref<Object> cam1 = world.normal->GetObject(), camZoom = world.zoomed->GetObject();

  ProgressBarTutorial& progress = AddProgressBar(hud);
  controller.progressBarObj = progress.GetObject();
  const auto sticks = kit::Box(hud, "Sticks");
  const auto left = AddJoystick(sticks, "LeftJoystick", JoystickType::Fixed, false);
  const auto right = AddJoystick(sticks, "RightJoystick", JoystickType::Fixed, true);
  controller.leftJoystick = left;
  controller.rightJoystick = right;
  const RectRef screen = kit::Box(hud, "SquareRect");
  const auto dialogue = kit::Box(canvas, "Dialogue");
  // Registers the step and returns it under its own type. The trailing decltype(step) is a
  // reference; a plain auto return would try to copy the component. The controller looks steps up
  // by number, so the list's order decides only when each is set up.
  auto addStep = [&](auto& step) -> decltype(step) {
    controller.tutorialSteps.emplace_back(step);
    return step;
  };

  // 1: the opening words.
  auto& step1 = addStep(steps.AddChild("Step1").Add<TutorialStep1>());
  Object& openingCard = StepPart(dialogue, "Opening", step1);
  step1.contentTxt = AddCard(openingCard, "Card", step1.typewriter);
  step1.content = Lines({"tutorial.opening_1", "tutorial.opening_2"});
  AddNext(openingCard, "Step1Next", step1);

  // 2: the guide swims in, and the joystick's side.
  auto& step2 = addStep(steps.AddChild("Step2").Add<TutorialStep2>());
  step2.firstShowPoint = Marker(markers, "GuideTalk", kTalkPlace);
  step2.hidePoint = OffScreen(markers, "GuideEntrance", false, kTalkPlace.y);
  step2.cam1 = cam1;
  step2.camZoom = camZoom;
  Object& guidePart = StepPart(dialogue, "Guide", step2);
  const auto talk =
      kit::SpeechBubble(guidePart, "GuideSpeech", {}, {900.f, 300.f}).CenterAt(Anchor::Center, {0.f, 420.f});
  talk->SetStyle(kit::Ink(48));
  step2.conversationObj = talk;
  step2.contentTxt = talk;
  step2.typewriter = talk->GetObject().Add<ui::Typewriter>();
  step2.content = Lines({"tutorial.hello_1", "tutorial.hello_2"});
  step2.nextObj = AddNext(guidePart, "Step2Next", step2);
  AddChooser(guidePart, step2);

  // 3: a first swim through the rings.
  auto& step3 = addStep(steps.AddChild("Step3").Add<TutorialStep3>());
  step3.cam1 = cam1;
  step3.camZoom = camZoom;
  step3.progress = progress;
  step3.showPoint = Marker(markers, "SwimStart", {-300.f, -200.f});
  step3.secondShowPoint = Marker(markers, "SwimEnd", kTalkPlace);
  constexpr std::array<Vec2, 4> kRings{{{-40.f, -40.f}, {240.f, 160.f}, {0.f, 420.f}, {-250.f, 220.f}}};
  for (std::size_t index = 0; index < kRings.size(); ++index) {
    // Marker and ring with the same index belong together, so swimPointPos and swimPointDisplay
    // must be filled side by side.
    step3.swimPointPos.push_back(Marker(markers, fmt::format("Ring{}", index), kRings[index]));
    Object& ring = world.fish->AddChild(fmt::format("Ring{}", index));
    BuildSwimPoint(ring, *world.effects).tutStep3 = step3;
    step3.swimPointDisplay.emplace_back(ring);
  }
  // The two hints are shared: step 3 gets the DragHint components, while step 4 and the
  // controller, which hides them at the start, get their objects.
  step3.uiAnimator = AddDragHint(hud, "LeftHint", false);
  step3.uiAnimatorRight = AddDragHint(hud, "RightHint", true);
  controller.leftHandTut = step3.uiAnimator->GetObject();
  controller.righthHandTut = step3.uiAnimatorRight->GetObject();

  // 4, 6 and 8: talks on the zoomed view.
  const auto addTalk = [&](auto& step, const std::string& name, const std::vector<std::string>& lines) {
    step.showPoint = Marker(markers, name + "Place", kTalkPlace);
    step.cam1 = cam1;
    step.camZoom = camZoom;
    step.squareRect = screen;
    step.progress = progress;
    Object& part = StepPart(*screen, name, step);
    // AddBubble fills in step.contentTxt, which the next line already uses, so the two cannot
    // change places.
    step.conversationObj = AddBubble(part, name + "Bubble", {800.f, 260.f}, step.contentTxt);
    step.typewriter = step.contentTxt->GetObject().template Add<ui::Typewriter>();
    step.content = lines;
    step.nextObj = AddNext(StepPart(dialogue, name + "Tap", step), name + "Next", step);
  };
  auto& step4 = addStep(steps.AddChild("Step4").Add<TutorialStep4>());
  addTalk(step4, "Step4", Lines({"tutorial.swim_done"}));
  step4.leftHand = step3.uiAnimator->GetObject();
  step4.rightHand = step3.uiAnimatorRight->GetObject();

  // 5: the first meal.
  Ref<ui::Text> hintText;
  // One bubble and one text serve steps 5, 7 and 9, so they are made once, outside the lambda that
  // hands them out.
  const RectRef hint = AddBubble(screen->GetObject(), "HintBubble", {640.f, 190.f}, hintText);
  const auto addEating = [&](auto& step, const std::vector<std::string>& lines) {
    step.cam1 = cam1;
    step.camZoom = camZoom;
    step.conversationGroup = hint;
    step.contentTxt = hintText;
    step.squareRect = screen;
    step.progress = progress;
    step.content = lines;
    // Both sticks are wired, as the player chooses the side in step 2, after this code has run.
    for (const auto& stick : {left, right}) stick->Down.Add(step, [&step] { step.JoystickMove(); });
    // None of the eating steps uses StepPart, so their objects have no switcher yet and this adds
    // the only one. Giving such a step a part too would need StepPart's lookup here.
    auto& switcher = step.GetObject().template Add<ShowWhileActive>();
    switcher.shown.emplace_back(hint->GetObject());
  };
  auto& step5 = addStep(steps.AddChild("Step5").Add<TutorialStep5>());
  addEating(step5, Lines({"tutorial.eat_hint"}));
  step5.showPoint = Marker(markers, "MealStart", kLeftPlace);
  constexpr std::array<Vec2, 3> kMeal{{{120.f, 200.f}, {300.f, -60.f}, {80.f, -330.f}}};
  for (std::size_t index = 0; index < kMeal.size(); ++index) {
    step5.fishPointPos.push_back(Marker(markers, fmt::format("Meal{}", index), kMeal[index]));
    // Each fish waits beyond the right side at the height of its place, so it can enter on a level
    // line: the first from 220 past the edge to x = 120, both at y = 200.
    step5.hideFishPointPos.push_back(OffScreen(markers, fmt::format("MealWait{}", index), true, kMeal[index].y));
    step5.fishPointDisplay.emplace_back(AddFish(world, fmt::format("Meal{}", index), "damselfish", 1, 1.2f));
  }

  auto& step6 = addStep(steps.AddChild("Step6").Add<TutorialStep6>());
  addTalk(step6, "Step6", Lines({"tutorial.careful_1", "tutorial.careful_2"}));

  // 7: small fish among big ones, none under the hint over the fish. No fish of this wave is of the player's own
  // level.
  auto& step7 = addStep(steps.AddChild("Step7").Add<TutorialStep7>());
  addEating(step7, Lines({"tutorial.dodge_hint"}));
  step7.showPoint = Marker(markers, "DodgeStart", kLeftPlace);
  step7.hidePoint = OffScreen(markers, "DodgeReturn", false, kLeftPlace.y);
  struct WaveFish {
    std::string_view rig;
    int level;
    float scale;
    Vec2 place;
  };
  // Small and big fish alternate. From the start at {-260, -100} the nearest grouper is the last
  // one, 200 across and 370 down, about 421 units away; the first sardine is closer, at about 341.
  constexpr std::array<WaveFish, 6> kWave{{{"sardine", 1, 1.9f, {80.f, -70.f}},
                                           {"grouper", 3, 1.f, {330.f, 120.f}},
                                           {"sardine", 1, 1.9f, {140.f, 380.f}},
                                           {"grouper", 3, 1.f, {-200.f, 430.f}},
                                           {"sardine", 1, 1.9f, {260.f, -300.f}},
                                           {"grouper", 3, 1.f, {-60.f, -470.f}}}};
  for (std::size_t index = 0; index < kWave.size(); ++index) {
    const WaveFish& each = kWave[index];
    // The three lists run in parallel: one index gives the place, the waiting point and the fish
    // of one row.
    step7.fishPointPos.push_back(Marker(markers, fmt::format("Wave{}", index), each.place));
    step7.hideFishPointPos.push_back(OffScreen(markers, fmt::format("WaveWait{}", index), true, each.place.y));
    step7.fishPointDisplay.emplace_back(AddFish(world, fmt::format("Wave{}", index), each.rig, each.level, each.scale));
  }

  // 8: the big fish are taken away during the talk.
  auto& step8 = addStep(steps.AddChild("Step8").Add<TutorialStep8>());
  addTalk(step8, "Step8", Lines({"tutorial.grown_1", "tutorial.grown_2"}));
  // Picks the fish by level rather than by index, so the rows of kWave can be reordered without
  // touching this. Step 7's list must be full by now.
  for (const Ref<EnemyTutorial>& fish : step7.fishPointDisplay) {
    if (fish->level > MainCharacterTutorial::kTutorialLevel) step8.hiddenObjs.emplace_back(fish->GetObject());
  }

  // 9: the grown fish eats a fish that was its size before.
  auto& step9 = addStep(steps.AddChild("Step9").Add<TutorialStep9>());
  addEating(step9, Lines({"tutorial.grown_hint"}));
  step9.showPoint = Marker(markers, "FeastStart", kLeftPlace);
  // Unlike step 7's, this hidePoint is on the screen: it is the talking place, which step 10 uses
  // too.
  step9.hidePoint = Marker(markers, "FeastEnd", kTalkPlace);
  step9.fishPointPos.push_back(Marker(markers, "Feast", {260.f, 40.f}));
  step9.fishPointDisplay.emplace_back(AddFish(world, "Feast", "golden_fish", 1, 2.4f));

  // 10: the last words.
  auto& step10 = addStep(steps.AddChild("Step10").Add<TutorialStep10>());
  Object& closingCard = StepPart(dialogue, "Closing", step10);
  step10.contentTxt = AddCard(closingCard, "Card", step10.typewriter);
  step10.content = Lines({"tutorial.closing_1", "tutorial.closing_2"});
  step10.showPoint = Marker(markers, "ClosingPlace", kTalkPlace);
  step10.progress = progress;
  AddNext(closingCard, "Step10Next", step10);

  // 11: off it goes, and the result.
  auto& step11 = addStep(steps.AddChild("Step11").Add<TutorialStep11>());
  // The same point as step 10's showPoint, so the dash can begin without a jump.
  step11.showPoint = Marker(markers, "DashStart", kTalkPlace);
  step11.hidePoint = OffScreen(markers, "DashEnd", true, kTalkPlace.y + 200.f);
  step11.controller = controller;
  step11.vfxSpeed = world.speedEffect;

  controller.uiResult = AddResult(canvasRoot, controller);

  // The stick's press puts the drag hint away, and its release brings it back while the swim lasts.
  for (const auto& stick : {left, right}) {
    // No test of the current step is made here: whether the swim still lasts is for step 3 to
    // know.
    stick->Down.Add(step3, [&step3] { step3.ShowHand(false); });
    stick->Up.Add(step3, [&step3] { step3.ShowHand(true); });
  }
}

}  // namespace game
