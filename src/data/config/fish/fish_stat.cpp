/*
 * Looks up authored stats by type and turns them into the numbers used in play. FishStatInGame
 * reads the loop number from the save once, at construction, and stores the raised values in maps,
 * so a later change of loop does not reach an existing object.
 */
#include "data/config/fish/fish_stat.h"

#include "data/config/record_fields.h"
#include "data/save/user_save_data.h"

namespace game {
namespace {

using engine::Vec2;
using NumberList = std::vector<float>;

/// A stat that was positive never sinks to zero or below.
float Raised(float value, float increase) { return value > 0 && value + increase <= 0 ? 1 : value + increase; }

// A missing stat gives a value-initialized T, which is 0 for a number.
template <class T>
T Lookup(const std::map<StatFishType, T>& stats, StatFishType type) {
  const auto found = stats.find(type);
  return found == stats.end() ? T{} : found->second;
}

}  // namespace

float ListFishStat::GetValueFl(StatFishType type) const {
  return RecordOrDefault(fishStatFl, &FishStat<float>::stat, type).value;
}

Vec2 ListFishStat::GetValueVt2(StatFishType type) const {
  return RecordOrDefault(fishStatVt2, &FishStat<Vec2>::stat, type).value;
}

// The pointer leads into this table's own list, so it is good only while that list stays
// unchanged.
const NumberList* ListFishStat::GetValueLstFl(StatFishType type) const {
  const auto* entry = FindRecord(fishStatLstFl, &FishStat<NumberList>::stat, type);
  return entry ? &entry->value : nullptr;
}

int ListFishStat::CountValueLstFl(StatFishType type) const {
  const NumberList* values = GetValueLstFl(type);
  return values ? static_cast<int>(values->size()) : 0;
}

FishStatInGame::FishStatInGame(const ListFishStat& authored) {
  const auto loop = static_cast<float>(UserSaveData::Ins()->LoopNumber());
  for (const auto& [stat, value, increase] : authored.fishStatVt2) {
    // With value 2 and increase -0.5, loop 3 gives 0.5; loop 4 would give 0, so Raised returns 1
    // instead. The first entry of a stat wins.
    dicVt2.try_emplace(stat, Raised(value.x, increase.x * loop), Raised(value.y, increase.y * loop));
  }
  for (const auto& [stat, value, increase] : authored.fishStatFl)
    dicFl.try_emplace(stat, Raised(value, increase * loop));
  // A list takes its increase once, whatever the pass.
  for (auto [stat, values, increase] : authored.fishStatLstFl) {
    // Makes the two lists equally long, with zeros for missing increases: values 3, 5, 8 with the
    // single increase 1 become 4, 5, 8. Both are copies, so the authored table is untouched.
    increase.resize(values.size());
    std::ranges::transform(values, increase, values.begin(), Raised);
    dicLstFl.try_emplace(stat, std::move(values));
  }
}

int FishStatInGame::MaxInScene() const { return static_cast<int>(Number(StatFishType::Max_In_Scene)); }

// Null when no score list was authored; otherwise the pointer lasts as long as this object's map
// entry.
const NumberList* FishStatInGame::ListScore() const {
  const auto found = dicLstFl.find(StatFishType::List_Score);
  return found == dicLstFl.end() ? nullptr : &found->second;
}

Vec2 FishStatInGame::Range(StatFishType type) const { return Lookup(dicVt2, type); }
float FishStatInGame::Number(StatFishType type) const { return Lookup(dicFl, type); }

}  // namespace game
