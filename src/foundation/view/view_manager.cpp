/*
 * Switches screens in a fixed order: the incoming one is built, the outgoing one is hidden, the
 * parameters are stored, and then the new screen becomes current and is shown.
 */
#include "foundation/view/view_manager.h"

namespace game {

void ViewManager::DeleteView(UIViewId::Views viewName) {
  const auto entry = dicView.extract(viewName);
  if (entry && entry.mapped()) entry.mapped()->GetObject().Destroy();
}

void ViewManager::ValidateView(UIViewId::Views viewName) {
  // An entry can outlive its view, so the reference is tested as well as the key.
  if (const auto entry = dicView.find(viewName); entry != dicView.end() && entry->second) return;
  const Template& source = cacheView.try_emplace(viewName, Template::Load(UIViewId::Path(viewName))).first->second;
  dicView[viewName] = *source.Instantiate(GetObject()).Get<View>();
}

void ViewManager::OnStart() {
  SingletonMono::OnStart();
  if (!currentView) Show(firstViewOpen);
}

void ViewManager::SwitchTo(UIViewId::Views viewName, std::optional<ViewParams> params) {
  ValidateView(viewName);
  const Ref<View> incoming = dicView.at(viewName);
  if (incoming == currentView) return;
  if (currentView) HideCurrent(params.has_value());
  if (params) incoming->params = std::move(*params);
  // Current before its hooks run, since they may go on to another screen.
  currentView = incoming;
  incoming->UIShow();
}

void ViewManager::HideCurrent(bool releaseTemplate) {
  const Ref<View> outgoing = currentView;
  outgoing->Hide();
  // Searched by reference, because currentView does not carry its name. Dropping the entry of a
  // screen that destroys itself makes the next ValidateView build a new one, instead of handing
  // out one that is about to go.
  const auto entry = std::ranges::find(dicView, outgoing, [](const auto& each) { return each.second; });
  if (!outgoing->destroyWhenHide || entry == dicView.end()) return;
  if (releaseTemplate) cacheView.erase(entry->first);
  dicView.erase(entry);
}

}  // namespace game
