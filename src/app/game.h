#pragma once

#include <functional>
#include <string>

#include "engine/app.h"
#include "platform/options.h"
#include "platform/services.h"

namespace game {

/// One run of the game: the services, the engine and the catalogue. The window, playtest and the tests each make one
/// and feed it frames. Its end is a last loss of focus, which is what saves the player's progress.
class Game {
 public:
  /// Throws std::runtime_error with a message for the player when the settings or the data folder are unusable.
  Game(const platform::Options& options, const engine::AppOptions& appOptions);
  ~Game();

  /// Loads the first scene.
  void Start();
  void Frame(float realSeconds, const std::function<void()>& draw = {});
  /// The services' part of a frame, and the toast that tells the player when progress stops being saved.
  void Update(float realSeconds);

  engine::App& Engine() { return app; }
  platform::Services& Services() { return services; }

 private:
  platform::Services services;  // first, so that it outlives every object
  engine::App app;
  bool saveTroubleToTell = false;
  std::string sceneShown;  // and for how long, in real seconds
  float sceneSeconds = 0;
};

}  // namespace game
