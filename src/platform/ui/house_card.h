#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "platform/ads/ad_info.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace platform {

/// A card of the ad services. It covers the screen, outlasts scene changes and stops game time until the player
/// closes it; then it destroys itself and gives its answer.
class HouseCard : public engine::Component {
 public:
  using Answer = std::function<void(bool)>;

  /// "HouseAd", with "Close" from the start and "Continue" after the countdown. Answers whether that had run out.
  static HouseCard& ShowAd(AdFormat format, float seconds, Answer onClosed);
  /// "ConsentCard", with "Allow" and "Refuse".
  static HouseCard& ShowConsent(Answer onAnswered);
  /// "AdReport", with "Close".
  static HouseCard& ShowReport(const std::string& text);

  bool IsOpen() const { return !GetObject().IsDoomed(); }

 private:
  static HouseCard& Open(std::string name, Answer onClosed, const std::function<void(HouseCard&)>& build);

  engine::Routine CountDown(float seconds, engine::Ref<engine::ui::Slider> bar, engine::Ref<engine::ui::Text> label,
                            engine::Ref<engine::Object> continueButton);
  void Close(bool answer);

  Answer onClosed;
  float gameTimeScale = 1;
  bool isWatched = false;
};

}  // namespace platform
