/*
 * Moves values over time. Start takes a state from the spare list, or makes one, and puts it in
 * the running list. AdvanceAll adds the frame's time to it and calls Seek, which turns that time
 * into a round and a share of it; Show then hands the eased share to the apply function and the
 * plain time to the steps of a sequence. Ended states return to the spare list under a new
 * generation number. Handles hold only weak pointers, so they reach a state through Lock, which
 * compares that number.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <vector>

#include "engine/core/static.h"

namespace engine {

/// A tween is a function of its own time, so a sequence plays its steps by telling each what time it is.
struct detail::TweenState {
  struct Step {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  // Frame times are sums of floats; without the slack a tween of whole frames would often take one more.
  static constexpr double kSlack = 1e-4;

  bool IsAlive() const { return !killed && owner.IsAlive(); }

  // The delay counts once, before the first round: a delay of 0.5 and 3 loops of 2 seconds make
  // 6.5.
  double Length() const {
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity()
                                    : delay + static_cast<double>(seconds) * loops;
  }

  // Puts the tween at a point of its own time, delay included, forwards or backwards. With a delay
  // of 0.5 and rounds of 2 seconds, time 3.5 gives 1.5 rounds: round 1, half way.
  void Seek(double time) {
    if (!IsAlive()) return;
    if (time + kSlack < delay) {
      if (std::exchange(begun, false)) Show(0.f, true);
      finished = false;
      return;
    }
    const bool atEnd = time + kSlack >= Length() || seconds <= 0.f;
    // A sequence goes on seeking the steps it has passed; this keeps them from setting their value
    // and calling back again each frame.
    if (atEnd && finished) return;
    begun = true;
    finished = atEnd;

    const double rounds = atEnd ? loops : std::max(time - delay, 0.0) / seconds;
    const int newRound = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(rounds);
    // Before a sequence starts over, its steps are played to their end, so that one which a long
    // frame jumped over still calls back, and are then rewound, so that they can run again.
    if (std::exchange(round, newRound) != newRound && loopType == LoopType::Restart && !steps.empty()) {
      Show(1.f, false);
      Show(0.f, true);
    }
    const float share = atEnd ? 1.f : static_cast<float>(rounds - round);
    // Odd rounds of a Yoyo run backwards, so with 2 loops it ends at share 0, where it began.
    Show(loopType == LoopType::Yoyo && round % 2 == 1 ? 1.f - share : share, false);
    if (IsAlive()) onUpdate();
    if (finished && IsAlive()) onComplete();
  }

  void Show(float share, bool rewinding) {
    if (apply) apply(Eased(ease, share));
    if (rewinding) {
      // In reverse, so that when two steps change the same value, the starting value of the
      // earlier one is put back last.
      for (const Step& step : steps | std::views::reverse) step.tween->Seek(-1.0);
      return;
    }
    // By index, with the size read anew, since a callback may insert a step or kill the sequence.
    for (std::size_t i = 0; i < steps.size() && IsAlive(); ++i) steps[i].tween->Seek(share * seconds - steps[i].at);
  }

  Owner owner;
  float seconds = 0;
  TweenApply apply;
  std::vector<Step> steps;
  Callback<> onUpdate;
  Callback<> onComplete;
  std::uint64_t bornInFrame = Time::Frame();
  double elapsed = 0;
  float delay = 0;
  float lastAppendedAt = 0;
  int loops = 1;
  int round = 0;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  Clock clock = Clock::Game;
  bool inSequence = false;
  bool isProtected = false;
  bool begun = false;
  bool finished = false;
  bool killed = false;
  /// Counts the tweens that this state has served; a handle of an earlier one reads as ended.
  std::uint32_t generation = 0;
};

namespace {

using State = detail::TweenState;

Static<std::vector<std::shared_ptr<State>>> running;
// Ended tweens that nothing holds, kept for the next ones: strokes and blinks start tweens all the time.
Static<std::vector<std::shared_ptr<State>>> spare;

/// Keeps the state for another tween, unless a sequence still holds it.
void Release(std::shared_ptr<State> tween) {
  // With another holder, only this reference goes. A step dropped from the running list thus lives
  // on in its sequence, and reaches the spare list when the sequence is released.
  if (tween.use_count() != 1) return;
  for (auto& step : tween->steps) Release(std::move(step.tween));
  // Read before the reset, which sets the number back to 0 and would let old handles match again.
  // The reset also lets go of the callbacks and what they captured.
  const std::uint32_t next = tween->generation + 1;
  *tween = State{};
  tween->generation = next;
  spare->push_back(std::move(tween));
}

template <class Condition>
void KillWhere(State& tween, Condition matches) {
  if (matches(tween)) tween.killed = true;
  // Steps drop out of the running list at the end of an advance, so they are reached through their
  // sequence.
  for (const auto& step : tween.steps) KillWhere(*step.tween, matches);
}

// Reads the whole position anew and replaces one axis, so that a MoveX and a MoveY can run
// together.
Tween MoveAlong(int axis, Ref<Object> target, float to, float seconds) {
  const auto set = [target, axis](float value) {
    Vec2 position = target->Position2D();
    position[axis] = value;
    target->SetPosition(position);
  };
  return Tween::To(target, [target, axis] { return target->Position2D()[axis]; }, set, to, seconds);
}

}  // namespace

template <class Action>
Tween Tween::With(Action action) const {
  // The locked pointer holds the state while the action runs, so an end or a kill inside it cannot
  // hand the state to another tween.
  if (const auto tween = Lock(); tween && tween->IsAlive() && !tween->finished) action(*tween);
  return *this;
}

std::shared_ptr<State> Tween::Lock() const {
  auto tween = state.lock();
  return tween && tween->generation == generation ? tween : nullptr;
}

Tween Tween::Start(Owner owner, float seconds, detail::TweenApply apply) {
  Tween handle;
  if (!owner.IsAlive()) return handle;
  if (spare->empty()) {
    running->push_back(std::make_shared<State>());
  } else {
    running->push_back(std::move(spare->back()));
    spare->pop_back();
  }
  const auto& tween = running->back();
  // A spare state still carries the frame in which it was made or cleared.
  tween->bornInFrame = Time::Frame();
  tween->owner = owner;
  tween->seconds = std::max(seconds, 0.f);
  tween->apply = std::move(apply);
  handle.state = tween;
  handle.generation = tween->generation;
  return handle;
}

void Tween::MakeRoom(std::size_t count) {
  // Every state made lands in the spare list when it ends, so both lists have room for all of them.
  const std::size_t total = std::max(count, running->size() + spare->size());
  running->reserve(total);
  spare->reserve(total);
  while (running->size() + spare->size() < count) spare->push_back(std::make_shared<State>());
}

void Tween::AdvanceAll() {
  // The count is fixed first: tweens that callbacks start land behind it and wait for the next
  // frame. The reference below is to the state, not to its slot, so it outlasts a list that grows
  // meanwhile.
  for (std::size_t i = 0, count = running->size(); i < count; ++i) {
    State& tween = *(*running)[i];
    // The time that this frame covers had passed before a tween of this frame was made.
    if (tween.inSequence || (tween.bornInFrame == Time::Frame() && tween.Length() > 0)) continue;
    if (tween.clock == Clock::Game && Time::Scale() == 0.f) continue;
    try {
      tween.Seek(tween.elapsed += tween.clock == Clock::Game ? Time::Delta() : Time::SteadyRealDelta());
    } catch (const std::exception& error) {
      tween.killed = true;
      Fault("tween: {}", error.what());
    }
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < running->size(); ++i) {
    auto& tween = (*running)[i];
    if (tween->inSequence || tween->finished || !tween->IsAlive()) {
      Release(std::move(tween));
    } else if (kept++ != i) {
      (*running)[kept - 1] = std::move(tween);
    }
  }
  running->resize(kept);
}

Tween Tween::Move(Ref<Object> target, const Vec3& to, float seconds) {
  return To(target, [target] { return target->Position(); }, [target](Vec3 v) { target->SetPosition(v); }, to, seconds);
}

Tween Tween::Move(Ref<Object> target, Vec2 to, float seconds) {
  const auto set = [target](Vec2 v) { target->SetPosition(v); };
  return To(target, [target] { return target->Position2D(); }, set, to, seconds);
}

Tween Tween::MoveX(Ref<Object> target, float to, float seconds) { return MoveAlong(0, target, to, seconds); }
Tween Tween::MoveY(Ref<Object> target, float to, float seconds) { return MoveAlong(1, target, to, seconds); }

Tween Tween::LocalMove(Ref<Object> target, const Vec3& to, float seconds) {
  const auto set = [target](Vec3 v) { target->SetLocalPosition(v); };
  return To(target, [target] { return target->LocalPosition(); }, set, to, seconds);
}

Tween Tween::LocalMove(Ref<Object> target, Vec2 to, float seconds) {
  const auto set = [target](Vec2 v) { target->SetLocalPosition(v); };
  return To(target, [target] { return Vec2(target->LocalPosition()); }, set, to, seconds);
}

Tween Tween::Scale(Ref<Object> target, const Vec3& to, float seconds) {
  const auto set = [target](Vec3 v) { target->SetLocalScale(v); };
  return To(target, [target] { return target->LocalScale(); }, set, to, seconds);
}

Tween Tween::Rotate(Ref<Object> target, float toDegrees, float seconds) {
  const auto set = [target](float v) { target->SetLocalRotation(v); };
  return To(target, [target] { return target->LocalRotation(); }, set, toDegrees, seconds);
}

Tween Tween::Sequence(Owner owner) { return Start(owner, 0.f, {}); }

Tween Tween::Insert(float atSeconds, const Tween& step) const {
  return With([&](State& sequence) {
    auto inner = step.Lock();
    if (!inner) return;
    inner->inSequence = true;
    // An endless step would make the sequence's length infinite, so it plays once.
    inner->loops = std::max(inner->loops, 1);
    sequence.seconds = std::max(sequence.seconds, atSeconds + static_cast<float>(inner->Length()));
    // Kept sorted by start time; steps with equal times stay in the order of insertion, in which
    // Show seeks them.
    const auto place = std::ranges::upper_bound(sequence.steps, atSeconds, {}, &State::Step::at);
    sequence.steps.insert(place, {atSeconds, std::move(inner)});
  });
}

Tween Tween::Append(const Tween& step) const {
  // The old end is noted before Insert moves it. Steps of 1 and 0.5 seconds land at 0 and 1, and a
  // Join after them also at 1.
  return With([&](State& sequence) { Insert(sequence.lastAppendedAt = sequence.seconds, step); });
}

Tween Tween::Join(const Tween& step) const {
  return With([&](State& sequence) { Insert(sequence.lastAppendedAt, step); });
}

Tween Tween::AppendInterval(float seconds) const { return Append(Start(Owner::Application(), seconds, {})); }

Tween Tween::Ease(engine::Ease ease) const {
  return With([&](State& tween) { tween.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
  // Not below zero, since Seek(-1.0) must count as before the start.
  return With([&](State& tween) { tween.delay = std::max(seconds, 0.f); });
}

Tween Tween::Loops(int count, LoopType type) const {
  return With([&](State& tween) {
    tween.loops = count < 0 ? kForever : std::max(count, 1);
    tween.loopType = type;
  });
}

Tween Tween::On(Clock clock) const {
  return With([&](State& tween) { tween.clock = clock; });
}

Tween Tween::Protected() const {
  return With([](State& tween) { tween.isProtected = true; });
}

Tween Tween::OnUpdate(Callback<> callback) const {
  return With([&](State& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
  return With([&](State& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
  const auto tween = Lock();
  return tween && tween->IsAlive() && !tween->finished;
}

void Tween::Kill() const {
  if (const auto tween = Lock()) tween->killed = true;
}

void Tween::Complete() const {
  With([](State& tween) {
    if (tween.loops != kForever) tween.Seek(tween.Length());
    tween.killed = true;
  });
}

void Tween::Rewind() const {
  With([](State& tween) { tween.Seek(-1.0); }).Kill();
}

void Tween::KillOf(Owner target) {
  for (const auto& tween : *running) KillWhere(*tween, [target](const State& each) { return each.owner == target; });
}

int Tween::KillAll() {
  int count = 0;
  for (const auto& tween : *running) {
    // Steps are passed over, as they stop with their sequence. The exchange keeps a tween that was
    // killed earlier from being counted again.
    if (!tween->isProtected && !tween->inSequence && !std::exchange(tween->killed, true)) ++count;
  }
  return count;
}

}  // namespace engine
