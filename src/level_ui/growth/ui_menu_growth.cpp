/*
 * SetUp zeroes the sliders, deals the fish of the first groups out to a fixed set of icons, and
 * only then fires `onSetUp`, so that listeners find the icons filled. A group's index becomes its
 * icons' `levelIdx`, which later decides what is lit and what counts as newly edible. Slider
 * updates come through the game event and read stage and experience from the fish itself.
 */
#include "level_ui/growth/ui_menu_growth.h"

#include "data/config/fish/enemy_config.h"
#include "data/config/fish/fish_config.h"
#include "engine/ui/slider.h"
#include "level/fish/main_character.h"
#include "level/game_event.h"
#include "level_ui/growth/ui_menu_fish.h"

namespace game {
namespace {

constexpr std::size_t kShownGroups = 3;

}  // namespace

void UIMenuGrowth::SetUp(Ref<MainCharacter> fish, const std::vector<float>& thresholds,
                         const std::vector<EnemyConfigGroup>& enemies) {
  mainCharacter = fish;
  exp = thresholds;
  for (const auto& slider : slideLevel) slider->SetValue(0.f);
  FillIcons(enemies);
  GameEvent::OnUpdateUILevel->Set(this, &UIMenuGrowth::UpdateSlider);
  onSetUp();
}

void UIMenuGrowth::FillIcons(const std::vector<EnemyConfigGroup>& enemies) {
  for (const auto& icon : menuFish) icon->GetObject().SetActive(false);
  auto free = menuFish.begin();
  for (std::size_t group = 0; group < std::min(enemies.size(), kShownGroups); ++group) {
    for (const EnemyConfig& enemy : enemies[group].fishes) {
      // A skipped fish uses up no icon, so the filled ones stay together at the front; once the
      // icons run out, the remaining fish get none.
      if (enemy.ignoreMenuGrowth || enemy.fishConfigs.empty() || free == menuFish.end()) continue;
      UIMenuFish& icon = **free++;
      icon.GetObject().SetActive(true);
      // Group 0 starts lit because its `levelIdx` of 0 is met from the first stage.
      icon.SetUp(engine::Sprite::Load(enemy.fishConfigs.front()->avatarSpr), group == 0);
      icon.levelIdx = static_cast<int>(group);
    }
  }
}

std::optional<UIMenuGrowth::Progress> UIMenuGrowth::CurrentProgress() const {
  const auto stage = static_cast<std::size_t>(mainCharacter->Stage());
  // With two thresholds, stages 0 and 1 have progress and stage 2 has none, even if a third slider
  // exists.
  if (stage >= slideLevel.size() || stage >= exp.size()) return std::nullopt;
  return Progress{stage, mainCharacter->Exp(), exp[stage]};
}

void UIMenuGrowth::UpdateSlider() {
  const auto progress = CurrentProgress();
  if (!progress) return;
  // A head start skips stages without earning their experience.
  for (std::size_t done = 0; done < progress->stage; ++done) slideLevel[done]->SetValue(1.f);
  slideLevel[progress->stage]->SetValue(progress->Share());
}

void UIMenuGrowth::UpdateFishMenu(int stage) {
  for (const auto& icon : menuFish) icon->Active(stage >= icon->levelIdx);
}

void UIMenuGrowth::GetSpriteAtLevelIndex(int stage, std::vector<engine::Sprite>& into) const {
  into.clear();
  for (const auto& icon : menuFish) {
    // An icon left out of this level may still hold the `levelIdx` of an earlier SetUp, so it has
    // to be active as well.
    if (icon->GetObject().IsActive() && icon->levelIdx == stage) into.push_back(icon->FishSprite());
  }
}

}  // namespace game
