#pragma once

#include <cstdint>

namespace game {

/// How long and how often the game was played; a part of the UserSaveData. Times are seconds.
struct UserPlayTime {
  UserPlayTime();

  std::int64_t loginTime;          // when the running period began
  std::int64_t totalPlayTime = 0;  // of the finished periods
  int loginAmount = 0;

  /// The running period included.
  std::int64_t TotalPlayTime() const;
  /// Books the running period and begins the next.
  void Save();
  /// Begins a period without booking the time before.
  void BeginPeriod();

  void Fields(auto& field) {
    field("loginTime", loginTime);
    field("totalPlayTime", totalPlayTime);
    field("loginAmount", loginAmount);
  }
};

}  // namespace game
