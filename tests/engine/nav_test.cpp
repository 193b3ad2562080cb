/*
 * Moves spline followers and schools of agents through simulated time and compares where they end
 * up with distances worked out from speed and seconds. The fixture's helpers build the objects; a
 * test of motion then sets what it varies, advances the engine and only afterwards looks at
 * positions or at the events it has recorded.
 */
#include "engine/core/random.h"
#include "engine/nav/flock_group.h"
#include "engine/nav/spline_follower.h"
#include "engine/physics/body.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class NavTest : public EngineTest {
 protected:
  static Spline& MakeSpline(const std::vector<Vec2>& points) {
    return Object::Create("Path").Add<Spline>().SetPoints(points);
  }
  /// On a straight path from (0, 0) to (10, 0), at 5 units a second.
  static SplineFollower& MakeFollower(SplineWrap wrap, bool withBody = false) {
    Object& object = Object::Create("Follower");
    // Added before the follower, so the body is already there when the follower joins the object.
    if (withBody) object.Add<Body>();
    auto& follower = object.Add<SplineFollower>();
    follower.spline = MakeSpline({{0.f, 0.f}, {10.f, 0.f}});
    follower.wrap = wrap;
    follower.speed = 5.f;
    return follower;
  }
  static FlockGroup& MakeSchool(int size, Vec2 destination) {
    Object& root = Object::Create("School");
    auto& group = root.Add<FlockGroup>();
    for (int i = 0; i < size; ++i) {
      Object& member = root.AddChild("Member");
      member.SetPosition(Random::InsideUnitCircle() * 2.f);
      member.Add<Body>();
      auto& agent = member.Add<NavAgent>();
      agent.speed = 3.f;
      agent.destination = destination;
      group.Agents.emplace_back(agent);
    }
    // The first member leads, so `size` must be at least 1.
    group.Leader = group.Agents.front();
    return group;
  }
  template <class T>
  static Vec2 PlaceOf(const T& component) {
    // Going through a `Ref` lets callers pass either a component or a `Ref` to one.
    return Ref<const Component>(component)->GetObject().Position2D();
  }
};

TEST_F(NavTest, PercentIsAShareOfTheLengthAndProjectionFindsItAgain) {
  // Uneven control points, on an object away from the origin.
  Spline& spline = MakeSpline({{0.f, 0.f}, {2.f, 1.f}, {10.f, 4.f}, {14.f, -3.f}});
  spline.GetObject().SetPosition(Vec2(5.f, 5.f));
  EXPECT_LT(Distance(spline.FirstPoint(), {5.f, 5.f}), 1e-3f);
  // Points are relative to the object: (14, -3) moved by (5, 5) is (19, 2).
  EXPECT_LT(Distance(spline.LastPoint(), {19.f, 2.f}), 1e-3f);
  for (float percent = 0.f; percent < 0.98f; percent += 0.07f) {
    const SplineSample sample = spline.Evaluate(percent);
    // One percent further must be a hundredth of the length away, however unevenly the control
    // points lie.
    EXPECT_NEAR(Distance(sample.position, spline.Evaluate(percent + 0.01f).position), spline.Length() / 100, 0.005f);
    EXPECT_NEAR(spline.Project(sample.Shifted({0.4f, 0.f})), percent, 0.005f);
  }
  EXPECT_THROW(MakeSpline({{1.f, 1.f}}), std::invalid_argument);
}

TEST_F(NavTest, EachWrapHandlesTheEndInItsOwnWay) {
  struct Case {
    SplineWrap wrap;
    float x;
  };
  // In 2.5 seconds at 5 units a second a follower covers 12.5 units of a 10 unit path: it stops at
  // 10, starts over to 2.5, or turns back to 7.5.
  for (const auto [wrap, x] : {Case{SplineWrap::Stop, 10.f}, {SplineWrap::Loop, 2.5f}, {SplineWrap::PingPong, 7.5f}}) {
    for (const bool withBody : {false, true}) {
      SplineFollower& follower = MakeFollower(wrap, withBody);
      follower.offset = {0.5f, 0.f};
      int ends = 0;
      follower.onEndReached.Add(follower, [&ends] { ++ends; });
      RunSeconds(2.5f);
      // The sideways offset stays at y = -0.5 even on the way back, so it does not change sides
      // with the direction of travel.
      EXPECT_LT(Distance(PlaceOf(follower), {x, -0.5f}), 0.3f);
      EXPECT_EQ(ends, 1);
      // The callback holds a reference to `ends`, so the follower is switched off before that
      // variable goes out of scope.
      follower.GetObject().SetActive(false);
    }
  }
}

TEST_F(NavTest, TriggersFireInTheOrderTheyAreMetEvenWithinOneFrame) {
  SplineFollower& follower = MakeFollower(SplineWrap::PingPong);
  std::vector<std::string> heard;
  // Added out of order on purpose, so the order heard cannot come from the order of adding.
  for (const auto& [percent, name] : {std::pair{1.f, "last"}, {0.3f, "near"}, {0.6f, "far"}}) {
    follower.spline->AddTrigger(percent, {follower, [&heard, name] { heard.emplace_back(name); }});
  }
  follower.onBeginningReached.Add(follower, [&heard] { heard.emplace_back("beginning"); });
  follower.speed = 1000.f;
  RunFrames(2);
  // The trigger at 1 sits on the turning point and is heard once, the other two once each way.
  EXPECT_THAT(heard, ElementsAre("near", "far", "last", "far", "near", "beginning"));
}

TEST_F(NavTest, ASchoolSwimsCloseTogetherOneWayWithoutOverlapping) {
  for (const float cohesion : {0.1f, 0.5f}) {
    FlockGroup& school = MakeSchool(9, {100.f, 10.f});
    school.Cohesion = cohesion;
    RunSeconds(8.f);
    for (const auto& agent : school.Agents) {
      EXPECT_GT(Dot(Normalized(agent->Velocity()), {1.f, 0.f}), 0.9f);
      // 8 seconds at 3 units a second make 24 units, far short of the destination, so the school
      // is still under way.
      EXPECT_NEAR(PlaceOf(agent).x, 23.f, 3.5f);
      for (const auto& other : school.Agents) {
        EXPECT_LT(Distance(PlaceOf(agent), PlaceOf(other)), 3.5f);
        // The pairs include each agent with itself, at distance 0, which must not count as
        // overlapping.
        EXPECT_TRUE(agent == other || Distance(PlaceOf(agent), PlaceOf(other)) > 0.3f);
      }
    }
  }
}

TEST_F(NavTest, TheLeaderArrivesAndAStoppedMemberStaysBehind) {
  FlockGroup& school = MakeSchool(6, {-12.f, 5.f});
  school.Agents.back()->isStopped = true;
  const Vec2 stoppedAt = PlaceOf(school.Agents.back());
  // The leader starts at most 2 units from the origin and the goal is 13 from it, so at full speed
  // 5 seconds are enough.
  RunSeconds(9.f);
  EXPECT_LT(Distance(PlaceOf(school.Leader), {-12.f, 5.f}), 0.4f);
  EXPECT_EQ(PlaceOf(school.Agents.back()), stoppedAt);
}

}  // namespace
}  // namespace engine
