/*
 * Times single engine frames, without drawing, in a square pond crowded with moving, animated
 * bodies. Swimmers are spawned from a template at random places and speeds and run untimed for a
 * while. The measured loop then steps the same world and counts the heap allocations made
 * meanwhile.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/skeleton.h"
#include "engine/app.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/allocations.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60.f;
constexpr float kWaterForEach = 6.f;  // square units; far more crowded than any level

/// Swims straight on, and turns round at the edge of its pond.
class Swimmer : public Component {
 public:
  Swimmer(Body& body, float reach) : body(body), reach(reach) {}

 private:
  void OnUpdate() override {
    const Vec2 position = body.Position();
    for (int axis = 0; axis < 2; ++axis) {
      // Takes the sign from the position rather than flipping the velocity: at 5 with a reach of
      // 4, a speed of 3 becomes -3 and stays -3 while the body is still outside.
      if (std::abs(position[axis]) > reach) body.velocity[axis] = std::copysign(body.velocity[axis], -position[axis]);
    }
  }

  Body& body;
  float reach;
};

class Toucher : public Component {
  void OnTriggerEnter(Collider& other) override { benchmark::DoNotOptimize(&other); }
  void OnTriggerStay(Collider& other) override { benchmark::DoNotOptimize(&other); }
};

Collider& AddTrigger(Object& parent, const std::string& tag) {
  Object& object = parent.AddChild(tag);
  object.SetTag(tag);
  object.Add<Toucher>();
  return object.Add<Collider>().DetectOnly({"Body"});
}

void BuildSwimmer(Object& root, float reach) {
  root.SetPosition(Vec2{Random::Range(-reach, reach), Random::Range(-reach, reach)});
  auto& body = root.Add<Body>();
  body.velocity = {Random::Range(-3.f, 3.f), Random::Range(-1.f, 1.f)};
  root.Add<Swimmer>(body, reach);

  Object& model = root.AddChild("Model");
  model.Add<Skeleton>("mackerel");
  AddTrigger(model, "Body").SetCapsule({1.4f, 0.5f});
  AddTrigger(model, "Mouth").SetCircle(0.2f, {0.6f, 0.f});
  AddTrigger(model, "Tail").SetBox({0.3f, 0.4f}, {-0.6f, 0.f});
  AddTrigger(model, "Sight").SetCircle(1.5f, {1.f, 0.f});
}

/// One frame, without drawing, of animated bodies that each carry four listening triggers.
void AnimatedBodies(benchmark::State& state) {
  App app;
  // Half the side of the square pond: 500 bodies get 3000 square units, a side of about 54.8 and a
  // reach of about 27.4.
  const float reach = std::sqrt(kWaterForEach * static_cast<float>(state.range(0))) / 2.f;
  for (int i = 0; i < state.range(0); ++i) {
    Template("Swimmer", [reach](Object& root) { BuildSwimmer(root, reach); }).Instantiate();
  }
  // Ten simulated seconds, run before the count is taken so that first-time allocations stay out
  // of it.
  for (int i = 0; i < 600; ++i) app.Frame(kFrame);

  const std::size_t before = AllocationCount();
  for (auto _ : state) app.Frame(kFrame);
  // A sum over all the timed frames, so it grows with the number of iterations.
  state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
}
BENCHMARK(AnimatedBodies)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
