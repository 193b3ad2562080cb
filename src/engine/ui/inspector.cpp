#include "engine/ui/inspector.h"

#include <optional>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/space.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

constexpr float kFadedOut = 1.f / 255.f;

/// A canvas's place from back to front: its sorting, then its number in the order of the tree.
using Rank = std::pair<Sorting, int>;

/// What an interface object inherits from those above it.
struct Setting {
  std::optional<Rank> top;  // none: outside every canvas
  Rank rank;
  Rect clip = ScreenBounds();
  float alpha = 1.f;
  bool blocksTouches = true;
  int depth = 0;
};

bool IsLive(const Component* component) { return component && component->IsLive(); }

/// What the walk is for: what is drawn, or what takes touches.
enum class Sight { Drawn, Touched };

template <class Visitor>
void Walk(Object& object, Setting setting, int& canvasCount, Sight sight, Visitor& visitor) {
  if (setting.top || IsLive(object.Get<Canvas>().Get())) {
    const Parts parts = Parts::Of(object);
    if (IsLive(parts.canvas)) setting.rank = {parts.canvas->sorting, canvasCount++};
    if (!setting.top) setting.top = setting.rank;
    if (IsLive(parts.mask)) setting.clip = setting.clip.Intersection(parts.rect->Bounds());
    if (IsLive(parts.group)) {
      setting.alpha *= parts.group->Alpha();
      setting.blocksTouches &= parts.group->blocksTouches;
    }
    if (setting.alpha < kFadedOut) {
      // A view on its way in still catches touches, with its own object only.
      const bool catches = sight == Sight::Touched && IsLive(parts.group) && parts.group->catchesTouchesFaded;
      if (catches && parts.rect) visitor(object, parts, setting);
      return;
    }
    if (parts.rect) visitor(object, parts, setting);
    ++setting.depth;
  }
  for (Object* child : object.Children()) {
    if (child->IsActiveInScene()) Walk(*child, setting, canvasCount, sight, visitor);
  }
}

/// Calls `visitor` for every active rectangle under a canvas that is not faded out, in the order of the tree.
template <class Visitor>
void WalkInterface(Sight sight, Visitor visitor) {
  int canvasCount = 0;
  for (Object* root : Scene::Roots()) Walk(*root, {}, canvasCount, sight, visitor);
}

bool HasLiveHandler(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    return component->IsLive() && dynamic_cast<PointerHandler*>(component.get());
  });
}

bool WouldReact(const Object& object) {
  const auto control = object.Get<Selectable>();
  return control ? control->IsUsable() : HasLiveHandler(object);
}

}  // namespace

std::vector<VisibleObject> Inspector::Visible() {
  std::map<Rank, std::vector<VisibleObject>> byCanvas;
  WalkInterface(Sight::Drawn, [&](Object& object, const Parts& parts, const Setting& setting) {
    const Rect shown = parts.rect->Bounds().Intersection(setting.clip);
    if (shown.Width() < 0.f || shown.Height() < 0.f || object.WorldMatrix().Determinant() == 0.f) return;
    const auto label = object.Get<Text>();
    byCanvas[*setting.top].push_back({.object = object,
                                      .depth = setting.depth,
                                      .text = IsLive(label.Get()) ? label->PlainText() : "",
                                      .screenRect = {ToScreen(shown.min), ToScreen(shown.max)},
                                      .isControl = setting.blocksTouches && WouldReact(object)});
  });
  std::vector<VisibleObject> all;
  for (const auto& [rank, objects] : byCanvas) all.insert(all.end(), objects.begin(), objects.end());
  return all;
}

Ref<Object> Inspector::HitAt(Vec2 screenPoint) {
  const Vec2 point = FromScreen(screenPoint);
  Ref<Object> hit;
  Rank hitRank;
  WalkInterface(Sight::Touched, [&](Object& object, const Parts& parts, const Setting& setting) {
    if (!setting.blocksTouches || !setting.clip.Contains(point) || (hit && setting.rank < hitRank)) return;
    const bool blocks = IsLive(parts.graphic) && parts.graphic->blocksTouches;
    if (blocks ? parts.graphic->Covers(point) : parts.handlesPointer && parts.rect->Contains(point)) {
      hit = object;
      hitRank = setting.rank;
    }
  });
  return hit;
}

Ref<Object> Inspector::PressedAt(Vec2 screenPoint) {
  auto object = HitAt(screenPoint);
  while (object && !object->Get<PointerHandler>()) object = object->Parent();
  return object;
}

}  // namespace engine::ui
