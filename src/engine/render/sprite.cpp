/*
 * Finds sprites by name in tables read from atlas files. The first request for an atlas reads its
 * table and makes its textures; later ones, whether from Load, Exists or JSON, are answered from
 * memory by the one shared Atlases.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <array>
#include <map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/json.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/render/texture.h"

namespace engine {

/// The sprite tables of the atlases that have been asked for. They hold no pixels.
class Atlases {
 public:
  Sprite Find(std::string_view name) {
    // "ui/button" belongs to the atlas "ui". A name without a slash is taken whole as the atlas.
    const std::string_view atlas = name.substr(0, name.find('/'));
    auto table = tables.find(atlas);
    if (table == tables.end()) {
      // The empty table goes in before the reading, so an atlas that is missing or damaged is not
      // read again at each request.
      table = tables.emplace(atlas, Table()).first;
      Guarded("loading an atlas", [&] { table->second = ReadTable(table->first); });
    }
    const auto found = table->second.find(name);
    return found == table->second.end() ? Sprite() : found->second;
  }

 private:
  using Table = std::map<std::string, Sprite, std::less<>>;

  static Table ReadTable(const std::string& atlas) {
    const std::string path = "atlases/" + atlas;
    if (!Assets::Exists(path + ".json")) return {};
    const Json json = Json::Load(path + ".json");
    // An atlas that is split into pages lists their files; each page reaches the graphics device on its own.
    std::vector<std::shared_ptr<Texture>> pages;
    if (json["pages"]) {
      for (const Json& page : json["pages"].Items())
        pages.push_back(Texture::FromAsset("atlases/" + page.As<std::string>()));
    } else {
      pages.push_back(Texture::FromAsset(path + ".png"));
    }
    Table table;
    for (const auto& [key, entry] : json["sprites"].Members()) {
      // A negative page turns into a huge number here, so the check below catches it too.
      const auto page = static_cast<std::size_t>(entry["page"].Or(0));
      if (page >= pages.size()) entry["page"].Fail("names no page of the atlas");
      const auto& texture = pages[page];
      const auto [x, y, width, height] = FourNumbers(entry["rect"]);
      // Rectangles count down from the top of the page, while `min` is the bottom left corner: 10,
      // 20, 30, 40 on a page of 100 by 100 gives min (0.1, 0.6) and max (0.4, 0.2).
      Sprite::Data data{.name = fmt::format("{}/{}", atlas, key),
                        .texture = texture,
                        .uv = {Vec2(x, y + height) / texture->Size(), Vec2(x + width, y) / texture->Size()},
                        .size = entry["size"].As<Vec2>(),
                        .pivot = entry["pivot"].Or(Vec2(0.5f)),
                        .border = {}};
      if (entry["border"]) {
        const auto [left, bottom, right, top] = FourNumbers(entry["border"]);
        data.border = {left, bottom, right, top};
      }
      // Copies share this block and `==` compares its address, so two loads of one name are equal.
      table[data.name].data = std::make_shared<const Sprite::Data>(data);
    }
    return table;
  }

  static std::array<float, 4> FourNumbers(const Json& json) {
    const auto numbers = json.As<std::vector<float>>();
    if (numbers.size() != 4) json.Fail("must be four numbers");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
  }

  std::map<std::string, Table, std::less<>> tables;
};

namespace {

Static<Atlases> atlases;

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  if (!texture) return;
  // Must be worked out before the texture is moved from below. 200 by 100 pixels at 100 to the
  // unit make 2 by 1.
  const Vec2 size = texture->Size() / pixelsPerUnit;
  data = std::make_shared<const Data>(Data{"", std::move(texture), {{0.f, 1.f}, {1.f, 0.f}}, size, Vec2(0.5f), {}});
}

Sprite Sprite::Load(std::string_view name) {
  if (name.empty()) return {};
  Sprite sprite = atlases->Find(name);
  if (!sprite) Fault("There is no sprite named {}", name);
  return sprite;
}

bool Sprite::Exists(std::string_view name) { return static_cast<bool>(atlases->Find(name)); }

void FromJson(const Json& json, Sprite& sprite) {
  const auto name = json.As<std::string>();
  // Asked before Load, so that a wrong name fails the JSON value rather than ending as Load's
  // fault. An empty name is allowed and gives an empty sprite.
  if (!name.empty() && !Sprite::Exists(name)) json.Fail("names no sprite: " + name);
  sprite = Sprite::Load(name);
}

}  // namespace engine
