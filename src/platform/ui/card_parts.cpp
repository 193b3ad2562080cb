/*
 * Builds the shared widgets of the console and the cards: a panel with a title ribbon, text
 * buttons, round buttons and a close button. Each function adds a child rect, dresses it with
 * images and text and returns a reference, so the caller can place the widget and attach its click
 * handler afterwards. Wording arrives as text keys, colours and icons as the tail of a sprite's
 * name.
 */
#include "platform/ui/card_parts.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace platform {

ui::RectTransform& AddPanel(engine::Object& root, engine::Vec2 size, std::string_view titleKey) {
  constexpr float kPopFromScale = 0.8f;
  constexpr float kPopSeconds = 0.25f;
  auto& panel = ui::AddRect(root, "Panel").Centered(size);
  panel.Add<ui::Image>("ui/panel");
  auto& ribbon = ui::AddRect(panel, "Ribbon").CenterAt(ui::Anchor::Top, {0, -8}, {660, 140});
  ribbon.Add<ui::Image>("ui/ribbon_blue");
  ui::AddRect(ribbon, "Title").Stretch({80, 36, 80, 8}).Add<ui::Text>(OutlinedStyle(60)).SetKey(titleKey);
  panel.GetObject().SetLocalScale(engine::Vec3(kPopFromScale));
  // Runs on real time, because HouseCard sets the game's time scale to 0 and the panel would
  // otherwise stay at 0.8 of its size.
  engine::Tween::Scale(panel.GetObject(), 1.f, kPopSeconds).Ease(engine::Ease::OutBack).RealTime().Protected();
  return panel;
}

ui::Button& AddTextButton(engine::Object& parent, std::string name, std::string_view colour, std::string_view textKey) {
  auto& rect = ui::AddRect(parent, std::move(name)).Centered(kButtonSize);
  rect.Add<ui::Image>(fmt::format("ui/button_{}", colour));
  ui::AddRect(rect, "Label").Stretch({32, 30, 32, 12}).Add<ui::Text>(OutlinedStyle(52)).SetKey(textKey);
  return rect.Add<ui::Button>();
}

ui::Button& AddRoundButton(engine::Object& parent, std::string name, std::string_view colour, std::string_view icon) {
  auto& rect = ui::AddRect(parent, std::move(name)).Centered({128, 128});
  rect.Add<ui::Image>(fmt::format("ui/round_{}", colour));
  ui::AddRect(rect, "Icon").Centered({72, 72}, {0, 6}).Add<ui::Image>(fmt::format("ui/icon_{}", icon));
  return rect.Add<ui::Button>();
}

ui::Button& AddCloseButton(engine::Object& panel) {
  auto& close = AddRoundButton(panel, "Close", "red", "close");
  // Overrides the centred place that AddRoundButton gives.
  close.GetRect().CenterAt(ui::Anchor::TopRight, {-32, -32}, {128, 128});
  close.answersBack = true;
  return close;
}

}  // namespace platform
