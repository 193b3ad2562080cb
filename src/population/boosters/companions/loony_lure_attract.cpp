/*
 * Pulls a lure in a straight line to its goal while the given fish are attracted to it. SetUp
 * poses the model and starts the tween that moves the body; the late update then keeps the front
 * point of the line on the lure.
 */
#include "population/boosters/companions/loony_lure_attract.h"

#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "level/fish/fish.h"

namespace game {

void LoonyLureAttract::SetUp(const Vec3& endPoint, float duration, const std::vector<Ref<Fish>>& allFish) {
  Object& self = GetObject();
  // The buff gets the same duration as the tween below, so the pull lasts as long as the journey.
  for (const auto& fish : allFish) fish->AddTimedBuff(BuffDefine::Attract, 0.f, duration, Ref<Object>(self));

  const Vec2 start = self.Position2D();
  const Vec2 end(endPoint);
  rigid->SetPosition(start);
  const bool goesRight = start.x < end.x;
  model->SetLocalAngles(goesRight ? eulerLeftToRight : eulerRightToLeft);
  model->SetLocalPosition(goesRight ? localPosLeftToRight : localPosRightToLeft);
  self.SetLocalRotation(engine::AngleOf(end - start));
  line->points = {start, end};
  Tween::MoveBody(rigid, end, duration).Ease(Ease::InSine).OnComplete(this, [this] { GetObject().SetActive(false); });
}

// Late, so that the line ends exactly where the lure is drawn.
void LoonyLureAttract::OnLateUpdate() {
  if (!line->points.empty()) line->points.front() = GetObject().Position2D();
}

}  // namespace game
