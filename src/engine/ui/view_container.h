#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

enum class Visibility { Visible, Hidden, IsShowing, IsHiding };

/// How one part of a view looks while the view is away, and so how it comes and goes.
struct Transition {
  float alpha = 1.f;
  float scale = 1.f;  // times its scale at rest
  Vec2 offset;        // from its place at rest
  Ease showEase = Ease::OutQuad;
  Ease hideEase = Ease::InQuad;

  static Transition Fade() { return {.alpha = 0.f}; }
  static Transition Pop() { return {.alpha = 0.f, .scale = 0.7f, .showEase = Ease::OutBack}; }
  static Transition Slide(Vec2 from) { return {.offset = from, .showEase = Ease::OutCubic}; }
};

/// Shows and hides its object, animated on real time, and tells when each starts and ends. With no transitions both
/// happen within the call. It starts out visible. Hidden means that the object is switched off (after `onHidden`), and
/// Show switches it on (before `onShow`). From then on its own object, if it takes touches at all, takes them
/// however faded, so that nothing below a view on its way in can be pressed. While it hides, its controls do nothing.
class ViewContainer : public Element {
 public:
  Event<> onShow;
  Event<> onVisible;
  Event<> onHide;
  Event<> onHidden;

  float showSeconds = 0.3f;
  float hideSeconds = 0.18f;
  /// Cleared, a hidden view stays active, unseen and untouchable: for panels that their owner switches itself.
  bool deactivateWhenHidden = true;

  /// `target` is this object or one under it.
  ViewContainer& Animate(Object& target, const Transition& transition);

  Visibility GetVisibility() const { return visibility; }
  /// Visible, or on its way there.
  bool IsShown() const { return visibility == Visibility::Visible || visibility == Visibility::IsShowing; }
  /// Jumps to Visible or Hidden and raises only `onVisible` or `onHidden`; nothing when it is there already.
  void SetVisibility(Visibility value);

  /// A view that is already shown starts over, with both notifications.
  void Show();
  /// Nothing when it is hidden or hiding.
  void Hide();

 private:
  struct Part {
    Ref<Object> target;
    Transition transition;
    bool atRest = true;
    Vec3 restScale;  // noted each time it leaves its rest
    Vec2 appliedOffset;
  };

  void OnUpdate() override;
  void Enter(Visibility value);
  void Pose();

  std::vector<Part> parts;
  Visibility visibility = Visibility::Visible;
  float presence = 1.f;  // 0 away, 1 at rest
};

}  // namespace engine::ui
