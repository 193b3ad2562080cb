/*
 * Lets game code write names such as Ref, Object and Vec3 unqualified, by pulling in the core and
 * tween headers and adding using-declarations for them.
 */
#pragma once

// The engine's everyday names, brought into the game's namespace.

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/static.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace engine {
// A declaration is enough for the using lines below and for pointers and references; code that
// touches members needs the full type. The empty ui namespace likewise keeps the alias below valid
// without an interface header.
class Body;
class Collider;
class Json;
namespace ui {}
}  // namespace engine

namespace game {

namespace ui = engine::ui;

using engine::Body, engine::Collider, engine::Json;
using engine::Builder, engine::Catalog, engine::Component, engine::Object, engine::Scene, engine::Template;
using engine::Callback, engine::Entity, engine::Event, engine::Owner, engine::Ref, engine::Static;
using engine::Clock, engine::Fault, engine::Log, engine::Random, engine::Time;
using engine::Color, engine::Rect, engine::Vec2, engine::Vec3;
using engine::Ease, engine::LoopType, engine::Tween;
using engine::EndOfFrame, engine::NextFrame, engine::RealSeconds, engine::Seconds, engine::Until;
using engine::Routine, engine::RoutineHandle, engine::Task;

}  // namespace game
