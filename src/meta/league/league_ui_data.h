#pragma once

#include <string>
#include <vector>

#include "data/config/meta/leaderboard_config.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/localize_object.h"
#include "foundation/prelude.h"

namespace game {

/// How a league looks on the screens: its crest, the colour of its name, and the name.
struct LeagueUIData {
  LeagueTier tier{};
  std::string iconSprite;
  Color textColor;
  LocalizeObject text;
};

/// The look of every league, lowest first.
const std::vector<LeagueUIData>& LeagueLooks();
/// The look of that league, or of the lowest when it has none.
const LeagueUIData& LeagueLook(LeagueTier tier);
/// The look of that league in `looks`, or the first of them when it has none; the lowest league's look without any.
const LeagueUIData& LeagueLook(const std::vector<LeagueUIData>& looks, LeagueTier tier);
/// The league above, or the same at the top.
LeagueTier NextTier(LeagueTier tier);
inline constexpr LeagueTier kTopTier = LeagueTier::Champion;

/// One rung of the ladder of leagues.
class UILeagueItem : public Component {
 public:
  LeagueTier tier{};
  Ref<ui::Text> leagueName;
  Ref<ui::Text> totalPlayerDisplay;
  float nameSize = 0.f;  // the type size that the name is built with, before the ladder matches its rungs

  void SetData(const LeagueConfigData& config) const {
    leagueName->SetText(config.tierDisplayName.Content());
    totalPlayerDisplay->SetText(LeaderboardConfig::ConvertAbbreviatedFormat(config.totalPlayerDisplay));
  }
};

/// Sets the names of the rungs in one type size, that of the name that has to shrink most to fit its rung, so that a
/// short name does not stand out larger than its neighbours.
void MatchNameSizes(const std::vector<Ref<UILeagueItem>>& rungs);

/// The bar that leads up to a rung.
class UILeageWaveItem : public Component {
 public:
  LeagueTier tier{};
  Ref<ui::Slider> slider;

  /// From empty to full; (0, 0) fills it at once.
  Tween DoSlideAnim(float duration, float delay) {
    fill.Kill();
    slider->SetValue(slider->MinValue());
    if (duration <= 0.f && delay <= 0.f) {
      slider->SetValue(slider->MaxValue());
      return {};
    }
    fill = Tween::To(
               this, [this] { return slider->Value(); }, [this](float v) { slider->SetValue(v); }, slider->MaxValue(),
               duration)
               .Ease(Ease::Linear)
               .Delay(delay)
               .RealTime();
    return fill;
  }

 private:
  Tween fill;
};

/// The lobby's league button, whose crest follows the player's league.
class UILeagueButtonInLobby : public Component {
 public:
  Ref<ui::Image> leagueIcon;
  std::vector<LeagueUIData> leagueUIDatas = LeagueLooks();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowTier();
};

}  // namespace game
