#pragma once

#include <cstdint>
#include <string>

#include "engine/core/calendar.h"

/// Moments are seconds since the Unix epoch, whatever the zone; durations are seconds.
namespace game::DateTimeExt {

inline constexpr std::int64_t kSecondsPerMinute = 60;
inline constexpr std::int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;

inline std::int64_t UnixTimeStampUtcNow() { return engine::Calendar::Now(); }
inline std::int64_t UnixTimeStampLocalNow() { return UnixTimeStampUtcNow(); }
inline engine::DateTime UnixTimeStampUtcToDateTime(std::int64_t t) { return engine::Calendar::ToUtc(t); }
inline engine::DateTime UnixTimeStampLocalToDateTime(std::int64_t t) { return engine::Calendar::ToLocal(t); }

/// What is left of a cooldown that began at `save`; never negative.
std::int64_t TimeRemainUtc(std::int64_t save, std::int64_t duration);
inline std::int64_t TimeRemainLocal(std::int64_t save, std::int64_t duration) { return TimeRemainUtc(save, duration); }
/// How long ago `pass` was.
inline std::int64_t TimeRemainToUtcNow(std::int64_t pass) { return UnixTimeStampUtcNow() - pass; }
std::int64_t TimeLocalUntilMidnight();
std::int64_t TimeUtcUntilMidnight();

bool IsNewUtcDay(std::int64_t previous);
/// Compares UTC dates too, so that changing the zone cannot renew a daily allowance.
inline bool IsNewLocalDay(std::int64_t previous) { return IsNewUtcDay(previous); }

/// "62:05", "01:02:05" and "01D:01:01:01". The leading field is not capped.
std::string ToStringTime_M_S(std::int64_t t);
std::string ToStringTime_H_M_S(std::int64_t t);
std::string ToStringTime_D_H_M_S(std::int64_t t);

}  // namespace game::DateTimeExt
