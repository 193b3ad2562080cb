// What the result and the lose panel have in common.

#include "data/config/fish/fish_config.h"
#include "data/config/levels/level_config_data.h"
#include "level/game_controller.h"
#include "level_ui/panels/report_object.h"
#include "level_ui/templates/interface_parts.h"
#include "level_ui/templates/show_effects.h"
#include "level_ui/ui_ingame.h"

namespace game {
namespace {

constexpr float kFirstCardDelay = 0.3f;
// Card i starts 0.3 + 0.08 * i seconds after it is shown: the first at 0.3, the sixth at 0.7.
constexpr float kCardStagger = 0.08f;

}  // namespace

// Returns the cards in the order they stand in the row. Their pictures and amounts start empty,
// for the panel to fill. A count of zero leaves an empty row and list.
std::vector<Ref<ReportObject>> AddReportCards(Object& column, int count) {
  const auto row = kit::Row(column, "Catch", 12).High(200);
  row->FillAcross();
  std::vector<Ref<ReportObject>> cards;
  for (int i = 0; i < count; ++i) {
    const auto card = kit::Card(row, fmt::format("Catch{}", i + 1), kit::CardLook::Slot).Flexible();
    auto& report = card.Add<ReportObject>();
    report.avatarImg = kit::Icon(card, "Picture", {}).Stretch({8, 60, 8, 8});
    report.amountTxt = kit::Value(card, "Amount", {}, kit::Ink(48)).AlongBottom(60, 10, 8);
    report.starfishSprite = engine::Sprite::Load("ui/starfish");
    PopIn(card, kFirstCardDelay + kCardStagger * static_cast<float>(i));
    cards.emplace_back(report);
  }
  return cards;
}

kit::Widget<ui::Image> AddHeroPicture(Object& parent, UIIngame& hub, float size) {
  const auto picture = kit::Icon(parent, "Hero", {}, size);
  // The sprite is read at each showing and not while building, so it follows the level loaded by
  // then. The callback refers to the hub, which must outlive the picture.
  picture.Add<WhenShown>([&hub, &image = *picture] {
    image.SetSprite(hub.gameController->LevelData().mainCharacter.character->avatarSpr);
  });
  picture.Add<kit::Bob>();
  return picture;
}

kit::Widget<ui::VerticalLayout> AddReportPanel(Object& parent, std::string_view titleKey, std::string_view ribbon) {
  const auto panel = kit::Picture(parent, "Panel", "ui/panel").Wide(968);
  auto& column = panel.Add<ui::VerticalLayout>(20.f);
  column.Pad({56, 60, 56, 92}).FillAcross().FitLength();
  // Floating keeps the ribbon at the top edge, out of the column that stacks the other children of
  // the panel.
  kit::Ribbon(panel, titleKey, 760, ribbon).CenterAt(Anchor::Top, {0, -8}).Floating();
  PopIn(panel);
  return {panel.GetRect(), column};
}

}  // namespace game
