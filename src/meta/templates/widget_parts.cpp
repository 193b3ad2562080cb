/*
 * Builds small interface parts onto objects the caller passes in and wires them to the components
 * that drive them. The marker from TabMarker goes to ShowPageWithTab for the tabs of the same bar,
 * so several UITabSelected components move one image. A change of tab slides it, while a bar that
 * comes into view has it placed at once.
 */
#include "meta/templates/widget_parts.h"

#include "data/database.h"
#include "meta/settings/setting_dialog.h"
#include "meta/widgets/notify_item.h"
#include "meta/widgets/ui_tab_selected.h"

namespace game {
namespace {

constexpr Vec2 kMarkerSize{200.f, 14.f};

/// Puts the marker under the tab that is on whenever its bar comes into view, once the bar has been laid out.
class TabMarkerPlacer : public Component {
 public:
  Ref<ui::ToggleGroup> tabs;

 private:
  void OnEnable() override { StartRoutine(Place()); }

  Routine Place() {
    co_await NextFrame();
    const Ref<ui::Toggle> current = tabs->Current();
    if (!current) co_return;
    // With no tab on, or a tab without a UITabSelected, the marker stays where it was built.
    if (const auto selected = current->GetObject().Get<UITabSelected>()) selected->ForceShowSelected();
  }
};

}  // namespace

NotifyItem& RedDot(Object& parent) {
  auto& notify = parent.Add<NotifyItem>();
  notify.notifyObj = kit::Dot(parent).Hidden();
  return notify;
}

kit::Widget<ui::Image> TabMarker(Object& parent, ui::ToggleGroup& tabs) {
  const auto marker = kit::Picture(parent, "TabMarker", "ui/rounded_small")
                          .CenterAt(Anchor::Top, {0, -112}, kMarkerSize)
                          .Tint(kit::kGold)
                          .Floating();
  marker.Add<TabMarkerPlacer>().tabs = tabs;
  return marker;
}

void ShowPageWithTab(const kit::Widget<ui::Toggle>& tab, const kit::Widget<ui::RectTransform>& page,
                     const kit::Widget<ui::Image>& marker) {
  auto& selected = tab.Add<UITabSelected>();
  selected.uiTab = tab;
  selected.hightLightObj = marker;
  selected.pointHightlight = kit::Box(tab, "MarkerPlace").CenterAt(Anchor::Bottom, {0, 8}, kMarkerSize);
  Object& pageObject = page;
  // Runs for both values: a tab going off must hide its page and have its name recoloured, and
  // ShowSelected then returns before it touches the marker.
  tab.OnChange(selected, [&selected, &pageObject](bool isOn) {
    pageObject.SetActive(isOn);
    selected.ShowSelected();
  });
}

void AddLanguageButtons(Object& row, LanguageGroup& group, kit::CardLook look) {
  const auto& languages = Database::languageConfig()->data;
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const int index = static_cast<int>(i);
    const auto button = kit::BlankButton(row, fmt::format("Language{}", i), {176, 136});
    button.OnClick(group, [&group, index] { group.LocaleSelected(index); });
    Object& face = button.Child("Face");
    kit::Card(face, "Card", look);
    kit::Picture(face, "Flag", fmt::format("meta/flag_{}", languages[i].language)).CenterAt(Anchor::Center, {0, 4});
    // Ticks are appended in the order of the languages, so with a list that starts empty,
    // checker[i] belongs to the button that sends index i.
    group.checker.emplace_back(
        kit::Icon(face, "Check", "ui/tick", 64).CenterAt(Anchor::BottomRight, {-12, 12}).Hidden());
  }
}

}  // namespace game
