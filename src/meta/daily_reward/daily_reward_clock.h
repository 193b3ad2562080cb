#pragma once

#include <cstdint>

#include "engine/core/calendar.h"

namespace game {

/// Whose midnight ends a day.
enum class DayCalculationType { Local, UTC };
/// Whether days begin at midnight, or every 24 hours from the first gift.
enum class NewDayType { Midnight, FromFirstTimeOpen };

/// Reads the calendar against the saved cycle of daily gifts. Moments are seconds since the epoch.
struct DailyRewardClock {
  DayCalculationType dayCalculationType = DayCalculationType::Local;
  NewDayType newDayType = NewDayType::Midnight;

  /// The start of today, or the present moment when days do not begin at midnight.
  std::int64_t Reading() const;
  /// The whole days from the start of the cycle to `reading`: 0 on its first day. Midnights are counted as calendar
  /// days, so that the short and the long day of a change to summer time count as one each.
  int DayIndex(std::int64_t reading) const;
  /// The seconds that the cycle has left; never negative.
  std::int64_t CycleRemaining() const;
  /// The seconds to the next day of the cycle that can open; never 0.
  std::int64_t UntilNextDay() const;

 private:
  /// The moment at which the cycle's days end.
  std::int64_t CycleEnd() const;
  /// The moment at which that date begins on the calendar in use.
  std::int64_t Midnight(const engine::DateTime& date) const;
};

}  // namespace game
