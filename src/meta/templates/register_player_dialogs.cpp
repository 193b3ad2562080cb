/*
 * Adds four player dialog builders to the catalog, each under the path of its own view id, which
 * is the key that finds it.
 */
#include "foundation/view/ui_view_id.h"
#include "meta/templates/player_dialogs.h"

namespace game {

void RegisterPlayerDialogs(Catalog& catalog) {
  using enum UIViewId::Dialogs;
  catalog.AddTemplate(UIViewId::Path(DailyRewardDialog), BuildDailyRewardDialog);
  catalog.AddTemplate(UIViewId::Path(FishStoreDialog), BuildFishStoreDialog);
  catalog.AddTemplate(UIViewId::Path(UserProfileDialog), BuildUserProfileDialog);
  catalog.AddTemplate(UIViewId::Path(AreaDialog), BuildAreaDialog);
}

}  // namespace game
