/*
 * Checks the engine's core: object lifetimes and hook order, references, scenes, placement,
 * routines, events, block memory and the calendar. Tracer writes the hooks it receives into the
 * fixture's trace, and Actor runs a test's own functions from inside engine callbacks. The tests
 * move time on with RunFrames or RunSeconds, which matters because destroying an object or loading
 * a scene takes effect in a later frame and not within the call.
 */
#include <random>

#include "engine/core/calendar.h"
#include "engine/core/recycler.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Tracer : public Component {
 public:
  Tracer(Trace& trace, std::string prefix = "") : trace(trace), prefix(std::move(prefix)) {}

 private:
  void Note(const char* hook) { trace.push_back(prefix + hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  // Belongs to the test and is written to until the component is destroyed, so it has to outlive
  // the app.
  Trace& trace;
  std::string prefix;
};

/// Runs whatever it is given from each kind of callback.
class Actor : public Component {
 public:
  std::function<void()> onUpdate, onContact;

  // The action is taken by value because the coroutine keeps its parameters across waits, while a
  // reference could dangle. The extra frame after the action lets `resumed` show whether the
  // routine outlived it.
  Routine After(double seconds, Clock clock, std::function<void()> action) {
    co_await Seconds(seconds, clock);
    action();
    co_await NextFrame();
    ++resumed;
  }
  int resumed = 0;

 private:
  void OnUpdate() override {
    // Calling an empty std::function throws, and most tests set neither of the two.
    if (onUpdate) onUpdate();
  }
  void OnTriggerStay(Collider&) override {
    if (onContact) onContact();
  }
};

struct Core : EngineTest {
  // The members of Core go before those of its base, so without this the app would still run the
  // disable and destroy hooks after the trace is gone.
  ~Core() override { app.reset(); }
  Trace trace;
};

TEST_F(Core, AnObjectThatLeavesItsBranchWhileItIsCreatedIsStillEnabled) {
  struct Keeper : Component {
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
  };
  Ref<Keeper> keeper;
  // OnCreate runs while the branch is still being walked, and keeping the object takes it out of
  // that branch, where the later enable pass could miss it.
  Object::Create("Branch", {}, [&](Object& root) { keeper = root.AddChild("Manager").Add<Keeper>(); });
  EXPECT_TRUE(keeper->IsLive());
}

TEST_F(Core, HooksRunInOrder) {
  auto& object = Object::Create("A", {}, [this](Object& root) { root.Add<Tracer>(trace); });
  // 0.03 seconds are enough for one physics step and the later 0.001 are not, hence the single
  // "step". The destroyed object still gets its update and late update in its last frame.
  RunFrames(1, 0.03f);
  app->SetFocus(false);
  object.Destroy();
  RunFrames(1, 0.001f);
  EXPECT_THAT(trace, ElementsAre("create", "enable", "start", "step", "update", "late", "blur", "update", "late",
                                 "disable", "destroy"));
}

TEST_F(Core, ATreeIsCreatedWholeAndOnlyWhereItIsActive) {
  Ref<Object> hidden;
  Object::Create("A", {}, [&](Object& root) {
    root.Add<Tracer>(trace, "a ");
    root.AddChild("B").Add<Tracer>(trace, "b ");
    hidden = root.AddChild("C");
    hidden->Add<Tracer>(trace, "c ");
    hidden->SetActive(false);
    // Hooks wait until the setup function has returned. Then the whole tree is created before any
    // of it is enabled, so an enable hook can rely on its children being ready.
    EXPECT_TRUE(trace.empty());
  });
  EXPECT_THAT(trace, ElementsAre("a create", "b create", "a enable", "b enable"));
  trace.clear();
  hidden->SetActive(true);
  EXPECT_THAT(trace, ElementsAre("c create", "c enable"));
}

TEST_F(Core, RefsGoEmptyAndStayEmptyAcrossRuns) {
  const Ref<Object> object = Object::Create("A");
  object->Destroy();
  EXPECT_TRUE(object);
  RunFrames(1);
  // A new object in the freed slot must not bring the old reference back to life.
  Object::Create("Takes the slot");
  EXPECT_FALSE(object);
  EXPECT_THROW(object->Name(), std::logic_error);

  // A Static belongs to one run: the restart returns it to its initial 5, whatever was assigned.
  static Static<int> counter{5};
  counter = 6;
  const Ref<Object> kept = Object::Create("Kept");
  Restart();
  EXPECT_FALSE(kept);
  EXPECT_EQ(*counter, 5);
}

TEST_F(Core, KeptObjectsSurviveASceneChange) {
  Catalog::Current().AddScene("Next", [](Object& scene) { scene.AddChild("New").SetTag("Fresh"); });
  const Ref<Object> kept = Object::Create("Kept"), plain = Object::Create("Plain");
  kept->KeepAcrossScenes();
  Scene::Load("Next");
  RunFrames(1);
  EXPECT_TRUE(kept && !kept->Parent() && !plain);
  EXPECT_EQ(Scene::FindByTag("Fresh")->Name(), "New");
}

TEST_F(Core, MirroredAndScaledParentsPlaceTheirChildren) {
  auto& fish = Object::Create("Fish");
  auto& mouth = fish.AddChild("Mouth");
  mouth.SetLocalPosition({1.f, 0.5f});
  fish.SetPosition({10.f, 0.f});
  fish.SetLocalScale(2.f);
  fish.SetLocalAngles({0.f, 180.f, 0.f});
  // The local (1, 0.5) is doubled to (2, 1), turned to (-2, 1) by the half turn about y, and moved
  // by (10, 0) to (8, 1).
  EXPECT_LT(Distance(mouth.Position(), {8.f, 1.f}), 1e-4f);
  mouth.SetParent(nullptr);
  // Leaving the parent keeps place, scale and mirroring: one local unit to the right is still two
  // to the left in the world, 8 - 2 = 6.
  EXPECT_LT(Distance(mouth.ToWorld({1.f, 0.f}), {6.f, 1.f}), 1e-4f);
}

TEST_F(Core, ChildrenFollowTheirParentsWhateverWasReadOrMovedBefore) {
  // Positions only, so that where each stands is the sum of the local positions above it.
  std::vector<Object*> objects{&Object::Create("0")};
  // A fixed seed, so that a failing round comes back on the next run.
  std::mt19937 random(3);
  const auto pick = [&random](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  const auto expected = [](const Object& object) {
    Vec2 sum;
    // Adds up the chain from scratch, independently of the Position2D it is compared with.
    for (const Object* each = &object; each; each = each->Parent().Get()) sum += Vec2(each->LocalPosition());
    return sum;
  };
  for (int round = 0; round < 2000; ++round) {
    Object& object = *objects[pick(objects.size())];
    switch (pick(4)) {
      case 0:
        if (objects.size() < 12) objects.push_back(&object.AddChild(std::to_string(objects.size())));
        break;
      // Small whole numbers add up exactly in floats, so the positions can be compared for
      // equality.
      case 1: object.SetLocalPosition(Vec2(static_cast<float>(pick(9)), static_cast<float>(pick(9)))); break;
      case 2: {
        // Only under one made earlier, so that no object ends up under itself.
        const auto slot = static_cast<std::size_t>(std::ranges::find(objects, &object) - objects.begin());
        if (slot > 0) object.SetParent(*objects[pick(slot)], false);
        break;
      }
      // Reading in only about a quarter of the rounds lets moves pile up unread, which is where an
      // outdated position would show.
      default: ASSERT_EQ(object.Position2D(), expected(object)) << "round " << round;
    }
  }
  for (const Object* object : objects) EXPECT_EQ(object->Position2D(), expected(*object));
}

TEST_F(Core, AnEndedRoutineLeavesItsMemoryToTheNextAndItsHandleStaysEnded) {
  auto& actor = Object::Create("A").Add<Actor>();
  int first = 0, second = 0;
  auto firstRun = actor.StartRoutine(actor.After(0.1, Clock::Game, [&first] { ++first; }));
  Tween::CallAfter(actor, 0.1f, [this] { trace.emplace_back("call"); });
  RunSeconds(0.5f);
  EXPECT_FALSE(firstRun.IsRunning());

  // The second routine and callback stand where the first ones stood.
  const std::size_t before = AllocationCount();
  // Started after the first pair has ended, with the allocation count taken just before: an equal
  // count shows that the freed memory is used again.
  const auto secondRun = actor.StartRoutine(actor.After(0.1, Clock::Game, [&second] { ++second; }));
  Tween::CallAfter(actor, 0.1f, [this] { trace.emplace_back("call"); });
  EXPECT_EQ(AllocationCount(), before);
  // The old handle must not stop the second routine, which now occupies the first one's place.
  firstRun.Stop();
  EXPECT_FALSE(firstRun.IsRunning());
  EXPECT_TRUE(secondRun.IsRunning());
  RunSeconds(0.5f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(actor.resumed, 2);
  EXPECT_THAT(trace, ElementsAre("call", "call"));
}

TEST_F(Core, OnlyRealTimeRunsInAPause) {
  auto& actor = Object::Create("A").Add<Actor>();
  actor.StartRoutine(actor.After(1, Clock::Game, [this] { trace.emplace_back("game routine"); }));
  actor.StartRoutine(actor.After(1, Clock::Real, [this] { trace.emplace_back("real routine"); }));
  Tween::CallAfter(actor, 1, [this] { trace.emplace_back("game call"); });
  Tween::CallAfterReal(actor, 1, [this] { trace.emplace_back("real call"); });
  Time::SetScale(0);
  // A second is 60 frames here, so nothing is due after 59. With the scale at 0 the next frame
  // releases the two that use real time.
  RunFrames(59);
  EXPECT_TRUE(trace.empty());
  RunFrames(1);
  EXPECT_THAT(trace, ElementsAre("real routine", "real call"));
  Time::SetScale(2);
  // Thirty frames are half a second, which at scale 2 makes the full second the game clock still
  // owes.
  RunFrames(30);
  EXPECT_EQ(trace.size(), 4);
}

TEST_F(Core, ARoutineEndsWhenItsObjectIsSwitchedOffEvenBriefly) {
  auto& actor = Object::Create("A").Add<Actor>();
  const auto handle = actor.StartRoutine(actor.After(0.1, Clock::Game, [] { FAIL(); }));
  actor.GetObject().SetActive(false);
  actor.GetObject().SetActive(true);
  // Switching off ends the routine for good, and switching on again before the next frame does not
  // revive it.
  EXPECT_FALSE(handle.IsRunning());
  RunSeconds(1);
}

// The completion is passed by value, and its copies share one state: the test sets its own copy
// and the routine waiting here wakes up.
Task<int> Doubled(Completion<int> source) { co_return 2 * co_await source; }
Routine Collect(Completion<int> source, int& result) {
  result = co_await Doubled(source);
  // Thrown after the result is stored, so the test can see both; the exception ends in the log and
  // not in RunFrames.
  throw std::runtime_error("late failure");
}

TEST_F(Core, NestedRoutinesGiveResultsAndReportExceptions) {
  const Completion<int> source;
  int result = 0;
  Routines::Start(Owner::Application(), Collect(source, result));
  RunFrames(2);
  source.Set(21);
  RunFrames(1);
  EXPECT_EQ(result, 42);
  EXPECT_THAT(Log::TakeFaults(), ElementsAre(testing::HasSubstr("late failure")));
}

TEST_F(Core, AnEventMayChangeWhileItIsRaised) {
  Event<int> event;
  Entity first, second;
  auto gone = std::make_unique<Entity>();
  // The handler replaces itself while it runs. Set also drops the second listener, which must not
  // be called even in the raise under way, and the replacement waits for the next raise.
  event.Add(first, [&](int) { event.Set(first, [&] { trace.emplace_back("replacement"); }); });
  event.Add(second, [] { FAIL(); });
  event(1);
  EXPECT_TRUE(trace.empty());
  event.Add(*gone, [] { FAIL(); });
  // A listener goes with its entity, without being removed by hand.
  gone.reset();
  event(2);
  EXPECT_THAT(trace, ElementsAre("replacement"));
}

TEST_F(Core, AnObjectMayEndInTheMiddleOfAnyOfItsCallbacks) {
  Catalog::Current().AddScene("Next", [](Object&) {});
  for (const bool bySceneChange : {false, true}) {
    for (int source = 0; source < 5; ++source) {
      const Ref<Actor> actor = Object::Create("A").Add<Actor>();
      actor->GetObject().Add<Collider>().SetCircle(1);
      // Both circles sit on the same spot, so they touch from the start and the contact callback
      // has something to report.
      Object::Create("B").Add<Collider>().SetCircle(1);
      const auto end = [=] { bySceneChange ? Scene::Load("Next") : actor->GetObject().Destroy(); };
      Event<> event;
      event.Add(actor, [=] { source == 0 ? end() : void(); });
      Tween::Move(actor->GetObject(), Vec2(0.1f), 9).OnUpdate(actor, [=] { source == 1 ? end() : void(); });
      // When another callback is the one to end the actor, the wait of 9 seconds keeps this
      // routine from doing it within the ten frames.
      actor->StartRoutine(actor->After(source == 2 ? 0 : 9, Clock::Game, end));
      if (source == 3) actor->onContact = end;
      if (source == 4) actor->onUpdate = end;
      // Goes on after the actor has ended, so its remaining callbacks get the chance to run by
      // mistake.
      for (int frame = 0; frame < 10; ++frame) {
        event();
        RunFrames(1);
      }
      EXPECT_FALSE(actor) << source;
    }
  }
}

TEST_F(Core, FreshBlocksLieOneAfterAnotherAndGivenBackOnesComeBackFirst) {
  // Enough of a size that nothing else takes to fill several slabs. A block of a cache line or more starts on a line.
  constexpr std::size_t kSize = 1000, kRounded = 1024, kCount = 6000;
  std::vector<char*> blocks(kCount);
  const std::size_t before = AllocationCount();
  for (char*& block : blocks) {
    block = static_cast<char*>(recycler::Take(kSize));
    std::fill_n(block, kSize, 'x');
  }
  // 6000 * 1024 / 1048576 is 5 in whole numbers, far below one allocation a block. The vector was
  // sized before the count was taken and does not add to it.
  EXPECT_LE(AllocationCount() - before, kCount * kRounded / (std::size_t{1} << 20));  // slabs, not blocks

  std::size_t adjacent = 0;
  for (std::size_t i = 1; i < kCount; ++i) adjacent += blocks[i] == blocks[i - 1] + kRounded ? 1 : 0;
  EXPECT_GE(adjacent, kCount - 5);  // all but where one slab ends and the next begins
  auto sorted = blocks;
  std::ranges::sort(sorted);
  for (std::size_t i = 0; i < kCount; ++i) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(sorted[i]) % 64, 0u);
    // Neighbours at least a full rounded size apart cannot overlap.
    if (i > 0) EXPECT_GE(sorted[i] - sorted[i - 1], static_cast<std::ptrdiff_t>(kRounded));
  }

  for (char* block : blocks) recycler::Give(block, kSize);
  std::vector<char*> again(kCount);
  // 996 bytes round up to the same class as 1000, so the same addresses must come back. Sorting
  // leaves their order open, and it is also why they can be given back under kSize.
  for (char*& block : again) block = static_cast<char*>(recycler::Take(kSize - 4));  // the same class
  std::ranges::sort(again);
  EXPECT_EQ(again, sorted);
  for (char* block : again) recycler::Give(block, kSize);

  // Larger blocks are the heap's.
  void* large = recycler::Take(4096);
  std::fill_n(static_cast<char*>(large), 4096, 'x');
  recycler::Give(large, 4096);
}

TEST_F(Core, TheCalendarFollowsItsZone) {
  Calendar::SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
  // The zone is one hour ahead of UTC and two in summer, so the 14 o'clock expected here is 12
  // o'clock UTC on the test's clock.
  EXPECT_EQ(Calendar::ToLocal(Calendar::Now()), (DateTime{2026, 6, 1, 14}));
  // The last Sunday of March 2026 is the 29th, when clocks jump from 2 to 3, so that day has 23
  // hours.
  EXPECT_EQ(Calendar::FromLocal({2026, 3, 30}) - Calendar::FromLocal({2026, 3, 29}), 23 * 3600);
}

}  // namespace
}  // namespace engine
