#include "app/game.h"

#include <filesystem>

#include "app/catalog.h"
#include "engine/assets/assets.h"
#include "engine/assets/json.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "foundation/view/dialog_manager.h"
#include "meta/toast/status_toast_data.h"
#include "platform/save/key_value_file.h"

namespace game {
namespace {

/// A packaged document that does not parse stops the game before it starts, with one message that names it, rather
/// than failing again wherever it is used.
void CheckPackagedDocuments() {
  namespace fs = std::filesystem;
  const fs::path& folder = engine::Assets::Folder();
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".json") engine::Json::Load(fs::relative(entry.path(), folder).generic_string());
  }
}

}  // namespace

Game::Game(const platform::Options& options, const engine::AppOptions& appOptions)
    : services(options), app(appOptions) {
  CheckPackagedDocuments();
  FillCatalog(engine::Catalog::Current());
}

Game::~Game() { app.SetFocus(false); }

void Game::Start() { engine::Scene::Load(kFirstScene); }

void Game::Frame(float realSeconds, const std::function<void()>& draw) {
  Update(realSeconds);
  app.Frame(realSeconds, draw);
}

void Game::Update(float realSeconds) {
  services.Update(realSeconds);
  saveTroubleToTell |= platform::KeyValueFile::TakeNewTrouble();
  sceneSeconds = sceneShown == engine::Scene::Name() ? sceneSeconds + realSeconds : 0;
  sceneShown = engine::Scene::Name();
  // A scene that is about to go, the splash screen above all, would take the toast along unread.
  if (saveTroubleToTell && sceneShown != kFirstScene && sceneSeconds > 0.5f) {
    saveTroubleToTell = false;
    const StatusToastData toast{.status = false, .content = StatusToastDefine::SaveFailed};
    DialogManager::Ins()->Show(UIViewId::Dialogs::StatusToastDialog, {toast});
  }
}

}  // namespace game
