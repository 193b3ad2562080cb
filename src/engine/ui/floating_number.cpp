/*
 * Shows short texts that pop up, rise and fade. Spawn takes an idle copy under the parent or makes
 * one, resets it and poses it; OnUpdate ages it and switches it off at the end, which makes it
 * idle again.
 */
#include "engine/ui/floating_number.h"

#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

// Shares of its life.
constexpr float kPopEnd = 0.2f;
constexpr float kFadeStart = 0.65f;

}  // namespace

FloatingNumber& FloatingNumber::Spawn(const Template& sample, Object& parent, Vec2 localPoint, std::string_view text,
                                      Color color) {
  Ref<FloatingNumber> number;
  for (const Object* child : parent.Children()) {
    const auto idle = child->IsActive() ? nullptr : child->Get<FloatingNumber>();
    // Only a copy of the same sample will do, since another may look different.
    if (idle && idle->templateId == sample.Id()) number = idle;
  }
  if (!number) number = sample.Instantiate(parent).Get<FloatingNumber>();

  number->templateId = sample.Id();
  number->start = localPoint;
  number->age = 0.f;
  Object& object = number->GetObject();
  object.Get<Text>()->SetText(text).SetColor(color);
  object.SetAsLastSibling();
  object.SetActive(true);
  // Posed at once, so that a copy used again does not appear as its last run left it.
  number->Pose();
  return *number;
}

void FloatingNumber::OnUpdate() {
  age += Time::Delta();
  age < seconds ? Pose() : GetObject().SetActive(false);
}

void FloatingNumber::Pose() {
  const float life = Clamp01(age / seconds);
  GetObject().SetLocalPosition(start + Vec2(0.f, rise * Eased(Ease::OutQuad, life)));
  GetObject().SetLocalScale(Eased(Ease::OutBack, InverseLerp(0.f, kPopEnd, life)));
  // With a life of 1 second, the alpha is still 1 at 0.65 and is 0.5 at 0.825.
  GetObject().Get<Text>()->SetAlpha(1.f - InverseLerp(kFadeStart, 1.f, life));
}

}  // namespace engine::ui
