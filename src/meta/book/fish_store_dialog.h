#pragma once

#include "engine/ui/toggle.h"
#include "foundation/view/view.h"

namespace game {

/// The fish book: a tab of fish, one of creatures and one of achievements. It opens on the fish the first time, and
/// on the tab last chosen afterwards.
class FishStoreDialog : public View {
 public:
  Ref<ui::ToggleGroup> toggleGroup;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnAnimShowFinish() override;
  void OnHide() override;
  virtual void OnAwake() {}
  virtual void ShowHandle() {}

 private:
  /// Puts the first tab's highlight in place, once the panel stands where it will.
  void PlaceFirstHighlight() const;

  bool isFirstActive = true;
  bool isHighlightPending = false;
};

}  // namespace game
