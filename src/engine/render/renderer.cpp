/*
 * Turns the scene into a draw list in three steps: it lists the live render nodes by object, walks
 * the object tree to make an entry for each drawable and sorting group, then sorts the entries and
 * draws them group by group. Entries refer to their draw state by index.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace engine {

const DrawList& Renderer::Gather() {
  const auto camera = Camera::Main();
  list.Begin(Screen::Size(), camera ? camera->background : Camera::kDefaultBackground);
  if (camera) list.state.toScreen = camera->WorldToScreen();
  states.assign(1, list.state);
  entries.clear();

  IndexNodes();
  for (const Object* root : Scene::Roots()) Collect(*root, 0, 0);
  // Pointers left here would join the lists of the next frame, when their nodes may be gone.
  std::ranges::fill(nodesByObject, nullptr);
  // Serials are unique, so equals keep the order of the tree. Having `within` first puts a group's
  // members side by side, which the search in DrawGroup needs.
  std::ranges::sort(entries, {}, [](const Entry& each) { return std::tie(each.within, each.sorting, each.serial); });
  DrawGroup(0);
  return list;
}

void Renderer::IndexNodes() {
  for (RenderNode* node = RenderNode::newest; node; node = node->older) {
    // The walk starts at the newest and puts each node at the head, so an object's list ends up
    // oldest first.
    if (node->IsLive()) node->nextOnObject = std::exchange(NodesOf(node->GetObject()), node);
  }
}

RenderNode*& Renderer::NodesOf(const Object& object) {
  const auto slot = static_cast<std::uint32_t>(object.Id());
  // Growing may move the table, so the returned reference holds only until the next call.
  if (slot >= nodesByObject.size()) nodesByObject.resize(slot + 1);
  return nodesByObject[slot];
}

void Renderer::Collect(const Object& object, int within, std::size_t state) {
  const auto nextSerial = [this] { return static_cast<int>(entries.size()) + 1; };
  RenderNode* const first = NodesOf(object);
  // Scopes come before drawables, so they cover all of the object's drawables whatever the order
  // of the list.
  for (const RenderNode* node = first; node; node = node->nextOnObject) {
    if (!node->isScope) continue;
    const auto& scope = static_cast<const DrawScope&>(*node);
    DrawState changed = states[state];
    Guarded("drawing", [&] { scope.Apply(changed); });
    state = states.size();
    states.push_back(changed);
    if (const SortingGroup* group = scope.AsGroup()) {
      // A group that becomes the fifth entry has serial 5, and its members carry 5 in `within`.
      // Its drawable stays null, which is how DrawGroup tells it apart.
      entries.push_back({group->sortsAtTop ? 0 : within, group->sorting, nextSerial()});
      within = entries.back().serial;
    }
  }
  for (RenderNode* node = first; node; node = node->nextOnObject) {
    if (node->isScope) continue;
    auto* drawable = static_cast<Drawable*>(node);
    entries.push_back({within, drawable->sorting, nextSerial(), drawable, state});
  }
  for (const Object* child : object.Children()) {
    if (child->IsActive()) Collect(*child, within, state);
  }
}

void Renderer::DrawGroup(int group) {
  for (const Entry& entry : std::ranges::equal_range(entries, group, {}, &Entry::within)) {
    Drawable* drawable = entry.drawable;
    if (!drawable) {
      // The recursion ends because a group's serial is always higher than the `within` it sorts
      // in.
      DrawGroup(entry.serial);
      continue;
    }
    list.state = states[entry.state];
    list.state.tint =
        list.state.tint * (drawable->appliesOwnColor ? Color().WithAlpha(drawable->color.a) : drawable->color);
    list.state.grey |= drawable->grey;
    if (list.state.tint.a <= 0.f) continue;
    list.matrix = drawable->GetObject().WorldMatrix();
    Guarded("drawing", [&] { drawable->Draw(list); });
  }
}

}  // namespace engine
