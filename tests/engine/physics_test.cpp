#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Sensor : Component {
  void OnTriggerEnter(Collider&) override { ++enters; }
  void OnTriggerStay(Collider&) override { ++stays; }
  int enters = 0, stays = 0;
};

/// Hears only of new contacts.
struct Watcher : Component {
  void OnTriggerEnter(Collider&) override { ++enters; }
  int enters = 0;
};

/// Asks for one step's move in every frame.
struct Swimmer : Component {
  void OnUpdate() override { body->MovePosition(body->Position() + Vec2(Time::kPhysicsStep, 0.f)); }
  Ref<Body> body;
};

struct Contacts : EngineTest {
  static Collider& ColliderAt(Vec2 position) {
    auto& object = Object::Create("Collider");
    object.SetPosition(position);
    return object.Add<Collider>();
  }
  void Steps(int count) { RunFrames(count, Time::kPhysicsStep); }
};

TEST_F(Contacts, EnterThenStayAndAFreshEnterAfterASwitch) {
  auto& own = ColliderAt({0, 0}).SetBox({400, 8});
  auto& sensor = own.GetObject().Add<Sensor>();
  auto& other = ColliderAt({150, 0}).SetCircle(5);
  Steps(3);
  EXPECT_EQ(sensor.enters, 1);
  EXPECT_EQ(sensor.stays, 2);
  other.SetEnabled(false);
  other.SetEnabled(true);
  Steps(1);
  EXPECT_EQ(sensor.enters, 2);
}

TEST_F(Contacts, EachPairMeetsOnceWhateverCellsItShares) {
  auto& own = ColliderAt({0, 0}).SetBox({90, 4});
  auto& sensor = own.GetObject().Add<Sensor>();
  // Along the whole box, on the edges of cells and across them, and far away in cells that the box's share.
  for (const float x : {-44.f, -20.f, 0.f, 3.f, 4.5f, 6.f, 9.f, 44.f}) ColliderAt({x, 0}).SetCircle(0.5f);
  for (const Vec2& far : {Vec2(576, 0), Vec2(0, 576), Vec2(-1152, 576)}) ColliderAt(far).SetCircle(0.5f);
  Steps(3);
  EXPECT_EQ(sensor.enters, 8);
  EXPECT_EQ(sensor.stays, 16);
}

TEST_F(Contacts, WhatAnObjectHearsOfFollowsItsComponents) {
  auto& own = ColliderAt({0, 0}).SetCircle(1);
  auto& watcher = own.GetObject().Add<Watcher>();
  ColliderAt({0.5f, 0}).SetCircle(1);
  Steps(3);
  EXPECT_EQ(watcher.enters, 1);
  // A new contact while the first goes on, and a component that hears both, come in the same step: it hears the new
  // one begin and both go on.
  ColliderAt({-0.5f, 0}).SetCircle(1);
  auto& sensor = own.GetObject().Add<Sensor>();
  Steps(2);
  EXPECT_EQ(watcher.enters, 2);
  EXPECT_EQ(sensor.enters, 1);
  EXPECT_EQ(sensor.stays, 3);
}

TEST_F(Contacts, AComponentThatAReportGivesAnObjectHearsItsLaterContactsOfTheSameStep) {
  // Reported first, since its collider came first: it gives the other listener a component that hears contacts go on.
  struct Giver : Component {
    void OnTriggerStay(Collider&) override {
      if (target && !given) given = &target->Add<Sensor>();
    }
    Object* target = nullptr;
    Sensor* given = nullptr;
  };
  auto& giver = ColliderAt({100, 0}).SetCircle(1).GetObject().Add<Giver>();
  ColliderAt({100.5f, 0}).SetCircle(1);
  auto& own = ColliderAt({0, 0}).SetCircle(1);
  auto& watcher = own.GetObject().Add<Watcher>();
  ColliderAt({0.5f, 0}).SetCircle(1);
  ColliderAt({-0.5f, 0}).SetCircle(1);
  Steps(3);
  ASSERT_EQ(watcher.enters, 2);
  giver.target = &own.GetObject();
  Steps(1);
  ASSERT_NE(giver.given, nullptr);
  EXPECT_EQ(giver.given->stays, 2);
  EXPECT_EQ(giver.given->enters, 0);
  EXPECT_EQ(watcher.enters, 2);
}

TEST_F(Contacts, AMouthMirrorsWithItsFishAndMeetsOnlyWhatItLooksFor) {
  auto& fish = Object::Create("Fish");
  fish.Add<Body>();
  fish.SetTag("Body");
  fish.Add<Collider>().SetCircle(2);
  auto& mouth = fish.AddChild("Mouth");
  mouth.Add<Collider>().SetCircle(0.2f, {1, 0}).DetectOnly({"Body"});
  auto& sensor = mouth.Add<Sensor>();
  ColliderAt({-3, 0}).SetCircle(0.1f).GetObject().SetTag("Body");
  ColliderAt({-3, 0}).SetCircle(0.1f).GetObject().SetLayer(10);
  fish.SetLocalScale(3.f);
  Steps(1);
  EXPECT_EQ(sensor.enters, 0);
  fish.SetLocalAngles({0, 180, 0});
  Steps(1);
  EXPECT_EQ(sensor.enters, 1);
  EXPECT_EQ(Physics::OverlapCircleAll({-3, 0}, 0.1f, 1024).size(), 1);
}

TEST_F(Contacts, ShapesOverlapWhereTheyAreDrawn) {
  const std::array<Vec2, 4> arrow{{{0, 0}, {4, -2}, {2, 0}, {4, 2}}};
  auto& polygon = ColliderAt({}).SetPolygon(arrow);
  auto& edge = ColliderAt({}).SetEdge(arrow);
  EXPECT_TRUE(polygon.Contains({1, 0}));
  EXPECT_FALSE(polygon.Contains({3, 0}));
  EXPECT_FALSE(edge.Contains({1, 0}));
  EXPECT_TRUE(edge.Touches(ColliderAt({2, -1}).SetBox({0.1f, 1})));
  auto& capsule = ColliderAt({}).SetCapsule({4, 2});
  EXPECT_TRUE(capsule.Contains({1.9f, 0}));
  EXPECT_FALSE(capsule.Contains({1.9f, 0.9f}));
  EXPECT_EQ(capsule.ClosestPoint({0, 5}), Vec2(0, 1));
}

TEST_F(Contacts, SpeedsDoNotDependOnTheFrameRate) {
  for (const float rate : {60.f, 144.f}) {
    auto& swimmer = Object::Create("Swimmer").Add<Swimmer>();
    swimmer.body = swimmer.GetObject().Add<Body>();
    RunSeconds(2, 1 / rate);
    EXPECT_NEAR(swimmer.body->Position().x, 2, 0.05f);
  }
}

TEST_F(Contacts, ABodyIsDrawnSmoothlyAndFollowsATeleport) {
  auto& object = Object::Create("Fish");
  object.Add<Body>().velocity = {6, 0};
  RunFrames(3);
  for (int i = 0; i < 20; ++i) {
    const float before = object.Position().x;
    RunFrames(1);
    EXPECT_NEAR(object.Position().x - before, 0.1f, 1e-4);
  }
  object.SetPosition({-9.f, 0.f});
  EXPECT_EQ(object.Get<Body>()->Position().x, -9);
}

TEST_F(Contacts, EachBodyKeepsItsOwnMotionAsOthersComeAndGo) {
  // A body made in a step, from another's hook, moves from that step on.
  struct Maker : Component {
    void OnPhysicsStep() override {
      if (made) return;
      made = &Object::Create("Made").Add<Body>();
      made->velocity = {5, 0};
    }
    Ref<Body> made;
  };
  std::vector<Ref<Body>> bodies;
  for (int i = 0; i < 4; ++i) {
    bodies.emplace_back(&Object::Create("Fish").Add<Body>());
    bodies.back()->velocity = {static_cast<float>(i + 1), 0};
  }
  auto& maker = Object::Create("Maker").Add<Maker>();
  const auto at = [](const Ref<Body>& body) { return body->Position().x / Time::kPhysicsStep; };
  Steps(10);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(at(bodies[i]), 10.f * static_cast<float>(i + 1), 1e-3f) << i;
  EXPECT_NEAR(at(maker.made), 50, 1e-3f);

  // Switched off, the first stops where it is and keeps its velocity; the others go on, whichever took its place.
  bodies[0]->SetEnabled(false);
  bodies[1]->GetObject().Destroy();
  Steps(10);
  EXPECT_NEAR(at(bodies[0]), 10, 1e-3f);
  EXPECT_NEAR(at(bodies[2]), 60, 1e-3f);
  EXPECT_NEAR(at(bodies[3]), 80, 1e-3f);
  EXPECT_NEAR(at(maker.made), 100, 1e-3f);
  EXPECT_EQ(bodies[0]->velocity, Vec2(1, 0));
  bodies[0]->SetEnabled(true);  // from where its object stands
  const float start = at(bodies[0]);
  bodies[3]->SetEnabled(false);
  Steps(10);
  EXPECT_NEAR(at(bodies[0]) - start, 10, 1e-3f);
  EXPECT_NEAR(at(bodies[2]), 90, 1e-3f);
  EXPECT_NEAR(at(bodies[3]), 80, 1e-3f);
}

TEST_F(Contacts, AStepInWhichManyMeetAtOnceNeedsNoMemoryOfItsOwn) {
  // Pairs that meet all in the same step: as many contacts as colliders, which were all made before.
  constexpr int kPairs = 60;
  std::vector<Ref<Collider>> movers;
  std::vector<Ref<Sensor>> sensors;
  for (int i = 0; i < kPairs; ++i) {
    const Vec2 spot(static_cast<float>(i) * 10.f, 0.f);
    Collider& still = ColliderAt(spot).SetCircle(1);
    sensors.emplace_back(&still.GetObject().Add<Sensor>());
    Collider& mover = ColliderAt(spot + Vec2(0.f, 5.f)).SetCircle(1);
    sensors.emplace_back(&mover.GetObject().Add<Sensor>());
    movers.emplace_back(&mover);
  }
  Steps(2);
  for (int i = 0; i < kPairs; ++i) movers[i]->GetObject().SetPosition(Vec2(static_cast<float>(i) * 10.f, 0.f));
  const std::size_t before = AllocationCount();
  Steps(1);
  EXPECT_EQ(AllocationCount(), before);
  for (const auto& sensor : sensors) EXPECT_EQ(sensor->enters, 1);
}

TEST_F(Contacts, AMeetingThatMakesManyCollidersStillReportsTheOthersOfItsStep) {
  // A meeting may switch on far more colliders than the step has made room for; the step still reports the rest.
  struct Spawner : Component {
    void OnTriggerEnter(Collider&) override {
      if (++enters == 1) {
        for (int i = 0; i < 500; ++i) ColliderAt({1000.f + static_cast<float>(i) * 10.f, 0.f}).SetCircle(1);
      }
    }
    int enters = 0;
  };
  auto& spawner = ColliderAt({0, 0}).SetCircle(1).GetObject().Add<Spawner>();
  ColliderAt({0.5f, 0}).SetCircle(1);
  ColliderAt({-0.5f, 0}).SetCircle(1);
  auto& sensor = ColliderAt({0, 0.5f}).SetCircle(1).GetObject().Add<Sensor>();
  Steps(1);
  EXPECT_EQ(spawner.enters, 3);
  EXPECT_EQ(sensor.enters, 3);
}

}  // namespace
}  // namespace engine
