#include "app/game.h"

#include "app/catalog.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"

namespace game {

Game::Game(const platform::Options& options, const engine::AppOptions& appOptions)
    : services(options), app(appOptions) {
  FillCatalog(engine::Catalog::Current());
}

Game::~Game() { app.SetFocus(false); }

void Game::Start() { engine::Scene::Load(kFirstScene); }

void Game::Frame(float realSeconds, const std::function<void()>& draw) {
  services.Update(realSeconds);
  app.Frame(realSeconds, draw);
}

}  // namespace game
