#pragma once

#include <cstdint>

#include "engine/core/static.h"

namespace engine {

/// Game time follows the time scale and stops in a pause; real time does not. Neither runs in the background.
enum class Clock { Game, Real };

/// The frame's clocks, in seconds since the application started.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  /// Game seconds since the last frame; inside a physics step, the step's length.
  static float Delta() { return state->inPhysicsStep ? kPhysicsStep : state->delta; }
  static float RealDelta() { return state->realDelta; }
  /// Real seconds since the last frame, but no more after a hitch than game time takes: what the delays and animations
  /// of the real clock count, so that a long frame does not carry them past the game's own.
  static float SteadyRealDelta() { return state->steadyRealDelta; }
  static float Delta(Clock clock) { return clock == Clock::Game ? Delta() : RealDelta(); }
  static double Now(Clock clock = Clock::Game) { return clock == Clock::Game ? state->now : state->realNow; }
  static std::uint64_t Frame() { return state->frame; }

  static float Scale() { return state->scale; }
  static void SetScale(float scale) { state->scale = scale > 0.f ? scale : 0.f; }
  static int TargetFrameRate() { return state->targetFrameRate; }
  static void SetTargetFrameRate(int framesPerSecond) { state->targetFrameRate = framesPerSecond; }

 private:
  friend class App;

  struct State {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float steadyRealDelta = 0;
    float scale = 1;
    int targetFrameRate = 60;
    std::uint64_t frame = 0;
    bool inPhysicsStep = false;
  };
  static Static<State> state;
};

}  // namespace engine
