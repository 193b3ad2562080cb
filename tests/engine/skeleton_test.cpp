/*
 * Checks bone poses, clip events and reported mistakes on a three-bone arm that is built from
 * inline JSON. The fixture puts a skeleton on an object and collects the event names it raises, so
 * that each test can compare them in order. Tests drive it either by hand with Advance or through
 * whole frames with RunSeconds, and then measure where the hand bone ends up. Track 0 already
 * loops Idle before a test plays anything.
 */
#include "engine/anim/skeleton.h"

#include "engine/anim/bone_follower.h"
#include "engine/assets/json.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// At rest the hand is at (2, 0). Offsets in the clips are scaled by the length of 2, so Idle's y
// of 0.5 lifts the root by 1 and the hand to (2, 1).
constexpr const char* kRig = R"({"length": 2, "shapes": {"mouth": {"at": [1, 0], "size": [0.5, 0.5]}},
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "at": [1, 0]},
            {"name": "hand", "parent": "arm", "at": [1, 0]}]})";
// The rig has no wing bone, yet it must still load with a clip that moves one. Lift turns the arm
// by 90 degrees and doubles its length, which puts the hand at (1, 2).
constexpr const char* kClips = R"({
  "Idle": {"duration": 1, "events": {"Start": 0, "Move": 0.5}, "bones": {"root": {"y": 0.5}, "wing": {"x": 9}}},
  "Lift": {"duration": 1, "fullWeight": 0.2, "events": {"Up": 0.9},
           "bones": {"arm": {"angle": [[0, 0], [0.5, 90]], "scaleX": 2}}}})";

std::shared_ptr<const Rig> MakeRig(const char* clips = kClips) {
  return std::make_shared<Rig>("test", Json::Parse(kRig, "rig"), Json::Parse(clips, "clips"));
}

struct Skeletons : EngineTest {
  Skeletons() {
    skeleton.OnEvent.Add(object, [this](const AnimationEvent& event) { heard.emplace_back(event.name); });
  }
  void ExpectHandAt(Vec2 expected) const {
    const Vec2 hand = skeleton.BoneMatrix(skeleton.GetRig().BoneIndex("hand")).origin;
    EXPECT_LT(Distance(hand, expected), 1e-4f) << "the hand is at " << hand.x << ", " << hand.y;
  }

  Object& object = Object::Create("A");
  Skeleton& skeleton = object.Add<Skeleton>(MakeRig());
  std::vector<std::string> heard;
};

// Twice the speed makes 2.2 seconds of the clip: Start at 0, 1 and 2, Move at 0.5 and 1.5.
TEST_F(Skeletons, ALoopRaisesEachEventOncePerPassAndNeverCompletes) {
  skeleton.GetTrack(0).onComplete = {object, [this] { heard.emplace_back("end"); }};
  skeleton.GetTrack(0).speed = 2;
  RunSeconds(1.1f);
  EXPECT_THAT(heard, testing::ElementsAre("Start", "Move", "Start", "Move", "Start"));
}

TEST_F(Skeletons, AClipCompletesOnceAndKeepsItsLastPose) {
  skeleton.Play(0, "Lift", false).onComplete = {object, [this] { heard.emplace_back("end"); }};
  skeleton.Advance(5);
  skeleton.Advance(5);
  EXPECT_THAT(heard, testing::ElementsAre("Up", "end"));
  ExpectHandAt({1, 2});
}

// A weight of 0.1 is half of Lift's full weight of 0.2, so the arm gets half the angle, 45
// degrees, and half the extra scale, 1.5.
TEST_F(Skeletons, AHigherTrackIsLaidOverTheLowerByItsWeightAndThenLetsGo) {
  skeleton.Play(1, "Lift", false).weight = 0.1f;
  skeleton.Advance(0.6f);
  ExpectHandAt(Vec2(1, 1) + DirectionOf(45) * 1.5f);
  skeleton.GetTrack(1).weight = 0.2f;
  ExpectHandAt({1, 3});
  RunSeconds(1);
  EXPECT_EQ(skeleton.GetTrack(1).clip, nullptr);
  ExpectHandAt({2, 1});
}

TEST_F(Skeletons, ANewClipFadesInFromThePoseThatShowed) {
  skeleton.Play(0, "Lift", false);
  skeleton.Advance(1);
  skeleton.Play(0, "Idle", true);
  // Asking again for the clip that is already playing must not cut the fade short.
  skeleton.Play(0, "Idle", true);
  ExpectHandAt({1, 2});
  skeleton.Advance(0.2f);
  ExpectHandAt({2, 1});
}

TEST_F(Skeletons, AListenerMayReplaceTheClipWhichThenDoesNotComplete) {
  skeleton.Play(0, "Lift", false).onComplete = {object, [this] { heard.emplace_back("end"); }};
  skeleton.OnEvent.Set(object, [this] { skeleton.Play(0, "Lift", false); });
  // The event at 0.9 restarts the clip, and what is left of the 2 seconds is not spent on the new
  // one: its time is exactly 0.25 after the next step.
  skeleton.Advance(2);
  skeleton.Advance(0.25f);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(skeleton.GetTrack(0).time, 0.25f);
}

TEST_F(Skeletons, AFollowerTakesTheBonesPlaceAndScale) {
  Object& pearl = Object::Create("Pearl");
  pearl.Add<BoneFollower>(skeleton, "hand");
  object.SetPosition(Vec2(10, 0));
  skeleton.Play(0, "Lift", false);
  RunSeconds(1);
  EXPECT_LT(Distance(pearl.Position2D(), {11, 2}), 1e-4f);
  EXPECT_NEAR(pearl.LocalScale().x, 2, 1e-4f);
}

TEST_F(Skeletons, MistakesAreReported) {
  EXPECT_THROW(MakeRig(R"({"A": {"duration": 0}})"), JsonError);
  EXPECT_THROW(MakeRig(R"({"A": {"duration": 1, "bones": {"arm": {"spin": 1}}}})"), JsonError);
  EXPECT_THROW(skeleton.GetRig().GetShape("tail"), std::runtime_error);
  // An unknown clip does not throw: the track is left without a clip and one fault is logged.
  EXPECT_EQ(skeleton.Play(0, "Dance", true).clip, nullptr);
  EXPECT_THAT(Log::TakeFaults(), testing::SizeIs(1));
}

}  // namespace
}  // namespace engine
