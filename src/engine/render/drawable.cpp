/*
 * Resolves sorting layers by name and keeps the live render nodes in one intrusive list, newest at
 * the head, so joining and leaving need no search.
 */
#include "engine/render/drawable.h"

#include <stdexcept>
#include <string>

#include "engine/core/enum_name.h"

namespace engine {

SortingLayer SortingLayerNamed(std::string_view name) {
  const auto layer = EnumFromName<SortingLayer>(name);
  if (!layer) throw std::invalid_argument("There is no sorting layer named " + std::string(name));
  return *layer;
}

RenderNode::RenderNode(bool isScope) : older(std::exchange(newest, this)), isScope(isScope) {
  if (older) older->newer = this;
}

// The head moves only when the newest node dies.
RenderNode::~RenderNode() {
  if (older) older->newer = newer;
  (newer ? newer->older : newest) = older;
}

}  // namespace engine
