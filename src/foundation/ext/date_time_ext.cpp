/*
 * Works out remaining times, day changes and clock strings from Unix seconds. Each longer format
 * takes off its leading unit and hands the remainder to the next shorter one.
 */
#include "foundation/ext/date_time_ext.h"

#include <fmt/core.h>

#include <algorithm>

namespace game::DateTimeExt {
namespace {

using engine::Calendar;

// At a month's end the day runs past the month, as in January 32, and the conversion that takes
// the result has to carry it over.
engine::DateTime DayAfter(const engine::DateTime& time) { return {time.year, time.month, time.day + 1}; }

}  // namespace

std::int64_t TimeRemainUtc(std::int64_t save, std::int64_t duration) {
  return std::max<std::int64_t>(save + duration - Calendar::Now(), 0);
}

std::int64_t TimeLocalUntilMidnight() {
  // Read once, so that both uses below mean the same moment.
  const auto now = Calendar::Now();
  return Calendar::FromLocal(DayAfter(Calendar::ToLocal(now))) - now;
}

std::int64_t TimeUtcUntilMidnight() {
  const auto now = Calendar::Now();
  return Calendar::FromUtc(DayAfter(Calendar::ToUtc(now))) - now;
}

bool IsNewUtcDay(std::int64_t previous) {
  return Calendar::ToUtc(previous).Date() != Calendar::ToUtc(Calendar::Now()).Date();
}

std::string ToStringTime_M_S(std::int64_t t) {
  return fmt::format("{:02}:{:02}", t / kSecondsPerMinute, t % kSecondsPerMinute);
}

std::string ToStringTime_H_M_S(std::int64_t t) {
  return fmt::format("{:02}:{}", t / kSecondsPerHour, ToStringTime_M_S(t % kSecondsPerHour));
}

std::string ToStringTime_D_H_M_S(std::int64_t t) {
  // 90061 gives 1 day and leaves 3661, which gives 1 hour and leaves 61, written as 01:01.
  return fmt::format("{:02}D:{}", t / kSecondsPerDay, ToStringTime_H_M_S(t % kSecondsPerDay));
}

}  // namespace game::DateTimeExt
