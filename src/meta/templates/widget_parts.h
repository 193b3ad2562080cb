#pragma once

// Pieces that several of the player's dialogs share.

#include "engine/ui/toggle.h"
#include "foundation/kit/kit.h"

namespace game {

class LanguageGroup;
class NotifyItem;

/// A red dot on the corner of `parent`, hidden until there is news.
NotifyItem& RedDot(Object& parent);
/// The gold bar that slides under the chosen tab of `tabs`.
kit::Widget<ui::Image> TabMarker(Object& parent, ui::ToggleGroup& tabs);
/// Shows `page` while `tab` is on, and moves `marker` under the tab.
void ShowPageWithTab(const kit::Widget<ui::Toggle>& tab, const kit::Widget<ui::RectTransform>& page,
                     const kit::Widget<ui::Image>& marker);
/// A flag button for each language of the game in `row`, each with the tick that marks the chosen one.
void AddLanguageButtons(Object& row, LanguageGroup& group, kit::CardLook look);

}  // namespace game
