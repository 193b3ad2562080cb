/*
 * Reads the pickup table when the database is constructed, then answers each lookup by kind from
 * that list.
 */
#include "data/config/boosters/booster_database.h"

#include "engine/assets/json.h"

namespace game {

BoosterDatabase::BoosterDatabase() { Json::Load("config/pickups.json")["boosterData"].ReadInto(boosterData); }

Template BoosterDatabase::GetBooster(BoosterDefine define) const {
  return RecordOrDefault(boosterData, &BoosterData::define, define).sample;
}

}  // namespace game
