#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Json;
class Texture;

/// A picture in a texture, with its natural size and pivot. Cheap to copy; the default is empty and draws nothing.
/// Only `bool` and `==` may be used on an empty one.
class Sprite {
 public:
  /// The parts of a nine-slice frame that do not stretch, in the units of Size.
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const Border&) const = default;
  };

  Sprite() = default;
  /// All of a texture, with its pivot in the middle.
  Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit);

  /// The sprite "<atlas>/<name>". An empty name gives an empty sprite; so does an unknown one, with a fault.
  static Sprite Load(std::string_view name);
  static bool Exists(std::string_view name);

  const std::string& Name() const { return data->name; }
  const Texture& GetTexture() const { return *data->texture; }
  /// Texture coordinates: `min` belongs to the picture's bottom left corner and `max` to its top right.
  const Rect& Uv() const { return data->uv; }
  /// World units for world art, reference units for interface art.
  Vec2 Size() const { return data->size; }
  /// In 0..1 from the bottom left.
  Vec2 Pivot() const { return data->pivot; }
  const Border& GetBorder() const { return data->border; }
  /// What it covers at its natural size, with the pivot at the origin.
  Rect Bounds() const { return {-Size() * Pivot(), Size() * (1.f - Pivot())}; }

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite&) const = default;

 private:
  friend class Atlases;

  struct Data {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect uv;
    Vec2 size;
    Vec2 pivot;
    Border border;
  };
  std::shared_ptr<const Data> data;
};

/// A sprite is written as its name.
void FromJson(const Json& json, Sprite& sprite);

}  // namespace engine
