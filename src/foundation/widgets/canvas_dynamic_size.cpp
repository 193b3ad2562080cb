/*
 * Turns the banner's height into a top inset, starting with none and working it out again at each
 * banner event.
 */
#include "foundation/widgets/canvas_dynamic_size.h"

#include "engine/core/screen.h"
#include "engine/ui/space.h"
#include "level/game_event.h"
#include "startup/ads/max_ads.h"

namespace game {

void CanvasDynamicSize::OnCreate() {
  if (!rectTrans) rectTrans = ui::RectOf(GetObject());
  GameEvent::OnBannerAds->Add(this, &CanvasDynamicSize::OnBannerAdsShow);
  OnBannerAdsShow(false);
}

void CanvasDynamicSize::OnBannerAdsShow(bool isShow) {
  float inset = 0.f;
  if (isShow) {
    const float reference = ui::kReferenceSize.y, screen = engine::Screen::Height();
    // The larger height is divided by the smaller, so the factor is at least 1: against a
    // reference of 1000, screens of 500 and 2000 both give 2.
    const float scale = reference > screen ? reference / screen : screen / reference;
    Log::Error("Calculated scale factor: {}", scale);
    inset = *MAXAds::heightBanner * 2.f * scale * factorScale * rectTrans->GetObject().LocalScale().y;
  }
  rectTrans->SetOffsetMax({0.f, -inset});
}

}  // namespace game
