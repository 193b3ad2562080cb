/*
 * Builds a SceneryLook from the scenery JSON and samples its water gradient. Load resolves the
 * given name to a chapter, then reads the gradients and the layers; each layer reads its ground
 * and rows, and sprites are looked up under the chapter's name as their atlas. The minimum of two
 * colours enforced while reading is what lets WaterAt take pairs of neighbouring colours without a
 * check of its own.
 */
#include "foundation/scenery/scenery_look.h"

#include <fmt/core.h>

#include "engine/assets/json.h"

namespace game {
namespace {

using engine::Color;
using engine::Json;

engine::Sprite ReadSprite(const Json& name, std::string_view atlas) {
  const std::string path = fmt::format("{}/{}", atlas, name.As<std::string>());
  if (!engine::Sprite::Exists(path)) name.Fail("is not in the chapter's atlas");
  return engine::Sprite::Load(path);
}

std::vector<Color> ReadGradient(const Json& json) {
  auto colors = json.As<std::vector<Color>>();
  if (colors.size() < 2) json.Fail("needs two colours or more");
  return colors;
}

SceneryLook::Row ReadRow(const Json& own, const Json& presets, std::string_view atlas) {
  const Json like = own["like"];
  // The row's own keys are merged onto the preset, so "sprites" and "spacing" may come from either
  // of them.
  const Json json = like ? presets[like.As<std::string>()].As<Json>().Merged(own) : own;
  SceneryLook::Row row;
  for (const Json& name : json["sprites"].Items()) row.sprites.push_back(ReadSprite(name, atlas));
  row.spacing = json["spacing"].As<float>();
  // Tests the merged values but reports the failure on the row itself, even where a preset
  // supplied the bad value.
  if (row.sprites.empty() || row.spacing <= 0) own.Fail("needs sprites and a spacing");
  json["anchor"].ReadInto(row.anchor);
  json["tiled"].ReadInto(row.tiled);
  json["y"].ReadInto(row.y);
  json["scale"].ReadInto(row.scale);
  json["velocity"].ReadInto(row.velocity);
  json["lean"].ReadInto(row.lean);
  json["sway"].ReadInto(row.sway);
  json["bob"].ReadInto(row.bob);
  json["pulse"].ReadInto(row.pulse);
  json["color"].ReadInto(row.color);
  // Read after "color", so that a separate "alpha" replaces the opacity that the colour brought.
  // In the other order the colour would overwrite it.
  json["alpha"].ReadInto(row.color.a);
  return row;
}

SceneryLook::Layer ReadLayer(const Json& json, const Json& presets, std::string_view atlas) {
  SceneryLook::Layer layer;
  layer.name = json["name"].As<std::string>();
  json["parallax"].ReadInto(layer.parallax);
  json["soft"].ReadInto(layer.soft);
  json["shade"].ReadInto(layer.shade);
  json["shadeAmount"].ReadInto(layer.shadeAmount);
  if (const Json ground = json["ground"]) {
    layer.ground = SceneryLook::Ground{.sprite = ReadSprite(ground["sprite"], atlas),
                                       .height = ground["height"].As<float>(),
                                       .swell = ground["swell"].Or(0.f),
                                       .behind = ground["behind"].Or(false),
                                       .color = ground["color"].Or(Color())};
  }
  for (const Json& row : json["rows"].Items()) layer.rows.push_back(ReadRow(row, presets, atlas));
  return layer;
}

}  // namespace

SceneryLook SceneryLook::Load(std::string_view name) {
  const Json mood = Json::Load("scenery/moods.json")[name];
  // A name with no entry among the moods is taken as the chapter itself.
  const std::string chapter = mood ? mood["chapter"].As<std::string>() : std::string(name);
  const Json json = Json::Load(fmt::format("scenery/{}.json", chapter));
  const Json presets = Json::Load("scenery/rows.json");
  SceneryLook look;
  // Water and sky are chosen separately: a mood may replace one gradient and keep the chapter's
  // other one.
  look.water = ReadGradient(mood["water"] ? mood["water"] : json["water"]);
  look.sky = ReadGradient(mood["sky"] ? mood["sky"] : json["sky"]);
  mood["tint"].ReadInto(look.tint);
  for (const Json& layer : json["layers"].Items()) look.layers.push_back(ReadLayer(layer, presets, chapter));
  return look;
}

Color SceneryLook::WaterAt(float depth) const {
  const float place = engine::Clamp01(depth) * static_cast<float>(water.size() - 1);
  // Stops at the last but one colour, so that there is always a next one to blend with. With four
  // colours, depth 0.5 gives place 1.5, half way between colours 1 and 2; depth 1 gives place 3,
  // held to pair 2 and 3 with a blend of 1, which is the last colour.
  const std::size_t above = std::min(static_cast<std::size_t>(place), water.size() - 2);
  return engine::Lerp(water[above], water[above + 1], place - static_cast<float>(above));
}

}  // namespace game
