/*
 * Builds the growth bar: three stages side by side, each a slider with a star at its end and a
 * shelf for prey icons. BuildGrowthBar makes a fixed pool of icons on the first shelf, and the
 * bar's onSetUp handler later moves the active ones to the shelf of their stage and hides stages
 * that aren't needed. AddGrowthStage can also be used alone for a single slider.
 */
#include "level_ui/templates/growth_bar_template.h"

#include "level_ui/growth/ui_menu_fish.h"
#include "level_ui/growth/ui_menu_growth.h"
#include "level_ui/templates/show_effects.h"

namespace game {
namespace {

constexpr int kStages = 3;
// The size of the icon pool. BuildGrowthBar makes no more icons than this, however many kinds of
// prey a level has.
constexpr int kIconSlots = 10;
constexpr float kSliderHeight = 44.f;
constexpr float kStarSize = 68.f;
constexpr float kIconSize = 96.f;
constexpr Color kTooBig = Color::Hex(0x56708f);

UIMenuFish& AddFishIcon(Object& parent) {
  const auto slot = kit::Make<UIMenuFish>(parent, "Fish", Vec2(kIconSize)).Hidden();
  slot->imgIcon = kit::Icon(slot, "Icon", {}).Stretch();
  slot->disableColor = kTooBig;
  slot->warningObj = kit::Icon(slot, "Warning", "ui/warning", 40).CenterAt(Anchor::TopRight, {-20, -24}).Hidden();
  return *slot;
}

}  // namespace

kit::Widget<ui::Slider> AddGrowthStage(Object& parent, std::string name) {
  const auto slider = kit::Bar(parent, std::move(name), kit::BarLook::Gold, {kit::kBarSize.x, kSliderHeight});
  const auto socket = kit::Icon(slider, "Socket", "ui/star_empty", kStarSize).CenterAt(Anchor::Right, {-4, 2});
  // The pop, the sparkle and the sound all hang on the star's object, so switching it on is enough
  // to start them.
  Object& star = kit::Icon(socket, "Star", "ui/star").Stretch().Hidden();
  PopIn(star);
  AddEffect(star, "sparkle_burst", {}, 0.6f);
  SoundTrigger::OnShow(star, SoundDefine::sfxReachMinestone);
  // The star follows the value both ways: 0.99 hides it, 1 shows it, and a bar that is reset loses
  // it again.
  slider->onValueChanged.Add(star, [&star](float value) { star.SetActive(value >= 1.f); });
  return slider;
}

void BuildGrowthBar(Object& root, UIMenuGrowth& bar) {
  const auto stages = kit::Row(root, "Stages", 0);
  stages->FillAcross();
  std::vector<Ref<Object>> shelves;
  std::vector<Ref<Object>> stageBoxes;
  for (int i = 1; i <= kStages; ++i) {
    const auto stage = kit::Box(stages, fmt::format("Stage{}", i)).Flexible();
    stageBoxes.push_back(stage);
    const auto slider = AddGrowthStage(stage, "Slider");
    // The insets leave the slider 128 - 84 = 44 units of height, and 34 free on the right. The
    // star's middle is 4 units inside the slider's end, so it reaches 30 beyond it and stays
    // within its own stage.
    slider.Stretch({0, 0, kStarSize / 2, kGrowthBarHeight - kSliderHeight});
    bar.slideLevel.push_back(slider);
    // The shelf is inset by 32, not 44, so it overlaps the slider by 12 units and is 96 high,
    // exactly one icon.
    shelves.push_back(kit::Row(stage, "Prey", -8).Stretch({0, kSliderHeight - 12, kStarSize / 2, 0}));
  }
  for (int i = 0; i < kIconSlots; ++i) bar.menuFish.emplace_back(AddFishIcon(*shelves.front()));

  // The handler runs after this function has returned, so it keeps copies of the two lists; the
  // bar outlives it and is held by reference.
  bar.onSetUp.Add(bar, [&bar, shelves, stageBoxes] {
    // A level with fewer growths than segments shows only the segments it can fill, and any with prey on them.
    std::vector<bool> hasPrey(shelves.size(), false);
    for (const auto& icon : bar.menuFish) {
      // Inactive icons are spare ones from the pool. They are skipped because their levelIdx may
      // mean nothing for this level.
      if (!icon->GetObject().IsActive()) continue;
      // levelIdx counts from 0, and at() throws for an index beyond the last stage.
      icon->GetObject().SetParent(shelves.at(icon->levelIdx), false);
      hasPrey.at(icon->levelIdx) = true;
    }
    // With two growths the third segment is hidden, unless an active icon has levelIdx 2.
    for (std::size_t i = 0; i < stageBoxes.size(); ++i) stageBoxes[i]->SetActive(i < bar.Growths() || hasPrey[i]);
  });
}

}  // namespace game
