/*
 * Builds the roots of screens in layers: Canvas stretches the given root and adds a canvas, Screen
 * adds a view container, and Modal adds the pointer trigger and the dim. Overlay and DialogFrame
 * start from Modal and differ in what they animate. These components go onto the caller's own
 * root, while the dim and the panel become its children.
 */
#include "foundation/kit/frames.h"

#include "engine/ui/pointer.h"
#include "foundation/kit/pictures.h"
#include "foundation/widgets/canvas_dynamic_size.h"

namespace kit {
namespace {

constexpr ui::Insets kBodyInsets{56, 64, 56, 104};
constexpr float kRibbonClearance = 220.f;  // the corners that it leaves free, both together
constexpr float kWidestRibbon = 720.f;
constexpr float kBannerFactor = 0.66f;  // just clears the banner on the narrowest screen

/// A screen that swallows touches, with a dim that is not animated yet.
Widget<ui::ViewContainer> Modal(Object& root, Color dim, engine::Sorting sorting) {
  const auto screen = Screen(root, sorting);
  root.Add<ui::PointerTrigger>();
  // The first child made here, so what is built under the root afterwards draws over it.
  Wash(root, "Dim", dim);
  return screen;
}

}  // namespace

Widget<ui::Canvas> Canvas(Object& root, engine::Sorting sorting) {
  ui::RectTransform& rect = ui::RectOf(root).Stretch();
  return {rect, root.Add<ui::Canvas>(sorting.layer, sorting.order)};
}

Widget<ui::ViewContainer> Screen(Object& root, engine::Sorting sorting) {
  // The braces evaluate from left to right, so the canvas is on the root before the view container
  // is added.
  return {Canvas(root, sorting).GetRect(), root.Add<ui::ViewContainer>()};
}

Widget<ui::ViewContainer> Overlay(Object& root, Color dim, engine::Sorting sorting) {
  const auto overlay = Modal(root, dim, sorting);
  // Fades the root as a whole, content included, whereas DialogFrame fades only the dim and pops
  // the panel.
  overlay->Animate(root, ui::Transition::Fade());
  return overlay;
}

Widget<ui::RectTransform> BannerSafeArea(Object& parent) {
  const auto area = Box(parent, "SafeArea");
  area.Add<game::CanvasDynamicSize>().factorScale = kBannerFactor;
  return area;
}

Dialog DialogFrame(Object& root, std::string_view titleKey, Vec2 size, engine::Sorting sorting) {
  const auto container = Modal(root, kDim, sorting);
  const auto panel = Panel(root, "Panel", size);
  // Finds the dim by the name that Modal gave it, so the two must be changed together.
  container->Animate(container.Child("Dim"), ui::Transition::Fade()).Animate(panel, ui::Transition::Pop());
  container->onShow.Add(game::SoundTrigger::OnCall(root, game::SoundDefine::sfxDialogShow),
                        &game::SoundTrigger::PlayWithEvent);

  const auto body = Box(panel, "Body").Stretch(kBodyInsets);
  // Height runs upwards here: the items size the body's column, and the body plus the padding
  // sizes the panel. With a fixed height the stretched body alone is enough.
  if (size.y == kFitContent) {
    panel.Add<ui::VerticalLayout>().Pad(kBodyInsets).FillAcross().FitLength();
    body.Add<ui::VerticalLayout>(kGap).FitLength();
  }
  // A panel 920 wide gets a ribbon of 920 - 220 = 700; one 1000 wide would get 780 and is held to
  // 720.
  const float ribbonWidth = std::min(size.x - kRibbonClearance, kWidestRibbon);
  // Floating keeps the ribbon out of the panel's column, where it would otherwise take up a row.
  const auto title = Ribbon(panel, titleKey, ribbonWidth).CenterAt(Anchor::Top, {0, -8}).Floating();
  return {container, panel, title, body};
}

}  // namespace kit
