/*
 * Checks the small helpers for times, names, numbers, positions and asset loading, mostly at the
 * values where their answer changes. The time tests take the calendar's current moment as noon UTC
 * and change the zone around it. The random ranges are sampled a hundred times so that their ends
 * turn up. The loading test runs a routine that notes the frame of each answer, which shows when a
 * load has to wait.
 */
#include <set>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundation/ext/addressable_ext.h"
#include "foundation/ext/date_time_ext.h"
#include "foundation/ext/number_ext.h"
#include "foundation/ext/string_ext.h"
#include "foundation/ext/vector_ext.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Calendar;
using testing::ElementsAre;
using ValueExtTest = EngineTest;

constexpr std::int64_t kHour = DateTimeExt::kSecondsPerHour;

TEST_F(ValueExtTest, TheLeadingFieldOfATimeIsNotCapped) {
  // 3725 seconds are 62 minutes and 5 seconds. Without an hours field the minutes go past 59.
  EXPECT_EQ(DateTimeExt::ToStringTime_M_S(3725), "62:05");
  EXPECT_EQ(DateTimeExt::ToStringTime_H_M_S(3725), "01:02:05");
  EXPECT_EQ(DateTimeExt::ToStringTime_H_M_S(100 * kHour), "100:00:00");
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
  EXPECT_EQ(DateTimeExt::ToStringTime_D_H_M_S(90061), "01D:01:01:01");
}

TEST_F(ValueExtTest, OnlyTheLocalMidnightDependsOnTheZone) {
  const std::int64_t noon = Calendar::Now();
  // In these zone strings a minus means east of UTC. Noon UTC is 21:00 in JST-9, with 3 hours
  // left, and 04:00 in PST8, with 20 left.
  for (const auto& [zone, hoursLeft] : {std::pair{"UTC0", 12}, {"JST-9", 3}, {"PST8", 20}}) {
    Calendar::SetZone(zone);
    EXPECT_EQ(DateTimeExt::TimeLocalUntilMidnight(), hoursLeft * kHour);
    EXPECT_EQ(DateTimeExt::TimeUtcUntilMidnight(), 12 * kHour);
    // The answer follows the UTC day in all three zones: UTC midnight still belongs to today, and
    // a second earlier does not, even though in JST-9 both fall on the same morning.
    EXPECT_FALSE(DateTimeExt::IsNewLocalDay(noon - 12 * kHour));
    EXPECT_TRUE(DateTimeExt::IsNewLocalDay(noon - 12 * kHour - 1));
  }
  // 100 of the 60 seconds have passed, so the rest stops at 0 instead of going negative.
  EXPECT_EQ(DateTimeExt::TimeRemainUtc(noon - 100, 60), 0);
  EXPECT_EQ(DateTimeExt::TimeRemainUtc(noon - 20, 60), 40);
}

TEST_F(ValueExtTest, NamesAreJudgedByLengthFirst) {
  using enum StringExt::UserNameReason;
  // The second name is 15 units long and fits, while the third has 16. The third also contains a
  // space, yet it is reported for its length. The nine accented letters take 18 bytes in UTF-8 but
  // still pass the length check.
  const std::pair<const char*, StringExt::UserNameReason> cases[] = {
      {"", NotInRange},
      {"Pip_2026_abcdef", Validate},
      {"sixteen letters!", NotInRange},
      {"Pip Fish", CharInvalid},
      {"ööööööööö", CharInvalid},
      {"Pip\n", CharInvalid},
      // An emoji is two units long: seven of them still fit, eight do not.
      {"🐟🐟🐟🐟🐟🐟🐟", CharInvalid},
      {"🐟🐟🐟🐟🐟🐟🐟🐟", NotInRange}};
  for (const auto& [name, reason] : cases) EXPECT_EQ(StringExt::IsNameValidate(name), reason) << name;
}

TEST_F(ValueExtTest, NumbersAreGroupedInThousands) {
  EXPECT_EQ(StringExt::ToStringEnUs(1234567), "1,234,567");
  EXPECT_EQ(StringExt::ToStringEnUs(-123456), "-123,456");
  // Rounds to a whole number before grouping, so the extra digit gets its comma.
  EXPECT_EQ(StringExt::ToStringEnUs(999.6f), "1,000");
}

TEST_F(ValueExtTest, RangesIncludeTheEndsThatTheySay) {
  std::set<int> inRange, mirrored;
  for (int i = 0; i < 100; ++i) {
    // The ends lose their fractions, giving 2 to 4 with both included.
    inRange.insert(NumberExt::GetRandomInRangeInt({2.9f, 4.9f}));
    mirrored.insert(NumberExt::GetRandomMirror(1));
  }
  EXPECT_THAT(inRange, ElementsAre(2, 3, 4));
  EXPECT_THAT(mirrored, ElementsAre(-1, 0, 1));
  // A range leaves out its lower end and includes its upper one: 5 belongs to the range from 0 to
  // 5, at index 0, and 0 belongs to none.
  EXPECT_EQ(NumberExt::FindIndexInRange(5, std::array{0, 5, 10}), 0);
  EXPECT_EQ(NumberExt::FindIndexInRange(0, std::array{0, 5, 10}), -1);
}

TEST_F(ValueExtTest, PointsLandInTheBoxAndBehindTheInterface) {
  Object& object = Object::Create("Object");
  object.SetPosition(Vec2(10, 20));
  // The offset puts the centre of the 2 by 4 box at (11, 20), so it spans 10 to 12 across and 18
  // to 22 up.
  auto& box = object.Add<Collider>().SetBox({2, 4}, {1, 0});
  for (int i = 0; i < 20; ++i) EXPECT_TRUE((Rect{{10, 18}, {12, 22}}.Contains(VectorExt::RandomPointInRectangle(box))));

  // The point counts from the middle of the screen: x 0 stays at the camera's 10, and y 960 ends 5
  // units above its 20.
  const Vec3 top = VectorExt::ScreenToWorld({0, 960, 0}, object.Add<engine::Camera>());
  EXPECT_LT(engine::Distance(top, {10, 25}), 1e-3f);
}

// Left out of the template on purpose, so that asking for it on the new copy fails.
struct Marker : Component {};

// Keeps a reference to the list across its waits, so the list must outlive the routine.
Routine LoadAndPlace(std::vector<std::string>& steps) {
  const auto note = [&steps](bool found) { steps.push_back(fmt::format("{} at {}", found, Time::Frame())); };
  const engine::AssetReference rock("Test/Rock");
  note(static_cast<bool>(co_await AddressableExt::LoadAsync({})));
  note(static_cast<bool>(co_await AddressableExt::LoadAsync(engine::AssetReference("Test/Missing"))));
  note(static_cast<bool>(co_await AddressableExt::LoadAsync(rock)));
  note(static_cast<bool>(co_await AddressableExt::LoadAsync(rock)));
  note(static_cast<bool>(co_await AddressableExt::InstantiateMonoAssetAsync<Marker>(rock, {1, 2, 0})));
}

TEST_F(ValueExtTest, ALoadTakesAFrameOnlyTheFirstTimeAndFailsQuietly) {
  Catalog::Current().AddTemplate("Test/Rock", [](Object&) {});
  std::vector<std::string> steps;
  engine::Routines::Start(Owner::Application(), LoadAndPlace(steps));
  RunFrames(5);
  // An empty reference answers at once. The missing asset and the first load of the rock take a
  // frame each, and the second load does not wait. The last false means that the copy has no
  // Marker.
  EXPECT_THAT(steps, ElementsAre("false at 0", "false at 1", "true at 2", "true at 2", "false at 2"));
  // The copy was made and placed all the same.
  EXPECT_EQ(Scene::FindByName("Rock")->Position(), Vec3(1, 2, 0));
}

}  // namespace
}  // namespace game
