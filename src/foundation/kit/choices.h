#pragma once

#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/widget.h"
#include "foundation/widgets/ui_switch_toggle.h"

// Controls that hold a choice.
namespace kit {

/// A row for tabs, along the top of its parent. Put a card right under it.
Widget<ui::ToggleGroup> TabBar(Object& parent, std::string name);
/// Tabs share their bar's width, and the first starts out on. Bind it with OnChange.
Widget<ui::Toggle> Tab(const Widget<ui::ToggleGroup>& bar, std::string name, std::string_view key);
/// A cell of which one in its group is chosen. It shows its "Selection", over whatever is built under "Face".
Widget<ui::Toggle> Choice(Object& parent, std::string name, ui::ToggleGroup& group, Vec2 size);

/// A sliding on/off switch. Its owner calls SetUp with the state and a callback.
Widget<game::UISwitchToggle> Switch(Object& parent, std::string name);
/// A line of a settings page, as wide as its parent: a symbol such as "ui/icon_music", words, and a "Switch".
Widget<game::UISwitchToggle> SwitchRow(Object& parent, std::string name, std::string_view icon, std::string_view key);
/// A round button that is green while on, and grey and struck through while off.
Widget<game::UISwitchOnOff> RoundSwitch(Object& parent, std::string name, std::string_view icon);

/// One line for the player to type in.
Widget<ui::TextField> TextField(Object& parent, std::string name, Vec2 size = {560.f, 120.f});

}  // namespace kit
