#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Camera;
namespace ui {
class RectTransform;
class Text;
class Typewriter;
}  // namespace ui
}  // namespace engine

namespace game {

enum class AnalyticsEventDefine;
class MainCharacterTutorial;

/// One lesson of the first-play tutorial. The controller prepares every step once with SetUp, switches the step's
/// object on and calls Active when its turn comes; the step ends itself with Deactive, which moves the tutorial on. A
/// step's object is a plain holder: what it shows lives in the tutorial's interface and world, and the step only
/// refers to it.
class TutorialStep : public Component {
 public:
  Ref<MainCharacterTutorial> MC;
  Ref<engine::Camera> Cam;
  Callback<> OnEndStep;

  virtual int Step() const { return step; }
  virtual void SetStep(int value) { step = value; }
  virtual void SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam);
  virtual void Active() {}
  /// Switches the step off and tells the controller, once.
  virtual void Deactive();

 protected:
  /// The point of the world behind a marker of the interface, at z = 0.
  Vec3 WorldPointOf(const Ref<ui::RectTransform>& marker) const;
  /// Puts the player's fish there at once.
  void PlaceFish(const Ref<ui::RectTransform>& marker) const;
  /// Moves the fish to `marker`'s world point with the usual ease, keeping the way it faces.
  void GlideFishTo(const Ref<ui::RectTransform>& marker, float seconds, Callback<> onDone) const;
  static void ShowNormalView(const Ref<Object>& cam1, const Ref<Object>& camZoom);
  static void ShowZoomedView(const Ref<Object>& cam1, const Ref<Object>& camZoom);
  /// Keeps `bubble` over the fish's conversation point, inside `squareRect` and clear of its edges; the bubble's "Tail"
  /// slides along it to keep pointing at the fish.
  void PlaceBubbleOverFish(const Ref<ui::RectTransform>& bubble, const Ref<ui::RectTransform>& squareRect) const;
  /// Shows the joystick of the saved side, centred, and lets the fish follow it.
  void GiveJoystick() const;
  /// Hides both joysticks; and stops the fish when `stopFish`.
  void TakeJoystick(bool stopFish) const;
  /// Makes the fish face right.
  void FaceRight() const;
  /// An event whose only value is the total play time.
  static void TrackWithPlayTime(AnalyticsEventDefine define);

  int step = 0;
};

/// A step whose number is fixed, whatever it is given.
template <int kNumber>
class NumberedStep : public TutorialStep {
 public:
  static constexpr int kStepNumber = kNumber;

  void SetStep(int /*value*/) override { step = kNumber; }
  void SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) override {
    TutorialStep::SetUp(mc, cam);
    SetStep(kNumber);
  }
};

/// A step that shows lines, one at a time: a tap finishes the typing of a line, or goes on to the next, which runs the
/// step's whole entrance again; after the last, the step ends.
template <int kNumber>
class TalkingStep : public NumberedStep<kNumber> {
 public:
  Ref<ui::Text> contentTxt;
  Ref<ui::Typewriter> typewriter;
  std::vector<std::string> content;
  int idxContent = 0;

  /// Bound to the step's tap control.
  virtual void SkipBtnHandle();

 protected:
  /// Types the line at `idxContent`.
  void TypeLine() const;
  /// Shows it at once.
  void SetLine() const;
  std::string CurrentLine() const;
  virtual void AfterLastLine() { this->Deactive(); }
};

}  // namespace game
