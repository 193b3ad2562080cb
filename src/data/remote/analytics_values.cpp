/*
 * Turns player state and numbers into an event's ordered texts, reading the save at the moment of
 * the call.
 */
#include "data/remote/analytics_values.h"

#include <fmt/core.h>

#include "data/save/user_save_data.h"

namespace game {

AnalyticsValues AnalyticsValues::Player() { return Player(Level()); }
AnalyticsValues AnalyticsValues::Player(int level) { return {PlayTime(), level, Gold()}; }

std::int64_t AnalyticsValues::PlayTime() { return UserSaveData::Ins()->playTime.TotalPlayTime(); }
int AnalyticsValues::Level() { return UserSaveData::Ins()->curLevel; }
int AnalyticsValues::Gold() { return UserSaveData::Ins()->currency.GetValueCurrency(CurrencyDefine::GOLD); }

// Joins the parts in order: {tab, Player()} gives four texts.
AnalyticsValues::AnalyticsValues(std::initializer_list<AnalyticsValues> parts) {
  for (const AnalyticsValues& part : parts) texts.insert(texts.end(), part.texts.begin(), part.texts.end());
}

// fmt writes the shortest exact form, "0.5", where std::to_string would give "0.500000".
AnalyticsValues::AnalyticsValues(float number) : texts{fmt::format("{}", number)} {}
AnalyticsValues::AnalyticsValues(double number) : texts{fmt::format("{}", number)} {}

}  // namespace game
