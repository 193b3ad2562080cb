#include "lobby/world_map/world_map_dialog.h"

#include "lobby/topbar/topbar.h"
#include "lobby/world_map/ui_world_map.h"

namespace game {

void WorldMapDialog::OnShow() {
  View::OnShow();
  Topbar::SendBehind(*this);
  worldMap->ActiveMap(ParamOr(0, std::string()));
}

void WorldMapDialog::OnHide() {
  View::OnHide();
  Topbar::BringToFront(*this);
}

}  // namespace game
