#pragma once

#include <vector>

#include "foundation/kit/kit.h"

// The pieces that BuildLevelInterface puts together. Each adds its objects to `parent` and hands the hub its
// references.

namespace game {

class ReportObject;
class UIIngame;
class UIReborn;

/// Score, lives, level, frenzy, growth bar, timers and the pause button, along the top.
void AddHeadsUpDisplay(Object& parent, UIIngame& hub, bool timed);
/// Arrows, the poison ring and the thought bubble: what follows something in the water.
void AddFollowers(Object& parent, UIIngame& hub);
/// The steering, the skill buttons and the booster buttons.
void AddControls(Object& parent, UIIngame& hub);
/// The scores that pop up in the water. The heads-up display must stand.
void AddScorePopups(Object& parent, UIIngame& hub);

void AddBanners(Object& parent, UIIngame& hub, bool timed);
void AddAchievementToast(Object& parent, UIIngame& hub);
void AddDoubleExpOffer(Object& parent, UIIngame& hub);
void AddBoosterHint(Object& parent, UIIngame& hub);

void AddPreBoosterPanel(Object& parent, UIIngame& hub);
void AddResultPanel(Object& parent, UIIngame& hub, bool timed);
UIReborn& AddLosePanel(Object& parent, UIIngame& hub);
void AddPausePanel(Object& parent, UIIngame& hub, UIReborn& losePanel);

/// Puts the joysticks to rest on the side that the save asks for, and the buttons opposite.
void FollowSavedSide(UIIngame& hub);

// Shared by the result and the lose panel.

/// A line of cards that share the width of a column.
std::vector<Ref<ReportObject>> AddReportCards(Object& column, int count);
/// The picture of the player's fish.
kit::Widget<ui::Image> AddHeroPicture(Object& parent, UIIngame& hub, float size);
/// A panel with a ribbon, as high as what goes into the column that this returns.
kit::Widget<ui::VerticalLayout> AddReportPanel(Object& parent, std::string_view titleKey, std::string_view ribbon);

}  // namespace game
