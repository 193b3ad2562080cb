#include "data/save/user_play_time.h"

#include <algorithm>

#include "foundation/ext/date_time_ext.h"

namespace game {

UserPlayTime::UserPlayTime() : loginTime(DateTimeExt::UnixTimeStampUtcNow()) {}

// A clock that is put back takes no play time away.
std::int64_t UserPlayTime::TotalPlayTime() const {
  return totalPlayTime + std::max<std::int64_t>(DateTimeExt::TimeRemainToUtcNow(loginTime), 0);
}

void UserPlayTime::Save() {
  totalPlayTime = TotalPlayTime();
  BeginPeriod();
}

void UserPlayTime::BeginPeriod() { loginTime = DateTimeExt::UnixTimeStampUtcNow(); }

}  // namespace game
