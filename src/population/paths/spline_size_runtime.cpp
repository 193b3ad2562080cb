/*
 * Picks a path's next fish by weight from the list of the given wave and remembers the chosen
 * entry for CurDelaySpawn.
 */
#include "population/paths/spline_size_runtime.h"

#include "foundation/ext/list_ext.h"

namespace game {
namespace {

constexpr float kLowestDraw = 0.0001f;

}  // namespace

std::span<const SplineSizeRuntime::SplineData> SplineSizeRuntime::Entries(int wave) const {
  if (wave == 0) return configWave1;
  if (wave == 1) return configWave2;
  if (wave == 2) return configWave3;
  return {};
}

std::vector<FishConfig*> SplineSizeRuntime::FishWave(int wave) const {
  return ListExt::Map(Entries(wave), [](const SplineData& entry) { return entry.fishConfig; });
}

// With weights 1 and 3, a draw of 2.5 passes the first sum, 1, and stops at the second, 4.
// curSplineData points into the wave's vector, which must not be resized meanwhile.
FishConfig* SplineSizeRuntime::GetWeightFishConfig(int wave) {
  float total = 0.f;
  for (const SplineData& entry : Entries(wave)) total += entry.weight;
  const float draw = Random::Range(kLowestDraw, total);

  float sum = 0.f;
  for (const SplineData& entry : Entries(wave)) {
    sum += entry.weight;
    if (draw >= sum) continue;
    curSplineData = &entry;
    lastTimeSpawn = Time::Now();
    return entry.fishConfig;
  }
  curSplineData = nullptr;
  lastTimeSpawn = 0;
  return nullptr;
}

}  // namespace game
