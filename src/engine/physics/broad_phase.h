#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Finds the boxes that overlap a given one. It is a grid that wraps around, so the world may have any size, and it
/// is refilled in every step, which is cheaper than keeping a tree when nearly everything moves.
class BroadPhase {
 public:
  struct Item {
    Rect bounds;
    std::uint64_t kind;  // one bit
    std::uint32_t index;
  };

  void Clear();
  void Insert(const Item& item);
  /// Room for `count` pairs of an item and a cell that it covers.
  void Reserve(std::size_t count) { entries.reserve(count); }

  /// Calls `visit(index)` once for each item of one of `kinds` that overlaps `bounds`.
  template <class Visitor>
  void Query(const Rect& bounds, std::uint64_t kinds, Visitor visit) const {
    ForEachCell(bounds, [&](std::size_t cell) {
      for (int i = heads[cell]; i >= 0; i = entries[static_cast<std::size_t>(i)].next) {
        const Item& item = entries[static_cast<std::size_t>(i)].item;
        if ((item.kind & kinds) == 0 || !item.bounds.Overlaps(bounds)) continue;
        // Two boxes may share many cells; only the one with the corner of their overlap reports them.
        const Vec2 corner = glm::max(item.bounds.min, bounds.min);
        if (CellAt(Coordinate(corner.x), Coordinate(corner.y)) == cell) visit(item.index);
      }
    });
  }

 private:
  static constexpr int kSide = 64;
  static constexpr float kCellSize = 3.f;

  struct Entry {
    Item item;
    int next;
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

  std::array<int, std::size_t{kSide} * kSide> heads{};
  std::vector<Entry> entries;
};

inline void BroadPhase::Clear() {
  heads.fill(-1);
  entries.clear();
}

inline void BroadPhase::Insert(const Item& item) {
  ForEachCell(item.bounds, [&](std::size_t cell) {
    entries.push_back({item, heads[cell]});
    heads[cell] = static_cast<int>(entries.size()) - 1;
  });
}

}  // namespace engine
