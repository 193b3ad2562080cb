#pragma once

// What a level's names stand for: its map, its lobby background and its tip card. Names are compared exactly, and the
// first entry holds.

#include <string>
#include <string_view>
#include <vector>

#include "data/config/record_fields.h"
#include "engine/assets/asset_reference.h"
#include "foundation/singleton_scriptable_object.h"

namespace game {

struct MapConfigData {
  std::string nameMap;
  engine::AssetReference mapConfigAR;

  void Fields(auto& field) {
    field("nameMap", nameMap);
    field("mapConfigAR", mapConfigAR);
  }
};

struct MapConfig : SingletonScriptableObject<MapConfig> {
  std::vector<MapConfigData> map;

  MapConfigData* GetMap(std::string_view nameMap) { return FindRecord(map, &MapConfigData::nameMap, nameMap); }

  void Fields(auto& field) { field("map", map); }
};

struct LobbyConfigData {
  std::string lobbyName;
  engine::AssetReference lobbyBGAR;
  engine::AssetReference lobbyMapNodeAR;  // the chapter's marker on the level road

  void Fields(auto& field) {
    field("lobbyName", lobbyName);
    field("lobbyBGAR", lobbyBGAR);
    field("lobbyMapNodeAR", lobbyMapNodeAR);
  }
};

struct LobbyConfig : SingletonScriptableObject<LobbyConfig> {
  std::vector<LobbyConfigData> lobby;

  LobbyConfigData* GetLobbyConfig(std::string_view lobbyName) {
    return FindRecord(lobby, &LobbyConfigData::lobbyName, lobbyName);
  }

  void Fields(auto& field) { field("lobby", lobby); }
};

struct TutorialInfogConfigData {
  std::string nameTut;
  engine::Template infoObj;

  void Fields(auto& field) {
    field("nameTut", nameTut);
    field("infoObj", infoObj);
  }
};

struct TutorialInfoConfig : SingletonScriptableObject<TutorialInfoConfig> {
  std::vector<TutorialInfogConfigData> tutInfo;

  /// Empty for an unknown name.
  engine::Template GetInfoObj(std::string_view nameInfo) const;
  /// Editing: names every entry after its card.
  void GetName();

  void Fields(auto& field) { field("tutInfo", tutInfo); }
};

}  // namespace game
