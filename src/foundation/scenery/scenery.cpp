#include "foundation/scenery/scenery.h"

#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "foundation/scenery/scenery_layer.h"
#include "foundation/scenery/scenery_look.h"
#include "foundation/scenery/scenery_water.h"

namespace game {
namespace {

/// The water and the layers take the orders from here up, which leaves order 0 free for things in front of them.
constexpr int kFirstOrder = -100;

}  // namespace

std::vector<SceneryDepth> BuildScenery(engine::Object& root, std::string_view chapter, const SceneryArea& area) {
  const auto look = std::make_shared<const SceneryLook>(SceneryLook::Load(chapter));
  engine::RandomStream chance(static_cast<std::uint64_t>(area.seed));
  engine::Sorting sorting{engine::SortingLayer::Background, kFirstOrder};
  root.AddChild("Water").Add<SceneryWater>(look, area).sorting = sorting;

  std::vector<SceneryDepth> depths;
  bool isSharp = false;
  for (const SceneryLook::Layer& layer : look->layers) {
    engine::Object& object = root.AddChild(layer.name);
    // The sharp layers come after a free order, so that something can stand between them and the soft ones.
    if (!layer.soft && !std::exchange(isSharp, true)) sorting.order = kSceneryBehindSharpOrder;
    ++sorting.order;
    object.Add<SceneryLayer>(look, layer, area, chance).sorting = sorting;
    depths.push_back({&object, layer.parallax});
  }
  return depths;
}

}  // namespace game
