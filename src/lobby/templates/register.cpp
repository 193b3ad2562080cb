/*
 * Fills the catalog with what the lobby can create: one scene, the views and dialogs under the
 * paths of their ids, and families of templates named after a chapter, a fish or a tip card. It
 * hands over builder functions; the layouts themselves live in those builders. The two loops
 * follow shared tables, so a new entry there gets its templates without a change here.
 */
#include "lobby/templates/register.h"

#include "foundation/scenery/scenery.h"
#include "foundation/view/ui_view_id.h"
#include "lobby/screen/empty_view.h"
#include "lobby/templates/builders.h"

namespace game {
namespace {

void BuildEmptyView(Object& root) {
  kit::Screen(root);
  root.Add<EmptyView>();
}

}  // namespace

void RegisterLobby(Catalog& catalog) {
  using UIViewId::Dialogs, UIViewId::Path, UIViewId::Views;
  catalog.AddScene("Lobby", BuildLobbyScene);

  catalog.AddTemplate(Path(Views::EmptyView), BuildEmptyView);
  catalog.AddTemplate(Path(Views::LobbyView), BuildLobbyView);
  catalog.AddTemplate(Path(Views::LobbyFishFeatureUnlockView), BuildFeatureUnlockView);
  catalog.AddTemplate(Path(Dialogs::LoadingDialog), BuildLoadingDialog);
  catalog.AddTemplate(Path(Dialogs::WorldMapDialog), BuildWorldMapDialog);
  catalog.AddTemplate(Path(Dialogs::SomethingNewDialog), BuildSomethingNewDialog);
  catalog.AddTemplate(Path(Dialogs::NewCharacterDialog), BuildNewCharacterDialog);
  catalog.AddTemplate(Path(Dialogs::TutorialInfoDialog), BuildTutorialInfoDialog);
  catalog.AddTemplate(Path(Dialogs::InternetConnectionDialog), BuildInternetConnectionDialog);
  catalog.AddTemplate(Path(Dialogs::NotificationDialog), BuildNotificationDialog);

  for (const std::string_view chapter : kChapterLooks) {
    // The lambda copies the string view, not its characters, so the table's text must live as long
    // as the catalog can call the builder.
    catalog.AddTemplate(fmt::format("Lobby/Backgrounds/{}", chapter),
                        [chapter](Object& root) { BuildLobbyBackground(root, chapter); });
    catalog.AddTemplate(fmt::format("Lobby/Markers/{}", chapter),
                        [chapter](Object& root) { BuildChapterMarker(root, chapter); });
  }
  for (const std::string_view fish : kPlayableFish) {
    // Two templates for a fish differ in name and flag alone: the plain name passes true, the
    // "_hidden" one false.
    catalog.AddTemplate(fmt::format("Lobby/Badges/{}", fish),
                        [fish](Object& root) { BuildFishBadge(root, fish, true); });
    catalog.AddTemplate(fmt::format("Lobby/Badges/{}_hidden", fish),
                        [fish](Object& root) { BuildFishBadge(root, fish, false); });
  }
  RegisterTipCards(catalog);
}

}  // namespace game
