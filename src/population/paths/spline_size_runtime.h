#pragma once

#include <vector>

#include "engine/nav/spline.h"
#include "foundation/prelude.h"

namespace game {

struct FishConfig;

/// A path of the map along which enemy fish and schools swim. For each wave it lists the fish that may be sent along
/// it, and it offers one of them at a time to the spawn slots. Part of the map.
class SplineSizeRuntime : public Component {
 public:
  /// One weighted fish of a path and wave.
  struct SplineData {
    FishConfig* fishConfig = nullptr;
    float weight = 1.f;
    /// Seconds that the slot waits after sending this fish. Above 0, the fish also ends at the far end of the path.
    float delaySpawn = 0.f;
  };

  bool flySpline = false;  // for flying fish
  float size = 0.f;        // its width
  Ref<engine::Spline> spline;
  std::vector<SplineData> configWave1;
  std::vector<SplineData> configWave2;
  std::vector<SplineData> configWave3;
  double lastTimeSpawn = 0;       // game time of the last draw; 0 when that gave nothing
  FishConfig* curFish = nullptr;  // set by the slots
  const SplineData* curSplineData = nullptr;

  std::vector<FishConfig*> FishWave1() const { return FishWave(0); }
  std::vector<FishConfig*> FishWave2() const { return FishWave(1); }
  std::vector<FishConfig*> FishWave3() const { return FishWave(2); }
  /// Empty for a wave other than 0 to 2.
  std::vector<FishConfig*> FishWave(int wave) const;

  /// Draws the current entry from those of wave 0, 1 or 2 and gives its fish, or null.
  FishConfig* GetWeightFishConfig(int wave);
  /// The `delaySpawn` of the current entry; 0 without one.
  float CurDelaySpawn() const { return curSplineData ? curSplineData->delaySpawn : 0.f; }

  Vec2 posStart() const { return spline->FirstPoint(); }
  Vec2 posEnd() const { return spline->LastPoint(); }

 private:
  std::span<const SplineData> Entries(int wave) const;
};

}  // namespace game
