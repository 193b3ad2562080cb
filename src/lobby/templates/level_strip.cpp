/*
 * Builds the level strip: a row with a marker at each end and a dot per level between them, plus
 * the chapter's ribbon and the map button. A dot holds the pictures of all its states at once, and
 * LobbyDotLevel gets references to them, so a change of state means showing and hiding rather than
 * building. Animators are attached switched off and have to be enabled by the strip's code.
 * Chapter markers and fish badges are separate templates that fill the holders made here.
 */
#include "lobby/strip/lobby_progress_level.h"
#include "lobby/templates/builders.h"
#include "lobby/topbar/topbar.h"
#include "lobby/widgets/pop_animator.h"

namespace game {
namespace {

constexpr float kDotSize = 76.f;
constexpr float kMarkerSize = 132.f;
constexpr Vec2 kPinSize{72.f, 84.f};
constexpr Vec2 kPinPlace{0.f, 70.f};
// The row is 1008 wide and its markers take 264, which leaves 744: 148.8 for each of five dots,
// and still 82 for each of nine, more than a dot's 76.
constexpr int kReadyDots = 5;  // more are made for a longer chapter

/// Its animator is off until the strip asks for it.
PopAnimator& Animator(Object& object, SoundDefine sound) {
  auto& animator = object.Add<PopAnimator>();
  // Switched off at once, so that building the object doesn't play the animation and its sound.
  animator.SetEnabled(false);
  animator.onStart.Add(SoundTrigger::OnCall(object, sound), &SoundTrigger::PlayWithEvent);
  return animator;
}

kit::Widget<ui::Image> Pin(Object& dot, std::string name, std::string_view sprite) {
  return kit::Icon(dot, std::move(name), sprite).At(Anchor::Center, kPinPlace, kPinSize).Hidden();
}

void BuildDot(Object& root) {
  ui::RectOf(root).Centered(Vec2(kDotSize));
  root.Add<ui::LayoutElement>(1.f);
  auto& dot = root.Add<LobbyDotLevel>();
  dot.define = LobbyDot::DotDefine::LEVEL;

  const auto arrow = kit::Box(root, "Arrow").Hidden();
  kit::Icon(arrow, "Glow", "ui/glow", 190).Tint(kit::kGold).Add<kit::Pulse>(0.2f);
  kit::Icon(arrow, "Pointer", "ui/arrow", 60).At(Anchor::Center, {0, -74}).Add<kit::Bob>(Vec2(0, -12), 1.f);
  dot.arrowCurrentDot = arrow;

  dot.normalDot = kit::Icon(root, "Normal", "meta/dot_normal", kDotSize);
  dot.currentDot = kit::Icon(root, "Current", "meta/dot_current", kDotSize).Hidden();
  dot.levelTxt = kit::Value(root, "Number", {}, kit::Outlined(36)).At(Anchor::Center, {0, 1}, {52, 48});
  dot.doneDot = kit::Icon(root, "Done", "meta/dot_done", kDotSize).Hidden();
  // The arrow waits for the current dot's pop, since UpdateArrow is called when that animation is
  // done.
  Animator(*dot.currentDot, SoundDefine::sfxReachMinestone).onDone.Add(dot, &LobbyDotLevel::UpdateArrow);
  Animator(*dot.doneDot, SoundDefine::sfxCheckmark);

  dot.notifyCurrent = Pin(root, "CurrentPin", "meta/pin_blank");
  dot.notifyHard = Pin(root, "HardPin", "meta/pin_hard");
  dot.notifyChallenge = Pin(root, "ChallengePin", "meta/pin_challenge");
  dot.notifyDone = Pin(root, "DonePin", "meta/pin_done");
  Animator(*dot.notifyDone, SoundDefine::sfxSelect);
  // These two holders have no size and stay empty here. They share the pins' place, so what goes
  // into them needs no offset for it.
  dot.notifyFishHide = kit::Box(root, "FishHidden").At(Anchor::Center, kPinPlace, {}).Hidden();
  dot.notifyFishShow = kit::Box(root, "FishShown").At(Anchor::Center, kPinPlace, {}).Hidden();
}

Object& MarkerHolder(Object& row, std::string name) {
  const auto holder = kit::Make<LobbyDot>(row, std::move(name), Vec2(kMarkerSize));
  return holder;
}

}  // namespace

void BuildChapterMarker(Object& root, std::string_view chapter) {
  ui::RectOf(root).Stretch();
  // The chapter's name is part of the sprite's name: "reef" would ask for "world/marker_reef", so
  // each chapter needs a marker sprite named this way.
  root.Add<ui::Image>(fmt::format("world/marker_{}", chapter));
}

void BuildFishBadge(Object& root, std::string_view fish, bool isRevealed) {
  // A tenth larger than the plain pins, 79.2 by 92.4.
  ui::RectOf(root).Centered(kPinSize * 1.1f, {0, 4});
  root.Add<ui::Image>("meta/pin_blank");
  const auto avatar = kit::Icon(root, "Avatar", fmt::format("avatars/{}", fish), 62).At(Anchor::Center, {0, 8});
  // Only the revealed badge gets an animator; the other is a darkened avatar under a question
  // mark, and code that animates badges must tell them apart.
  if (isRevealed) {
    Animator(root, SoundDefine::sfxUnlock);
  } else {
    avatar.Tint(Color::Hex(0x000000, 0.55f));
    kit::Value(avatar, "Mark", "?", kit::Outlined(36)).Stretch();
  }
}

void BuildLevelStrip(Object& root, Topbar& bar) {
  // A canvas of its own keeps it behind dialogs, also while the gold counter is in front of one.
  const auto whole = kit::Box(root, "LevelStrip").Hidden();
  kit::Canvas(whole, kStripSorting);
  auto& strip = whole.Add<LobbyProgressLevel>();
  bar.progressLevel = strip;

  bar.chapterTxt = kit::Ribbon(whole, {}, 680, "ui/ribbon_blue").CenterAt(Anchor::Top, {0, -250});
  bar.chapterTxt->SetSize(54);

  const Vec2 middle{0.f, -420.f};
  kit::Picture(whole, "Road", "ui/bar_track").CenterAt(Anchor::Top, middle, {880, 56});
  const auto row = kit::Row(whole, "Dots", 0).CenterAt(Anchor::Top, middle, {1008, kMarkerSize});
  strip.parentDot = row;
  // Must be set before the loop below, which makes the first dots from it.
  strip.dotSample = {"UI/LevelDot", BuildDot};
  // The row's children are created in reading order: this chapter's marker, the dots, the next
  // chapter's marker.
  strip.currentMapParentObj = MarkerHolder(row, "ThisChapter");
  for (int i = 0; i < kReadyDots; ++i) strip.dotLevels.push_back(strip.dotSample.Instantiate(row).Get<LobbyDotLevel>());
  strip.nextMapParentObj = MarkerHolder(row, "NextChapter");

  // Row 0 on the right puts it at {-124, -680} from the corner. The handler is the bar's, but the
  // button is a child of the strip and is hidden along with it.
  bar.worldMapBtn = kit::PictureButton(whole, "WorldMap", "meta/map", kSideButtonSize, "lobby.map")
                        .CenterAt(Anchor::TopRight, SideButtonOffset(1.f, 0))
                        .OnClick(bar, &Topbar::WorldMapBtnHandle);
}

}  // namespace game
