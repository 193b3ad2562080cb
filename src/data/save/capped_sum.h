#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// A saved counter stops at the end of its range rather than wrap round.
constexpr int CappedSum(int counter, int change) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{counter} + change, Limits::min(), Limits::max()));
}

}  // namespace game
