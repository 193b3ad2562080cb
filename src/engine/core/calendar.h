#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// A date and time of day in some zone. Months and days count from 1.
struct DateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;

  DateTime Date() const { return {year, month, day}; }
  auto operator<=>(const DateTime&) const = default;
};

/// The wall clock and its zone. It is the system's unless the application was given a starting moment; then it
/// advances with the frames. Moments are seconds since the Unix epoch.
class Calendar {
 public:
  static std::int64_t Now();
  static double NowPrecise();

  static DateTime ToUtc(std::int64_t moment);
  static DateTime ToLocal(std::int64_t moment);
  /// Fields out of range carry over, so `day + 1` is tomorrow.
  static std::int64_t FromUtc(const DateTime& time);
  static std::int64_t FromLocal(const DateTime& time);

  /// Leaves the system's clock and goes on from `moment`.
  static void Set(double moment);
  /// Replaces the system's zone for this run, by a POSIX rule such as "CET-1CEST,M3.5.0,M10.5.0/3".
  static void SetZone(const std::string& zone);
};

}  // namespace engine
