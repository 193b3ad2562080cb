#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/static.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/physics/broad_phase.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

/// `listener` touches `other`. The key is made of their serials. Only this step's pointers may be followed.
struct Contact {
  std::uint64_t key;
  Collider* listener;
  Collider* other;
  std::uint8_t hooks;  // the listener's object's, as the step found them
};

/// A collider's shape in the world, copied where the tests of a pair read it: circles, capsules and boxes whole, and
/// longer chains by their points.
struct PlacedShape {
  static constexpr std::size_t kNear = 4;
  std::array<Vec2, kNear> near;
  const Vec2* far;
  std::uint32_t count;
  float radius;
  bool closed;

  Shape Get() const { return {{far ? far : near.data(), count}, radius, closed}; }
};

/// What a listener's query needs, kept side by side. There are more listeners than candidates, so a listener keeps
/// only a circle whole, and reads anything longer from its collider.
struct Listener {
  Rect bounds;
  std::uint64_t detectedTags;
  Collider* collider;
  const Object* object;
  const Body* body;
  const Vec2* points;  // the collider's, placed in the world
  Vec2 point;          // the first of them
  float radius;
  std::uint32_t count;
  std::uint32_t serial;
  std::uint8_t hooks;
  bool closed;

  Shape Get() const { return {{count == 1 ? &point : points, count}, radius, closed}; }
};

/// What tells a collider that the broad phase found from the listener's own: by the index in the broad phase.
struct Candidate {
  Collider* collider;
  const Object* object;
  const Body* body;
  std::uint32_t serial;
  PlacedShape shape;
};

struct PhysicsState {
  std::vector<Body*> bodies;
  std::vector<Collider*> colliders;
  // The same in the order in which they were switched on, which is that of their serials, with holes where some were
  // switched off since the last step. Listeners taken in this order find their contacts already sorted.
  std::vector<Collider*> bySerial;
  bool hasHoles = false;
  std::vector<Listener> listeners;
  std::vector<Candidate> candidates;
  std::vector<Contact> contacts;  // sorted by key
  std::vector<Contact> earlierContacts;
  BroadPhase broadPhase;
  std::uint32_t lastSerial = 0;
  std::uint64_t switches = 0;    // colliders switched on or off so far
  std::uint64_t everWanted = 0;  // every tag that a listener has looked for
};

Static<PhysicsState> state;

std::uint64_t KeyOf(std::uint32_t listener, std::uint32_t other) { return std::uint64_t{listener} << 32 | other; }

/// Each body or collider, and its object, lie somewhere else in memory: asking for those a few ahead lets the
/// processor fetch them side by side rather than one after the other.
template <class T>
void AskAhead(const std::vector<T*>& list, std::size_t i) {
  constexpr std::size_t kAhead = 8;
  if (i + 2 * kAhead < list.size() && list[i + 2 * kAhead]) __builtin_prefetch(list[i + 2 * kAhead]);
  if (i + kAhead < list.size() && list[i + kAhead]) {
    __builtin_prefetch(reinterpret_cast<const char*>(list[i + kAhead]) + 64);
    const auto* object = reinterpret_cast<const char*>(&list[i + kAhead]->GetObject());
    __builtin_prefetch(object);
    __builtin_prefetch(object + 64);  // where it stands in the world
  }
}

/// Fills the gap with the last element, and returns that.
template <class T>
T& TakeOut(std::vector<T*>& list, std::size_t slot) {
  T* moved = list[slot] = list.back();
  list.pop_back();
  return *moved;
}

}  // namespace

void Physics::Add(Body& body) {
  body.slot = state->bodies.size();
  state->bodies.push_back(&body);
}

void Physics::Remove(Body& body) { TakeOut(state->bodies, body.slot).slot = body.slot; }

void Physics::Add(Collider& collider) {
  ++state->switches;
  collider.serial = ++state->lastSerial;
  collider.slot = state->colliders.size();
  state->colliders.push_back(&collider);
  collider.serialSlot = state->bySerial.size();
  state->bySerial.push_back(&collider);
  // Room for about as many contacts as there are colliders, and for each collider to lie across two cells, made as
  // colliders come rather than in the middle of a step (a level has about 120 colliders and 100 contacts at most; a
  // thousand fish 4,000 and 3,000).
  PhysicsState& s = *state;
  if (const std::size_t count = s.colliders.size(); count > s.contacts.capacity()) {
    const std::size_t room = 2 * count;
    s.contacts.reserve(room);
    s.earlierContacts.reserve(room);
    s.listeners.reserve(room);
    s.candidates.reserve(room);
    s.broadPhase.Reserve(room);
  }
}

void Physics::Remove(Collider& collider) {
  ++state->switches;
  collider.serial = 0;
  TakeOut(state->colliders, collider.slot).slot = collider.slot;
  state->bySerial[collider.serialSlot] = nullptr;
  state->hasHoles = true;
}

void Physics::BeginStep() { Interpolate(1.f); }

void Physics::Interpolate(float share) {
  const auto& bodies = state->bodies;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    AskAhead(bodies, i);
    bodies[i]->FollowObject();
    bodies[i]->Place(share);
  }
}

void Physics::Step() {
  const auto& bodies = state->bodies;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    AskAhead(bodies, i);
    bodies[i]->Integrate();
  }
  FindContacts();
  ReportContacts();
}

void Physics::ForgetChangedObjects() {
  for (const Ref<Object>& changed : Object::ContactChanges()) {
    if (!changed) continue;
    for (const auto& component : changed->Components()) {
      if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->knowsObject = false;
    }
  }
  Object::ContactChanges().clear();
}

void Physics::FindContacts() {
  PhysicsState& s = *state;
  std::swap(s.contacts, s.earlierContacts);
  s.contacts.clear();
  s.listeners.clear();
  s.candidates.clear();
  s.broadPhase.Clear();

  ForgetChangedObjects();
  if (std::exchange(s.hasHoles, false)) {
    std::erase(s.bySerial, nullptr);
    for (std::size_t i = 0; i < s.bySerial.size(); ++i) s.bySerial[i]->serialSlot = i;
  }

  const auto shapeOf = [](const Shape& placed) {
    PlacedShape shape{.near = {},
                      .far = nullptr,
                      .count = static_cast<std::uint32_t>(placed.points.size()),
                      .radius = placed.radius,
                      .closed = placed.closed};
    if (placed.points.size() <= PlacedShape::kNear) {
      std::ranges::copy(placed.points, shape.near.begin());
    } else {
      shape.far = placed.points.data();
    }
    return shape;
  };

  // One walk over the colliders places the listeners and whatever has a tag that listeners look for. Those found
  // before a listener that wants their tag for the first time ever are placed by a second walk, in that step only.
  std::uint64_t wantedTags = 0;
  const auto walk = [&](bool isFirst, std::uint64_t lateTags) {
    for (std::size_t i = 0; i < s.bySerial.size(); ++i) {
      AskAhead(s.bySerial, i);
      Collider* collider = s.bySerial[i];
      const std::uint64_t tag = collider->TagBit();
      const bool listens = isFirst && collider->detectedTags != 0 && collider->ListensToTriggers();
      const bool isCandidate = (tag & (isFirst ? s.everWanted : lateTags)) != 0;
      if (!listens && !isCandidate) continue;
      const Shape placed = collider->Place();
      if (listens) {
        s.listeners.push_back({.bounds = collider->worldBounds,
                               .detectedTags = collider->detectedTags,
                               .collider = collider,
                               .object = &collider->GetObject(),
                               .body = collider->body,
                               .points = placed.points.data(),
                               .point = placed.points.empty() ? Vec2() : placed.points.front(),
                               .radius = placed.radius,
                               .count = static_cast<std::uint32_t>(placed.points.size()),
                               .serial = collider->serial,
                               .hooks = collider->TriggerHooks(),
                               .closed = placed.closed});
        wantedTags |= collider->detectedTags;
      }
      if (isCandidate) {
        s.broadPhase.Insert({collider->worldBounds, tag, static_cast<std::uint32_t>(s.candidates.size())});
        s.candidates.push_back({collider, &collider->GetObject(), collider->body, collider->serial, shapeOf(placed)});
      }
    }
  };
  walk(true, 0);
  if (const std::uint64_t newTags = wantedTags & ~s.everWanted) {
    s.everWanted |= newTags;
    walk(false, newTags);
  }
  s.broadPhase.Build();

  // The listeners come in the order of their serials, so sorting each one's contacts sorts them all.
  for (const Listener& listener : s.listeners) {
    const std::size_t first = s.contacts.size();
    const Shape own = listener.Get();
    s.broadPhase.Query(listener.bounds, listener.detectedTags, [&](std::uint32_t index) {
      const Candidate& other = s.candidates[index];
      if (other.object == listener.object || (other.body && other.body == listener.body)) return;
      if (!Overlap(own, other.shape.Get())) return;
      s.contacts.push_back({KeyOf(listener.serial, other.serial), listener.collider, other.collider, listener.hooks});
    });
    if (s.contacts.size() - first > 1) {
      std::ranges::sort(s.contacts.begin() + static_cast<std::ptrdiff_t>(first), s.contacts.end(), {}, &Contact::key);
    }
  }
}

void Physics::ReportContacts() {
  const PhysicsState& s = *state;
  const std::uint64_t switches = s.switches;
  // Both lists are sorted, so the last step's contacts are read alongside. They are read by place and by copy: a
  // report may make colliders, and the room that those make for contacts moves both lists.
  std::size_t earlier = 0;
  bool hasChanged = false;
  for (std::size_t i = 0; i < s.contacts.size(); ++i) {
    const auto [key, listener, other, hooks] = s.contacts[i];
    // An earlier report may have switched either of them off.
    if (s.switches != switches && key != KeyOf(listener->serial, other->serial)) continue;
    // Or changed what hears of contacts: a component's first call of a hook that it leaves alone does, and a new fish
    // meets others for the first time in most steps, so the listeners ask their objects again from then on.
    if (!Object::ContactChanges().empty()) {
      ForgetChangedObjects();
      hasChanged = true;
    }
    const std::uint8_t heard = hasChanged ? listener->TriggerHooks() : hooks;
    while (earlier < s.earlierContacts.size() && s.earlierContacts[earlier].key < key) ++earlier;
    const bool isEnter = earlier == s.earlierContacts.size() || s.earlierContacts[earlier].key != key;
    if ((heard & (isEnter ? World::kHearsEnter : World::kHearsStay)) == 0) continue;
    World::Get().RunTrigger(listener->GetObject(), *other, isEnter);
  }
}

bool Physics::Touches(Collider& collider, Vec2 center, float radius, std::uint32_t layerMask) {
  if ((layerMask >> collider.GetObject().Layer() & 1) == 0) return false;
  return Overlap(collider.Place(), {.points = {&center, 1}, .radius = radius});
}

Ref<Collider> Physics::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask) {
  for (Collider* collider : state->colliders) {
    if (Touches(*collider, center, radius, layerMask)) return collider;
  }
  return {};
}

std::vector<Ref<Collider>> Physics::OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : state->colliders) {
    if (Touches(*collider, center, radius, layerMask)) found.emplace_back(collider);
  }
  return found;
}

}  // namespace engine
