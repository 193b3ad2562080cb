#pragma once

#include <string>

namespace game {

/// The player's profile; a part of the UserSaveData.
struct UserInfo {
  UserInfo();

  std::string userName;
  int idxLanguage = 0;  // see LanguageConfig
  int idAvatar = 0;
  int idFrame = 0;
  int fishEaten = 0;     // stored, but never counted
  int stageCleared = 0;  // likewise
  int goldCollected = 0;
  int starfishCollected = 0;  // the league score

  void Fields(auto& field) {
    field("userName", userName);
    field("idxLanguage", idxLanguage);
    field("idAvatar", idAvatar);
    field("idFrame", idFrame);
    field("fishEaten", fishEaten);
    field("stageCleared", stageCleared);
    field("goldCollected", goldCollected);
    field("starfishCollected", starfishCollected);
  }
};

}  // namespace game
