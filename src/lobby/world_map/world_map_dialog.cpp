#include "lobby/world_map/world_map_dialog.h"

#include "lobby/topbar/topbar.h"
#include "lobby/world_map/ui_world_map.h"

namespace game {

void WorldMapDialog::OnShow() {
  View::OnShow();
  Topbar::SendBehind(*this);
  // Past the map's end every level on it has been won, whatever the map showed when it was last opened.
  if (!worldMap->ActiveMap(ParamOr(0, std::string()))) worldMap->ShowAllPassed();
}

void WorldMapDialog::OnHide() {
  View::OnHide();
  Topbar::BringToFront(*this);
}

}  // namespace game
