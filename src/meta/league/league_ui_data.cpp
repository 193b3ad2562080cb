/*
 * Supplies the icon, colour and name that stand for each league tier, brings the ladder's names to
 * one type size, and keeps the lobby button's crest current. Look-ups go by tier over a list,
 * either the shared built-in one or a component's own copy, and fall back to an entry instead of
 * failing. The button redraws when it is enabled and on each OnGetNewTier event until it is
 * disabled.
 */
#include "meta/league/league_ui_data.h"

#include <algorithm>
#include <limits>

#include "data/save/leaderboard_save_data.h"
#include "engine/ui/image.h"
#include "meta/league/new_league_dialog.h"

namespace game {

const std::vector<LeagueUIData>& LeagueLooks() {
  static const std::vector<LeagueUIData> looks = {
      {LeagueTier::Bronze, "meta/league_bronze", Color::Hex(0xd98a4e), {.localizedContent = "league_tiers.bronze"}},
      {LeagueTier::Silver, "meta/league_silver", Color::Hex(0xb8c7dc), {.localizedContent = "league_tiers.silver"}},
      {LeagueTier::Gold, "meta/league_gold", Color::Hex(0xffc93c), {.localizedContent = "league_tiers.gold"}},
      {LeagueTier::Platinum,
       "meta/league_platinum",
       Color::Hex(0x7fd8f0),
       {.localizedContent = "league_tiers.platinum"}},
      {LeagueTier::Champion,
       "meta/league_champion",
       Color::Hex(0xc58cff),
       {.localizedContent = "league_tiers.champion"}},
  };
  return looks;
}

void MatchNameSizes(const std::vector<Ref<UILeagueItem>>& rungs) {
  float fitting = std::numeric_limits<float>::infinity();
  for (const Ref<UILeagueItem>& rung : rungs) {
    // The built size is remembered on the first pass and restored before measuring. Otherwise a
    // second call would start from the shrunk size, and the names could never grow back.
    if (rung->nameSize <= 0.f) rung->nameSize = rung->leagueName->Style().size;
    rung->leagueName->SetSize(rung->nameSize);
    // Names without letters do not count towards the minimum. Fitted sizes of 30, 24 and 28 give
    // 24 for all rungs.
    if (rung->leagueName->LetterCount() > 0) fitting = std::min(fitting, rung->leagueName->Arranged().TypeSize());
  }
  // Still infinite means that no rung had a letter to measure, so there is no size to apply.
  if (fitting == std::numeric_limits<float>::infinity()) return;
  for (const Ref<UILeagueItem>& rung : rungs) rung->leagueName->SetSize(fitting);
}

const LeagueUIData& LeagueLook(LeagueTier tier) { return LeagueLook(LeagueLooks(), tier); }

const LeagueUIData& LeagueLook(const std::vector<LeagueUIData>& looks, LeagueTier tier) {
  // front() needs at least one element, so an empty list falls back to the built-in looks.
  if (looks.empty()) return LeagueLooks().front();
  const auto found = std::ranges::find(looks, tier, &LeagueUIData::tier);
  return found != looks.end() ? *found : looks.front();
}

LeagueTier NextTier(LeagueTier tier) {
  // Relies on the tiers having consecutive values in ascending order.
  return tier == kTopTier ? tier : static_cast<LeagueTier>(static_cast<int>(tier) + 1);
}

void UILeagueButtonInLobby::OnEnable() {
  ShowTier();
  // Removing first keeps a single subscription, so ShowTier does not run twice per event.
  NewLeagueDialog::OnGetNewTier->Remove(this);
  NewLeagueDialog::OnGetNewTier->Add(this, &UILeagueButtonInLobby::ShowTier);
}

void UILeagueButtonInLobby::OnDisable() { NewLeagueDialog::OnGetNewTier->Remove(this); }

void UILeagueButtonInLobby::ShowTier() {
  leagueIcon->SetSprite(LeagueLook(leagueUIDatas, LeaderboardSaveData::Ins()->userLeagueTier).iconSprite);
}

}  // namespace game
