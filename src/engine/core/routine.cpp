#include "engine/core/routine.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

/// One started routine with the chain of routines that it awaits.
struct detail::Fiber : Entity, Recycled {
  Fiber(Owner owner, Routine routine, Object* whileActive)
      : owner(owner),
        host(whileActive),
        hasHost(whileActive != nullptr),
        hostActivation(whileActive ? whileActive->ActivationCount() : 0),
        root(std::move(routine)) {
    root.handle.promise().wait = &wait;
    wait.resume = root.handle;
  }

  bool IsRunning() const {
    if (stopped || !owner.IsAlive()) return false;
    return !hasHost || (host && host->IsActiveInScene() && host->ActivationCount() == hostActivation);
  }

  bool IsDue(bool atEndOfFrame) const {
    // Frame times are sums of floats; without the slack a wait of whole frames would often take one more.
    constexpr double kSlack = 1e-4;
    if (wait.atEndOfFrame != atEndOfFrame) return false;
    if (atEndOfFrame) return true;
    if (wait.sinceFrame == Time::Frame()) return false;
    return wait.test ? wait.test(wait.subject) : Time::Now(wait.clock) + kSlack >= wait.until;
  }

  template <class Condition>
  void StepIf(Condition isDue) {
    try {
      if (!isDue()) return;
      wait.resume.resume();
      if (!root.handle.done()) return;
      stopped = true;
      root.await_resume();
    } catch (const std::exception& error) {
      stopped = true;
      Fault("routine of {}: {}", host ? host->Path() : "the application", error.what());
    }
  }

  Owner owner;
  Ref<Object> host;
  bool hasHost;
  std::uint32_t hostActivation;
  bool stopped = false;
  Wait wait;
  Routine root;
};

namespace {

Static<std::vector<std::unique_ptr<detail::Fiber>>> fibers;

}  // namespace

bool RoutineHandle::IsRunning() const { return fiber && fiber->IsRunning(); }

void RoutineHandle::Stop() {
  if (fiber) fiber->stopped = true;
}

RoutineHandle Routines::Start(Owner owner, Routine routine, Object* whileActive) {
  auto& fiber = *fibers->emplace_back(std::make_unique<detail::Fiber>(owner, std::move(routine), whileActive));
  fiber.StepIf([&fiber] { return fiber.IsRunning(); });
  RoutineHandle handle;
  handle.fiber = fiber;
  return handle;
}

void Routines::StopAll(Owner owner) {
  for (const auto& fiber : *fibers) {
    if (fiber->owner == owner) fiber->stopped = true;
  }
}

void Routines::Resume(bool atEndOfFrame) {
  for (std::size_t i = 0, count = fibers->size(); i < count; ++i) {
    auto& fiber = *(*fibers)[i];
    fiber.StepIf([&] { return fiber.IsRunning() && fiber.IsDue(atEndOfFrame); });
  }
  // Only here is no routine on the stack, so only here are they freed.
  std::erase_if(*fibers, [](const auto& fiber) { return !fiber->IsRunning(); });
}

void Routines::MakeRoom(std::size_t count) {
  fibers->reserve(fibers->size() + count);
  // What is taken from the recycler and given back waits there for the next routines, and so do the slots of
  // entities that are made and destroyed: each routine is an entity.
  std::vector<void*> blocks(count);
  for (void*& block : blocks) block = recycler::Take(sizeof(detail::Fiber));
  for (void* block : blocks) recycler::Give(block, sizeof(detail::Fiber));
  std::make_unique<Entity[]>(count).reset();
}

void Routines::Clear() { fibers->clear(); }

}  // namespace engine
