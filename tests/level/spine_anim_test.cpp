/*
 * Plays clips on a real fish rig and checks which clip counts as current, when the end callback
 * fires and at what speed a clip runs. The fixture attaches one SpineAnim and keeps one count of
 * reported ends, which tests compare with CurAnimType before and after letting time run.
 */
#include "level/anim/spine_anim.h"

#include "support/engine_test.h"

namespace game {
namespace {

/// The playable fish's rig, which has Idle, Eat and Suck but no Flip.
class SpineAnimTest : public EngineTest {
 protected:
  SpineAnim& anim = SpineAnim::Attach(Object::Create("Fish"), "pip");
  int suckEnds = 0;
  Callback<> CountSuckEnd() {
    return {anim, [this] { ++suckEnds; }};
  }
};

TEST_F(SpineAnimTest, ItKnowsTheRigsUsualClips) {
  EXPECT_EQ(anim.defineSpine.size(), 3u);
  anim.PlayAnim(SpineAnimType::flip);
  EXPECT_EQ(anim.CurAnimType(), SpineAnimType::none);
}

TEST_F(SpineAnimTest, AnUnknownKindLeavesTheRunningClipAndItsEndAlone) {
  anim.PlayAnim(SpineAnimType::suck, 0, false, 1.f, CountSuckEnd());
  // The refused clip carries the counter too, so if it reported an end of its own, or cut the suck
  // short, the count would already differ from 0 here.
  anim.PlayAnim(SpineAnimType::flip, 0, false, 1.f, CountSuckEnd());
  EXPECT_EQ(anim.CurAnimType(), SpineAnimType::suck);
  EXPECT_EQ(suckEnds, 0);
  RunSeconds(3);
  EXPECT_EQ(suckEnds, 1);
  EXPECT_EQ(anim.CurAnimType(), SpineAnimType::none);
}

TEST_F(SpineAnimTest, ANewClipEndsTheOneBeforeAtOnceAndOnlyOnce) {
  anim.PlayAnim(SpineAnimType::suck, 0, false, 1.f, CountSuckEnd());
  anim.PlayAnim(SpineAnimType::eat);
  EXPECT_EQ(suckEnds, 1);
  EXPECT_TRUE(anim.IsEatenAnim());
  // Three seconds are enough for a suck to end by itself, as the test above relies on, so a late
  // second report would show up.
  RunSeconds(3);
  EXPECT_EQ(suckEnds, 1);
}

TEST_F(SpineAnimTest, ALoopNeverReportsItsEnd) {
  anim.PlayAnim(SpineAnimType::idle, 0, true, 1.f, CountSuckEnd());
  RunSeconds(5);
  EXPECT_EQ(suckEnds, 0);
  EXPECT_EQ(anim.CurAnimType(), SpineAnimType::idle);
}

TEST_F(SpineAnimTest, ItAlwaysStartsAtTheClipsOwnSpeed) {
  anim.SetTimeScale(2.f);  // no clip runs: nothing changes
  EXPECT_EQ(anim.TimeScale(), 1.f);
  anim.PlayAnim(SpineAnimType::idle, 0, true, 3.f);
  EXPECT_EQ(anim.TimeScale(), 1.f);
  anim.SetTimeScale(2.f);
  EXPECT_EQ(anim.TimeScale(), 2.f);
  EXPECT_EQ(anim.anim->GetTrack(0).speed, 2.f);
}

}  // namespace
}  // namespace game
