/*
 * Tells the time and converts between moments and calendar fields, in UTC or the local zone. The
 * time comes from the system clock until Set ties it to the engine's real clock. Split and Join
 * hold the shared conversion and take the C library function that decides the zone. SetZone works
 * through the TZ variable, so it affects local conversions in the whole process.
 */
#include "engine/core/calendar.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/core/static.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// Holds the process in another zone while it lives.
class ZoneOverride {
 public:
  explicit ZoneOverride(const std::string& zone) {
    // Copied, because setenv may invalidate the pointer that getenv returned.
    if (const char* current = std::getenv("TZ")) previous = current;
    setenv("TZ", zone.c_str(), 1);
    tzset();
  }
  ~ZoneOverride() {
    previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> previous;
};

Static<std::optional<double>> momentAtStart;
Static<std::optional<ZoneOverride>> zoneOverride;

DateTime Split(std::int64_t moment, std::tm* (*convert)(const std::time_t*, std::tm*)) {
  const std::time_t time = moment;
  std::tm parts{};
  // A moment that cannot be converted gives the default DateTime, the start of 1970.
  if (!convert(&time, &parts)) return {};
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::int64_t Join(const DateTime& time, std::time_t (*convert)(std::tm*)) {
  std::tm parts{};
  parts.tm_year = time.year - 1900;
  parts.tm_mon = time.month - 1;
  parts.tm_mday = time.day;
  parts.tm_hour = time.hour;
  parts.tm_min = time.minute;
  parts.tm_sec = time.second;
  // Lets mktime work out whether summer time applies on that date.
  parts.tm_isdst = -1;
  return convert(&parts);
}

}  // namespace

double Calendar::NowPrecise() {
  if (*momentAtStart) return **momentAtStart + Time::Now(Clock::Real);
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Floor rather than a plain cast, which would round moments before 1970 up: -0.5 becomes -1, not
// 0.
std::int64_t Calendar::Now() { return static_cast<std::int64_t>(std::floor(NowPrecise())); }
DateTime Calendar::ToUtc(std::int64_t moment) { return Split(moment, gmtime_r); }
DateTime Calendar::ToLocal(std::int64_t moment) { return Split(moment, localtime_r); }
std::int64_t Calendar::FromUtc(const DateTime& time) { return Join(time, timegm); }
std::int64_t Calendar::FromLocal(const DateTime& time) { return Join(time, std::mktime); }
// Stores the moment at which the real clock read 0. Set(1000) at real time 5 stores 995, so at
// real time 7 it is 1002.
void Calendar::Set(double moment) { momentAtStart = moment - Time::Now(Clock::Real); }
// Emplacing destroys the earlier override first, which restores the system's zone, so the new one
// saves that and not its predecessor's.
void Calendar::SetZone(const std::string& zone) { (*zoneOverride).emplace(zone); }

}  // namespace engine
