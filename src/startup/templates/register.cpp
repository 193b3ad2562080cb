/*
 * Registers two builder functions with the catalog, one under a scene name, the other under a
 * view's path.
 */
#include "startup/templates/register.h"

#include "foundation/view/ui_view_id.h"
#include "startup/templates/builders.h"

namespace game {

void RegisterStartup(Catalog& catalog) {
  catalog.AddScene("Splash", BuildFirstScene);
  catalog.AddTemplate(UIViewId::Path(UIViewId::Views::SplashView), BuildSplashView);
}

}  // namespace game
