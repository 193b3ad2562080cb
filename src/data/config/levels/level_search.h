#pragma once

// The searches that the packaged and the remote level list share. A record is anything with a `level`.

#include <algorithm>
#include <utility>
#include <vector>

namespace game {

/// The record number for a player's level: after the last, the list starts again.
constexpr int WrapLevel(int level, int maxLevel) {
  return level <= maxLevel || maxLevel < 1 ? level : (level - 1) % maxLevel + 1;
}

/// 0 for an empty list.
template <class Record>
int MaxLevelOf(const std::vector<Record>& records) {
  return records.empty() ? 0 : std::ranges::max_element(records, {}, &Record::level)->level;
}

/// The record of `curConfig`. When there is none, `curConfig` becomes the wrapped `curLevel`, else the next greater
/// number that exists, else the smallest. Null, with nothing changed, for an empty list.
template <class Records>
auto* FindCurrentLevel(Records& records, int curLevel, int& curConfig) {
  using Record = typename Records::value_type;
  auto found = std::ranges::find(records, curConfig, &Record::level);
  if (found == records.end()) {
    const int wanted = WrapLevel(curLevel, MaxLevelOf(records));
    found = std::ranges::min_element(
        records, {}, [wanted](const Record& record) { return std::pair(record.level < wanted, record.level); });
    if (found != records.end()) curConfig = found->level;
  }
  return found == records.end() ? nullptr : &*found;
}

}  // namespace game
