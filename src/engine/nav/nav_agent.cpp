/*
 * Finds the body once; each enabling starts at rest with full health.
 */
#include "engine/nav/nav_agent.h"

#include "engine/core/object.h"
#include "engine/physics/body.h"

namespace engine {

void NavAgent::OnCreate() { body = GetObject().Get<Body>(); }

void NavAgent::OnEnable() {
  velocity = {};
  health = 1.f;
}

}  // namespace engine
