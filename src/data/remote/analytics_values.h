#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The values of an analytics event, in the order of its parameters. Lists within a list are spliced in:
///
///     Database::Tracking(AnalyticsEventDefine::shop_open, {tab, AnalyticsValues::Player()});
class AnalyticsValues {
 public:
  /// The three that most events carry: total play time, current level and gold.
  static AnalyticsValues Player();
  /// The same with another level, for a level that has just been passed.
  static AnalyticsValues Player(int level);
  static std::int64_t PlayTime();
  static int Level();
  static int Gold();

  // NOLINTBEGIN(google-explicit-constructor)
  AnalyticsValues() = default;
  AnalyticsValues(std::initializer_list<AnalyticsValues> parts);
  AnalyticsValues(std::string text) : texts{std::move(text)} {}
  AnalyticsValues(std::string_view text) : texts{std::string(text)} {}
  AnalyticsValues(const char* text) : texts{text} {}
  AnalyticsValues(std::integral auto number) : texts{std::to_string(number)} {}
  AnalyticsValues(float number);
  AnalyticsValues(double number);
  // NOLINTEND(google-explicit-constructor)

  const std::vector<std::string>& Texts() const { return texts; }

 private:
  std::vector<std::string> texts;
};

}  // namespace game
