#pragma once

#include <vector>

#include "data/config/record_fields.h"
#include "foundation/singleton_mono.h"
#include "population/boosters/booster_define.h"

namespace game {

struct BoosterData {
  BoosterDefine define{};
  engine::Template sample;

  void Fields(auto& field) {
    field("define", define);
    field("sample", sample);
  }
};

/// The pickup of each kind of booster (assets/config/pickups.json). It comes into being on first use.
class BoosterDatabase : public SingletonMono<BoosterDatabase> {
 public:
  BoosterDatabase();

  std::vector<BoosterData> boosterData;

  /// Empty for a kind without an entry.
  engine::Template GetBooster(BoosterDefine define) const;
};

}  // namespace game
