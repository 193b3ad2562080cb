#include "foundation/scenery/scenery_look.h"

#include <fmt/core.h>

#include <map>

#include "engine/assets/json.h"
#include "engine/render/texture.h"

namespace game {
namespace {

using engine::Color;
using engine::Json;
using Outline = SceneryLook::Outline;

// Texels kept around what shows, for the filtering of the picture and of its smaller levels.
constexpr int kOutlineMargin = 4;
// Clear gaps narrower than this are drawn over rather than split around.
constexpr int kNarrowestGap = 12;
constexpr std::size_t kMostSpans = 4;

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
  const Json json = like ? presets[like.As<std::string>()].As<Json>().Merged(own) : own;
  SceneryLook::Row row;
  for (const Json& name : json["sprites"].Items()) row.sprites.push_back(ReadSprite(name, atlas));
  row.spacing = json["spacing"].As<float>();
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
  json["alpha"].ReadInto(row.color.a);
  return row;
}

SceneryLook::Layer ReadLayer(const Json& json, const Json& presets, std::string_view atlas) {
  SceneryLook::Layer layer;
  layer.name = json["name"].As<std::string>();
  json["parallax"].ReadInto(layer.parallax);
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

void FindOutlines(SceneryLook& look) {
  std::map<const engine::Texture*, engine::Image> pixels;
  for (SceneryLook::Layer& layer : look.layers) {
    for (SceneryLook::Row& row : layer.rows) {
      row.outlines.clear();
      for (const engine::Sprite& sprite : row.sprites) {
        auto [place, isNew] = pixels.try_emplace(&sprite.GetTexture());
        if (isNew) place->second = sprite.GetTexture().ReadPixels();
        row.outlines.push_back(Outline::Of(sprite, place->second));
      }
    }
  }
}

}  // namespace

SceneryLook::Outline SceneryLook::Outline::Whole() {
  Outline outline;
  for (auto& band : outline.spans) band = {{0.f, 1.f}};
  return outline;
}

SceneryLook::Outline SceneryLook::Outline::Of(const engine::Sprite& sprite, const engine::Image& image) {
  const engine::Rect& uv = sprite.Uv();
  const auto texel = [](float share, int size, bool up) {
    const float at = share * static_cast<float>(size);
    return std::clamp(static_cast<int>(up ? std::ceil(at) : std::floor(at)), 0, size);
  };
  const int left = texel(std::min(uv.min.x, uv.max.x), image.width, false);
  const int right = texel(std::max(uv.min.x, uv.max.x), image.width, true);
  if (right <= left || image.height <= 0) return Whole();
  const int width = right - left;

  Outline outline;
  std::vector<bool> shows(static_cast<std::size_t>(width));
  for (int band = 0; band < kBands; ++band) {
    const float vA = engine::Lerp(uv.min.y, uv.max.y, static_cast<float>(band) / kBands);
    const float vB = engine::Lerp(uv.min.y, uv.max.y, static_cast<float>(band + 1) / kBands);
    const int top = std::max(texel(std::min(vA, vB), image.height, false) - kOutlineMargin, 0);
    const int bottom = std::min(texel(std::max(vA, vB), image.height, true) + kOutlineMargin, image.height);
    std::fill(shows.begin(), shows.end(), false);
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (image.At(x, y).a == 0) continue;
        const int from = std::max(x - left - kOutlineMargin, 0);
        const int to = std::min(x - left + kOutlineMargin + 1, width);
        for (int i = from; i < to; ++i) shows[static_cast<std::size_t>(i)] = true;
      }
    }
    // Runs of texels that show, with the narrow gaps between them closed.
    std::vector<engine::Vec2> runs;
    for (int x = 0; x < width;) {
      if (!shows[static_cast<std::size_t>(x)]) {
        ++x;
        continue;
      }
      int end = x;
      while (end < width && shows[static_cast<std::size_t>(end)]) ++end;
      const auto start = static_cast<float>(x);
      if (!runs.empty() && start - runs.back().y < kNarrowestGap) {
        runs.back().y = static_cast<float>(end);
      } else {
        runs.push_back({start, static_cast<float>(end)});
      }
      x = end;
    }
    while (runs.size() > kMostSpans) {
      std::size_t narrowest = 0;
      for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
        if (runs[i + 1].x - runs[i].y < runs[narrowest + 1].x - runs[narrowest].y) narrowest = i;
      }
      runs[narrowest].y = runs[narrowest + 1].y;
      runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(narrowest) + 1);
    }
    for (const engine::Vec2& run : runs) {
      // From texels to shares of the way from the picture's left to its right, whichever way the atlas holds it.
      const auto share = [&](float x) {
        return engine::Clamp01(engine::InverseLerp(uv.min.x, uv.max.x, (static_cast<float>(left) + x) / image.width));
      };
      const float a = share(run.x);
      const float b = share(run.y);
      outline.spans[static_cast<std::size_t>(band)].push_back({std::min(a, b), std::max(a, b)});
    }
  }
  return outline;
}

SceneryLook SceneryLook::Load(std::string_view name) {
  const Json mood = Json::Load("scenery/moods.json")[name];
  const std::string chapter = mood ? mood["chapter"].As<std::string>() : std::string(name);
  const Json json = Json::Load(fmt::format("scenery/{}.json", chapter));
  const Json presets = Json::Load("scenery/rows.json");
  SceneryLook look;
  look.water = ReadGradient(mood["water"] ? mood["water"] : json["water"]);
  look.sky = ReadGradient(mood["sky"] ? mood["sky"] : json["sky"]);
  mood["tint"].ReadInto(look.tint);
  for (const Json& layer : json["layers"].Items()) look.layers.push_back(ReadLayer(layer, presets, chapter));
  FindOutlines(look);
  return look;
}

Color SceneryLook::WaterAt(float depth) const {
  const float place = engine::Clamp01(depth) * static_cast<float>(water.size() - 1);
  const std::size_t above = std::min(static_cast<std::size_t>(place), water.size() - 2);
  return engine::Lerp(water[above], water[above + 1], place - static_cast<float>(above));
}

}  // namespace game
