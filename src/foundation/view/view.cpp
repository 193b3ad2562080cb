/*
 * Routes a container's four notifications into the hooks of a view, and puts two steps off on real
 * time: a hide asked for during OnShow, and the destruction that follows a hide.
 */
#include "foundation/view/view.h"

namespace game {
namespace {

constexpr float kDestroyDelay = 1.f;  // real time

}  // namespace

ui::ViewContainer& View::UIView() {
  if (!view) view = GetObject().Get<ui::ViewContainer>();
  if (!view) view = GetObject().Add<ui::ViewContainer>();
  return *view;
}

void View::Show(ViewParams values) {
  params = std::move(values);
  UIShow();
}

void View::Hide() {
  if (!isInOnShow) return UIView().Hide();
  lateHide.Kill();
  lateHide = Tween::CallAfterReal(UIView(), 0.f, &ui::ViewContainer::Hide).Protected();
}

void View::OnCreate() {
  ui::ViewContainer& container = UIView();
  // The earlier listener goes first, so that a hook is not subscribed twice.
  const auto hook = [this](Event<>& notification, void (View::*method)()) {
    notification.Remove(this);
    notification.Add(this, method);
  };
  hook(container.onShow, &View::BeginShow);
  hook(container.onVisible, &View::OnAnimShowFinish);
  hook(container.onHide, &View::OnHide);
  hook(container.onHidden, &View::OnAnimHideFinish);
  // Has to follow the hooks, since this first hide is the one that uses up isFirstInit.
  if (container.GetVisibility() == ui::Visibility::Visible) container.SetVisibility(ui::Visibility::Hidden);
}

void View::OnAnimHideFinish() {
  if (std::exchange(isFirstInit, false) || !destroyWhenHide) return;
  destruction = Tween::CallAfterReal(UIView(), kDestroyDelay, [this] { GetObject().Destroy(); }).Protected();
}

void View::BeginShow() {
  // A view that is shown again within the one-second delay must neither be hidden nor destroyed by
  // what its last hide left pending.
  lateHide.Kill();
  destruction.Kill();
  isInOnShow = true;
  engine::Guarded("OnShow", [this] { OnShow(); });
  isInOnShow = false;
}

}  // namespace game
