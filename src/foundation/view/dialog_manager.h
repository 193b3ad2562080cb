#pragma once

#include <map>

#include "engine/ui/canvas.h"
#include "foundation/singleton_mono.h"
#include "foundation/view/ui_view_id.h"
#include "foundation/view/view.h"

namespace game {

/// Shows any number of dialogs on top of each other; the order of its children is the stack. Dialogs are built from
/// their templates on first use, and outlive the scenes as this manager does.
///
///     DialogManager::Ins()->Show(UIViewId::Dialogs::ShopDialog, {0})->onHideAction = {this, &Lobby::NextStep};
class DialogManager : public SingletonMono<DialogManager> {
 public:
  Ref<ui::Canvas> MainCanvas;
  Ref<ui::RectTransform> MainRectCanvas;

  /// Leaves the dialog's earlier parameters in place.
  Ref<View> Show(UIViewId::Dialogs dialogName);
  Ref<View> Show(UIViewId::Dialogs dialogName, ViewParams params);
  void Hide(UIViewId::Dialogs dialogName);
  /// Makes sure that a live instance exists.
  void ValidateView(UIViewId::Dialogs dialogName);
  /// Empty when the dialog has no live instance.
  Ref<View> Find(UIViewId::Dialogs dialogName) const;

  /// For debugging: writes the memory in use into the first child of the object "Get Ram".
  void GetUsedRAM();

 private:
  void OnCreate() override;
  View& BringToTop(UIViewId::Dialogs dialogName);

  std::map<UIViewId::Dialogs, Ref<View>> dicDialog;
};

}  // namespace game
