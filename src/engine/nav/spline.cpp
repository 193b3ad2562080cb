/*
 * Turns control points into samples at even distances along a smooth curve, so that a percent
 * finds its place by plain indexing. SetPoints traces the curve, measures it and samples it anew;
 * Evaluate and Project read the samples and convert between the object's space and the world.
 * Without points Evaluate throws, while Project returns 0. Triggers are kept apart, sorted for
 * Pass to walk from either end.
 */
#include "engine/nav/spline.h"

#include <limits>
#include <stdexcept>

#include "engine/core/object.h"

namespace engine {
namespace {

constexpr int kStepsPerSpan = 24;
constexpr float kSampleSpacing = 0.2f;

/// The Catmull-Rom curve between `b` and `c`.
Vec2 Curve(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  // Gives exactly `b` at t = 0 and `c` at t = 1, where the bracket comes to 2c - 2b, so
  // neighbouring spans join.
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

/// The curve as a chain of short, uneven steps.
std::vector<Vec2> Trace(std::span<const Vec2> points) {
  std::vector<Vec2> chain;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 from = points[i], to = points[i + 1];
    // An end has no outer neighbour, so the inner one is mirrored: from (0, 0) to (1, 0) gives
    // (-1, 0).
    const Vec2 before = i > 0 ? points[i - 1] : 2.f * from - to;
    const Vec2 after = i + 2 < points.size() ? points[i + 2] : 2.f * to - from;
    for (int step = 0; step < kStepsPerSpan; ++step) {
      chain.push_back(Curve(before, from, to, after, static_cast<float>(step) / kStepsPerSpan));
    }
  }
  // Spans stop one step short of their end, which the next one supplies; only the last point is
  // left to add.
  chain.push_back(points.back());
  return chain;
}

}  // namespace

Spline& Spline::SetPoints(std::span<const Vec2> controlPoints) {
  if (controlPoints.size() < 2) throw std::invalid_argument("A spline needs at least two points");
  const std::vector<Vec2> chain = Trace(controlPoints);
  std::vector<float> reach{0.f};
  for (std::size_t i = 1; i < chain.size(); ++i) reach.push_back(reach.back() + Distance(chain[i - 1], chain[i]));
  length = reach.back();

  // Rounds up to keep the spacing within kSampleSpacing: a length of 1.1 gives 6 spans and 7
  // samples. A length of 0 still gets one span, so nothing divides by zero.
  const auto spans = static_cast<std::size_t>(length / kSampleSpacing) + 1;
  samples.resize(spans + 1);
  // `wanted` only grows, so `link` never has to go back.
  for (std::size_t i = 0, link = 1; i <= spans; ++i) {
    const float wanted = length * (static_cast<float>(i) / static_cast<float>(spans));
    while (link + 1 < chain.size() && reach[link] < wanted) ++link;
    samples[i].position = Lerp(chain[link - 1], chain[link], InverseLerp(reach[link - 1], reach[link], wanted));
  }
  for (std::size_t i = 0; i <= spans; ++i) {
    samples[i].forward = Normalized(samples[std::min(i + 1, spans)].position - samples[i > 0 ? i - 1 : 0].position);
  }
  return *this;
}

SplineSample Spline::Evaluate(float percent) const {
  if (samples.empty()) throw std::logic_error("The spline has no points");
  const float place = Clamp01(percent) * static_cast<float>(samples.size() - 1);
  // At percent 1 `place` is the last index; stopping one earlier keeps `index + 1` in range, with
  // a share of 1.
  const std::size_t index = std::min(static_cast<std::size_t>(place), samples.size() - 2);
  const SplineSample &from = samples[index], &to = samples[index + 1];
  const float share = place - static_cast<float>(index);
  const Affine& world = GetObject().WorldMatrix();
  return {world.Point(Lerp(from.position, to.position, share)),
          Normalized(world.Vector(Lerp(from.forward, to.forward, share)))};
}

float Spline::Project(Vec2 point) const {
  const Vec2 local = GetObject().ToLocal(point);
  float nearest = std::numeric_limits<float>::max();
  float percent = 0.f;
  for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
    const Vec2 from = samples[i].position, span = samples[i + 1].position - from;
    const float share = InverseLerp(0.f, LengthSquared(span), Dot(local - from, span));
    if (const float gap = LengthSquared(from + span * share - local); gap < nearest) {
      nearest = gap;
      percent = (static_cast<float>(i) + share) / static_cast<float>(samples.size() - 1);
    }
  }
  return percent;
}

void Spline::AddTrigger(float percent, Callback<> onPass) {
  // Triggers at the same percent keep the order in which they were added, which is reversed on the
  // way back.
  const auto later = std::ranges::upper_bound(triggers, percent, {}, &Trigger::percent);
  triggers.insert(later, {percent, std::move(onPass)});
}

void Spline::Pass(float from, float to) {
  const bool isForward = from < to;
  for (std::size_t i = 0; i < triggers.size(); ++i) {
    const Trigger& trigger = triggers[isForward ? i : triggers.size() - 1 - i];
    const float at = trigger.percent;
    // Leaves out `from`, so a step from 0.4 to 0.5 calls a trigger at 0.5 and the next one, from
    // 0.5, does not.
    if (isForward ? from < at && at <= to : to <= at && at < from) trigger.onPass();
  }
}

}  // namespace engine
