#pragma once

#include <any>
#include <vector>

#include "engine/ui/view_container.h"
#include "foundation/prelude.h"

namespace game {

/// What an opener hands to a view. Each value is read back as exactly the type that it was given as.
using ViewParams = std::vector<std::any>;

/// The base of every screen and dialog: it sits on the root of a template, beside a view container, and turns that
/// container's notifications into four hooks. It is created hidden, and hidden means switched off. Owned by
/// ViewManager or DialogManager, or by whatever it was built into.
class View : public Component {
 public:
  ViewParams params;        // of the last show that carried any
  Callback<> onHideAction;  // the opener's; runs at the start of every hide
  bool destroyWhenHide = false;

  ui::ViewContainer& UIView();
  void UIShow() { UIView().Show(); }
  void Show(ViewParams values);
  /// Called from within OnShow, it waits until the opener has had its turn to set `onHideAction`.
  virtual void Hide();

  /// Throws when there is no such parameter, or it is of another type.
  template <class T>
  const T& Param(std::size_t index) const {
    return std::any_cast<const T&>(params.at(index));
  }
  template <class T>
  T ParamOr(std::size_t index, const T& fallback) const {
    const T* value = index < params.size() ? std::any_cast<T>(&params[index]) : nullptr;
    return value ? *value : fallback;
  }

 protected:
  /// Overrides of these call the base. Putting the new view away counts as its first OnAnimHideFinish.
  void OnCreate() override;
  virtual void OnShow() {}
  virtual void OnAnimShowFinish() {}
  virtual void OnHide() { onHideAction(); }
  virtual void OnAnimHideFinish();

 private:
  void BeginShow();

  Ref<ui::ViewContainer> view;
  bool isFirstInit = true;
  bool isInOnShow = false;
  Tween lateHide;
  Tween destruction;
};

}  // namespace game
