#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace engine {

/// Turns the scene into a DrawList: it walks the active objects, sorts their drawables and lets each add its triangles.
/// It needs no graphics device. Whoever shows frames owns one.
class Renderer {
 public:
  /// Valid until the next call, and while the scene stays as it is.
  const DrawList& Gather();

 private:
  /// A drawable, or a group that stands for its members.
  struct Entry {
    int within = 0;  // the group it sorts in; 0 is the whole frame
    Sorting sorting;
    int serial = 0;  // its place in the tree; a group's is also its number
    Drawable* drawable = nullptr;
    std::size_t state = 0;
  };

  void IndexNodes();
  RenderNode*& NodesOf(const Object& object);
  void Collect(const Object& object, int within, std::size_t state);
  void DrawGroup(int group);

  DrawList list;
  std::vector<RenderNode*> nodesByObject;  // by the object's slot; all null between frames
  std::vector<DrawState> states;
  std::vector<Entry> entries;
};

}  // namespace engine
