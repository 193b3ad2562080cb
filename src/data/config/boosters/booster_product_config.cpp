/*
 * Finds a catalogue entry by its kind; Contains is built on the same search.
 */
#include "data/config/boosters/booster_product_config.h"

namespace game {

const BoosterProductConfigData* BoosterProductConfig::GetBooster(BoosterDefine define) const {
  return FindRecord(boosterConfig, &BoosterProductConfigData::boostDefine, define);
}

}  // namespace game
