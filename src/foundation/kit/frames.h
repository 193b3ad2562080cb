#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/view_container.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/widget.h"

// The roots that screens and dialogs are built on. Each covers the whole screen.
namespace kit {

/// A dialog's height, when it is to follow its content.
inline constexpr float kFitContent = 0.f;

/// A bare canvas: a heads-up display, a top bar.
Widget<ui::Canvas> Canvas(Object& root, engine::Sorting sorting = kScreenSorting);
/// A full screen: a canvas with a view container that shows and hides at once. Touches pass through its empty parts.
Widget<ui::ViewContainer> Screen(Object& root, engine::Sorting sorting = kScreenSorting);
/// A screen that swallows every touch and fades in over a "Dim" of that colour: for dialogs without a panel.
Widget<ui::ViewContainer> Overlay(Object& root, Color dim = kDim, engine::Sorting sorting = kDialogSorting);
/// A child of `parent` that covers it, but keeps out from under the banner ad.
Widget<ui::RectTransform> BannerSafeArea(Object& parent);

/// The parts of a dialog's frame.
struct Dialog {
  Widget<ui::ViewContainer> container;
  Widget<ui::Image> panel;         // for CloseButton, and whatever else hangs over the rim
  Widget<ui::Text> title;          // the ribbon
  Widget<ui::RectTransform> body;  // the room inside the rim and under the ribbon
};

/// A dimmed screen with a panel that pops in on real time, and a ribbon. With the height kFitContent the body is a
/// column, and the panel is as high as what is put into it.
Dialog DialogFrame(Object& root, std::string_view titleKey, Vec2 size = {920.f, kFitContent},
                   engine::Sorting sorting = kDialogSorting);

}  // namespace kit
