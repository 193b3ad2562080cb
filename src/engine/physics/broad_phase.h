#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Finds the boxes that overlap a given one. It is a grid that wraps around, so the world may have any size, and it
/// is refilled in every step, which is cheaper than keeping a tree when nearly everything moves. The items of one
/// cell lie side by side, so a query reads them in one sweep.
class BroadPhase {
 public:
  struct Item {
    Rect bounds;
    std::uint64_t kind;  // one bit
    std::uint32_t index;
  };

  void Clear();
  void Insert(const Item& item);
  /// Sorts what was inserted into its cells; call it once before the queries.
  void Build();
  /// Room for `count` items, each across up to two cells.
  void Reserve(std::size_t count) {
    items.reserve(count);
    entries.reserve(2 * count);
  }

  /// Calls `visit(index)` once for each item of one of `kinds` that overlaps `bounds`.
  template <class Visitor>
  void Query(const Rect& bounds, std::uint64_t kinds, Visitor visit) const {
    const int left = Coordinate(bounds.min.x), bottom = Coordinate(bounds.min.y);
    ForEachCell(bounds, [&](std::size_t cell) {
      for (std::uint32_t i = starts[cell], end = starts[cell + 1]; i < end; ++i) {
        const Entry& entry = entries[i];
        if ((kinds >> entry.kindBit & 1) == 0 || !entry.bounds.Overlaps(bounds)) continue;
        // Two boxes may share many cells; only the one with the corner of their overlap reports them. The corner's
        // coordinates are the larger of the two boxes' lower ones, and so are its cell's.
        if (CellAt(std::max(entry.left, left), std::max(entry.bottom, bottom)) == cell) visit(entry.index);
      }
    });
  }

 private:
  static constexpr int kSide = 64;
  static constexpr std::size_t kCells = std::size_t{kSide} * kSide;
  static constexpr float kCellSize = 4.5f;  // most of what looks for contacts covers only a few cells

  struct Entry {
    Rect bounds;
    int left, bottom;  // the coordinates of the cell of its lower left corner
    std::uint32_t index;
    std::uint32_t kindBit;
  };

  static int Coordinate(float value) {
    constexpr float kFar = 65536.f;  // keeps the number positive, so that the cast rounds down
    return static_cast<int>(std::min(2.f * kFar, std::max(0.f, value / kCellSize + kFar)));
  }
  static std::size_t CellAt(int x, int y) {
    return static_cast<std::size_t>(y % kSide) * kSide + static_cast<std::size_t>(x % kSide);
  }

  template <class Action>
  static void ForEachCell(const Rect& bounds, Action action) {
    const int left = Coordinate(bounds.min.x), right = std::min(Coordinate(bounds.max.x), left + kSide - 1);
    const int bottom = Coordinate(bounds.min.y), top = std::min(Coordinate(bounds.max.y), bottom + kSide - 1);
    for (int y = bottom; y <= top; ++y) {
      for (int x = left; x <= right; ++x) action(CellAt(x, y));
    }
  }

  std::vector<Item> items;
  // The entries of cell c are entries[starts[c]] up to entries[starts[c + 1]].
  std::array<std::uint32_t, kCells + 1> starts{};
  std::vector<Entry> entries;
};

inline void BroadPhase::Clear() { items.clear(); }

inline void BroadPhase::Insert(const Item& item) { items.push_back(item); }

inline void BroadPhase::Build() {
  starts.fill(0);
  std::uint32_t total = 0;
  for (const Item& item : items) {
    ForEachCell(item.bounds, [&](std::size_t cell) { ++starts[cell]; });
  }
  for (std::size_t cell = 0; cell < kCells; ++cell) starts[cell] = total += starts[cell];
  starts[kCells] = total;
  entries.resize(total);
  // Counting down from each cell's end leaves `starts` at each cell's beginning.
  for (const Item& item : items) {
    const Entry entry{item.bounds, Coordinate(item.bounds.min.x), Coordinate(item.bounds.min.y), item.index,
                      static_cast<std::uint32_t>(std::countr_zero(item.kind))};
    ForEachCell(item.bounds, [&](std::size_t cell) { entries[--starts[cell]] = entry; });
  }
}

}  // namespace engine
