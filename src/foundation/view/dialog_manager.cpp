/*
 * Shows and hides dialogs, keeping one known copy of each in dicDialog. Both forms of Show go
 * through BringToTop, which has ValidateView create the dialog from its template if Find knows no
 * live one, and then moves it last among its siblings. Hide works only on a live dialog and does
 * nothing otherwise.
 */
#include "foundation/view/dialog_manager.h"

#include "engine/ui/text.h"
#include "foundation/display/auto_find_camera.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {

Ref<View> DialogManager::Show(UIViewId::Dialogs dialogName) {
  View& dialog = BringToTop(dialogName);
  dialog.UIShow();
  return dialog;
}

Ref<View> DialogManager::Show(UIViewId::Dialogs dialogName, ViewParams params) {
  View& dialog = BringToTop(dialogName);
  dialog.Show(std::move(params));
  return dialog;
}

void DialogManager::Hide(UIViewId::Dialogs dialogName) {
  const Ref<View> dialog = Find(dialogName);
  if (!dialog) return;
  // Forgotten first: its hide action may open the same dialog again, and that copy must stay known.
  if (dialog->destroyWhenHide) dicDialog.erase(dialogName);
  dialog->Hide();
}

void DialogManager::ValidateView(UIViewId::Dialogs dialogName) {
  if (Find(dialogName)) return;
  // Overwrites any stale entry, whose dialog is gone or about to go.
  dicDialog[dialogName] = *Template::Load(UIViewId::Path(dialogName)).Instantiate(GetObject()).Get<View>();
}

Ref<View> DialogManager::Find(UIViewId::Dialogs dialogName) const {
  const auto entry = dicDialog.find(dialogName);
  // A dialog already doomed counts as absent, so that showing it again makes a new copy rather
  // than using one that is about to disappear.
  const bool isLive = entry != dicDialog.end() && entry->second && !entry->second->GetObject().IsDoomed();
  return isLive ? entry->second : nullptr;
}

void DialogManager::GetUsedRAM() {
  constexpr std::int64_t kMegabyte = 1024 * 1024;
  const auto holder = Scene::FindByName("Get Ram");
  // Without an object of that name, or a text on its first child, there is nowhere to write and
  // the call does nothing.
  if (!holder || holder->Children().empty()) return;
  const auto label = holder->Children().front()->Get<ui::Text>();
  if (!label) return;
  const platform::MemoryInfo memory = platform::Services::Get().device.Memory();
  // Used is total less available, in whole megabytes rounded down: 4096 MB with 1024 MB available
  // reads as 3072 MB.
  label->SetText(fmt::format("Used RAM: {} MB - Total RAM: {} MB",
                             (memory.totalBytes - memory.availableBytes) / kMegabyte, memory.totalBytes / kMegabyte));
}

void DialogManager::OnCreate() {
  // A canvas assigned beforehand is kept; otherwise one is added on the dialog layer.
  if (!MainCanvas) MainCanvas = GetObject().Add<ui::Canvas>(engine::SortingLayer::Dialog);
  MainRectCanvas = MainCanvas->GetRect();
  MainCanvas->GetObject().Add<AutoFindCamera>("Camera");
}

View& DialogManager::BringToTop(UIViewId::Dialogs dialogName) {
  ValidateView(dialogName);
  // Relies on ValidateView having just run, as Find returns null for an unknown dialog.
  View& dialog = *Find(dialogName);
  dialog.GetObject().SetAsLastSibling();
  return dialog;
}

}  // namespace game
