#include "app/game.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "app/catalog.h"
#include "data/config/boosters/booster_database.h"
#include "data/config/sound_config.h"
#include "data/database.h"
#include "engine/assets/assets.h"
#include "engine/assets/json.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "foundation/singleton_scriptable_object.h"
#include "foundation/view/dialog_manager.h"
#include "meta/toast/status_toast_data.h"
#include "platform/save/key_value_file.h"
#include "startup/profile/profile_config.h"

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

/// Reads a configuration resource as its first use will, into a copy that is thrown away.
template <class T>
void CheckConfigResource(std::string_view nameType) {
  const engine::Json document = LoadConfigResource(nameType);
  if (!document) throw std::runtime_error(fmt::format("{} is missing", ConfigResourcePath(nameType)));
  T probe;
  document.ReadInto(probe);
}

template <class T>
void CheckDocument(std::string_view path, std::string_view key = {}) {
  const engine::Json document = engine::Json::Load(path);
  T probe;
  (key.empty() ? document : document[key]).ReadInto(probe);
}

/// Likewise for a configuration document that is missing, or whose field has the wrong type: each start-up step would
/// otherwise report it again, or stumble on what it could not read.
void CheckConfiguration() {
  CheckConfigResource<GlobalConfig>("Global Config");
  CheckConfigResource<LevelConfig>("Level Config");
  CheckConfigResource<GroupLevelConfig>("Group Level Config");
  CheckConfigResource<SkillConfig>("Skill Config");
  CheckConfigResource<BoosterProductConfig>("Booster Config");
  CheckConfigResource<AchievementConfig>("Achievement Config");
  CheckConfigResource<UserProfileConfig>("User Profile Config");
  CheckConfigResource<LeaderboardConfig>("Leaderboard Config");
  CheckConfigResource<DailyRewardConfig>("Daily Reward Config");
  CheckConfigResource<AdsConfig>("AD Config");
  CheckConfigResource<RatingConfig>("Review Config");
  CheckConfigResource<LanguageConfig>("Language Config");
  CheckConfigResource<NotificationConfig>("Notification Config");
  CheckConfigResource<MapConfig>("Map Config");
  CheckConfigResource<LobbyConfig>("Lobby Config");
  CheckConfigResource<TutorialInfoConfig>("Tutorial Info Config");
  CheckConfigResource<ProfileConfig>("Profile Config");
  CheckDocument<FishBookConfig>("config/enemy_book.json");
  CheckDocument<FishBookConfig>("config/creature_book.json");
  CheckDocument<NameLeagueConfig>("config/league_names.json");
  CheckDocument<AnalyticsConfig>("config/analytics.json");
  CheckDocument<std::vector<BoosterData>>("config/pickups.json", "boosterData");
  CheckDocument<SoundConfig>("config/sound.json");
  engine::Json::Load("config/creature_layouts.json");
}

}  // namespace

Game::Game(const platform::Options& options, const engine::AppOptions& appOptions)
    : services(options), app(appOptions) {
  CheckPackagedDocuments();
  FillCatalog(engine::Catalog::Current());
  // After the catalog: the configuration names templates.
  CheckConfiguration();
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
