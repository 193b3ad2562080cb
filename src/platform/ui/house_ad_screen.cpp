/*
 * Shows the house ads through the AdScreen interface, which MakeHouseAdScreen hands out. It keeps
 * two references: the card shown last, which HouseCard builds and which destroys itself on
 * closing, and a single banner, which the first SetBannerVisible builds and later calls switch on
 * and off.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/ads/ad_screen.h"
#include "platform/ui/card_parts.h"
#include "platform/ui/house_card.h"

namespace platform {
namespace {

using engine::Object;

constexpr int kBannerOrder = 1000;
constexpr float kBannerHeight = 136;
constexpr float kReferenceWidth = 1080;

void BuildBanner(Object& root) {
  root.Add<ui::Canvas>(engine::SortingLayer::Top, kBannerOrder);
  auto& strip = ui::AddRect(root, "Strip").AlongTop(kBannerHeight);
  strip.Add<ui::Image>(kInk).BlockTouches();
  auto& card = ui::AddRect(strip, "Card").Centered({1000, kBannerHeight - 16});
  card.Add<ui::Image>("ui/card_raised");
  ui::AddRect(card, "Badge").At(ui::Anchor::Left, {32, 4}, {88, 88}).Add<ui::Image>("ui/ad");
  ui::AddRect(card, "Fish").At(ui::Anchor::Right, {-32, 4}, {88, 88}).Add<ui::Image>("ui/fish");
  ui::AddRect(card, "Message").Stretch({136, 16, 136, 8}).Add<ui::Text>(InkStyle(36)).SetKey("platform.banner");
}

class HouseAdScreen final : public AdScreen {
 public:
  // False before the first card and again as soon as Close has doomed one, even if the reference
  // still finds it.
  bool HasCard() const override { return card && card->IsOpen(); }
  void ShowAdCard(AdFormat format, float seconds, std::function<void(bool)> onClosed) override {
    card = HouseCard::ShowAd(format, seconds, std::move(onClosed));
  }
  void ShowConsentCard(std::function<void(bool)> onAnswered) override {
    card = HouseCard::ShowConsent(std::move(onAnswered));
  }
  void ShowReportCard(const std::string& text) override { card = HouseCard::ShowReport(text); }

  void SetBannerVisible(bool visible) override {
    // A first call with false also builds the banner, then hides it.
    if (!banner) {
      banner = Object::Create("HouseBanner", {}, BuildBanner);
      banner->KeepAcrossScenes();
    }
    banner->SetActive(visible);
  }
  // Scales the strip from its reference width: at 1440 pixels, 136 * 1440 / 1080 is about 181
  // pixels.
  float BannerHeight(float widthPixels) const override { return kBannerHeight * widthPixels / kReferenceWidth; }

 private:
  engine::Ref<HouseCard> card;
  engine::Ref<Object> banner;
};

}  // namespace

std::unique_ptr<AdScreen> MakeHouseAdScreen() { return std::make_unique<HouseAdScreen>(); }

}  // namespace platform
