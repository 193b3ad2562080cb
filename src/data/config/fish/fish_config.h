#pragma once

#include <string>

#include "data/config/record_fields.h"
#include "engine/assets/asset_reference.h"
#include "foundation/localize_object.h"

namespace game {

/// One fish or creature: its names, texts and models. Owned by the FishDatabase; every other record points at it.
struct FishConfig {
  std::string avatarSpr;  // sprite name
  std::string nameFish;   // the key in every lookup, in levels and in saves
  std::string nameAnalytic;
  engine::AssetReference modelAR;
  engine::Template ModelLoaded;
  engine::Template flockModel;       // empty for a fish that does not school
  engine::Template notifyShowModel;  // the level road's badge for a new playable fish, revealed
  engine::Template notifyHideModel;  // and covered
  bool isFly = false;
  LocalizeObject nameDisplay;
  LocalizeObject description;
  LocalizeObject behaviour;

  /// Loads the model on first use. Empty for a fish without one.
  engine::Template Model();
  /// An empty template lets the loaded model go; any other is ignored.
  void SetModel(const engine::Template& model);

  void Fields(auto& field) {
    field("avatarSpr", avatarSpr);
    field("nameFish", nameFish);
    field("nameAnalytic", nameAnalytic);
    field("modelAR", modelAR);
    field("flockModel", flockModel);
    field("notifyShowModel", notifyShowModel);
    field("notifyHideModel", notifyHideModel);
    field("isFly", isFly);
    field("nameDisplay", nameDisplay);
    field("description", description);
    field("behaviour", behaviour);
  }
};

/// A packaged file names a fish by its `nameFish`; an unknown name is an error.
void FromJson(const engine::Json& json, FishConfig*& fish);

}  // namespace game
