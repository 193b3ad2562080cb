#pragma once

#include <map>
#include <optional>

#include "foundation/singleton_mono.h"
#include "foundation/view/ui_view_id.h"
#include "foundation/view/view.h"

namespace game {

/// Keeps exactly one full screen current. Screens are built from their templates on first use, as children of this
/// manager, which outlives the scenes.
class ViewManager : public SingletonMono<ViewManager> {
 public:
  UIViewId::Views firstViewOpen = UIViewId::Views::SplashView;

  Ref<View> CurrentView() const { return currentView; }

  /// Nothing happens when that screen is the current one already.
  void Show(UIViewId::Views viewName) { SwitchTo(viewName, std::nullopt); }
  void Show(UIViewId::Views viewName, ViewParams params) { SwitchTo(viewName, std::move(params)); }
  void DeleteView(UIViewId::Views viewName);
  /// Makes sure that the screen exists.
  void ValidateView(UIViewId::Views viewName);

 private:
  void OnStart() override;
  void SwitchTo(UIViewId::Views viewName, std::optional<ViewParams> params);
  void HideCurrent(bool releaseTemplate);

  Ref<View> currentView;
  std::map<UIViewId::Views, Ref<View>> dicView;
  std::map<UIViewId::Views, Template> cacheView;
};

}  // namespace game
