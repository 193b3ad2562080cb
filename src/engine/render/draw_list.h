#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

class Sprite;
class Texture;

enum class Blend : std::uint8_t { Alpha, Additive, Multiply };

struct Vertex {
  Vec2 position;
  Vec2 uv;  // 0..1 from the texture's top left
  Color color;
};

/// What an object inherits from the DrawScopes above it. At the top of the scene it is the main camera's view.
struct DrawState {
  Affine toScreen;  // from the coordinates of Transform::WorldMatrix to screen pixels
  Rect clip;        // screen pixels
  Color tint;
  bool grey = false;
  Blend blend = Blend::Alpha;
  /// Far and hazy: may be drawn at a lower resolution when it comes before everything sharp.
  bool soft = false;
};

/// One frame's triangles, gathered into as few batches as their order allows. Before it calls a Drawable the renderer
/// sets `state` and `matrix`, so positions are local to the drawable's object and colours are multiplied by its tint;
/// the drawable may change both as it goes. What lies outside the clip is dropped. It keeps its memory between frames.
class DrawList {
 public:
  DrawState state;
  Affine matrix;

  /// `texture` may be null, for plain colour.
  void Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
  /// Four vertices for each quad, in order around it.
  void Quads(const Texture* texture, std::span<const Vertex> vertices);
  /// `uv.min` goes to `area.min`.
  void Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color = {});
  void Fill(const Rect& area, Color color) { Quad(nullptr, area, {}, color); }

  /// At its natural size, with its pivot at the origin of `placement`.
  void Picture(const Sprite& sprite, const Affine& placement = {}, Color color = {});
  /// Stretched over `area`.
  void Picture(const Sprite& sprite, const Rect& area, Color color = {});
  /// As a nine-slice frame. Its border is multiplied by `borderScale`, and shrinks further where `area` is too small.
  void Sliced(const Sprite& sprite, const Rect& area, Color color = {}, float borderScale = 1.f);

  /// Multiplies all that is drawn so far by the frame's lights, and by `ambient` where none reaches.
  void Darken(Color ambient);
  /// A round light, whenever in the frame it is added. It has no effect unless the frame is darkened.
  void Light(Vec2 center, float radius, Color color = {});

  /// Whether any of a local rectangle would show: for skipping work early.
  bool IsVisible(const Rect& area) const { return ToScreen().Bounds(area).Overlaps(state.clip); }
  /// The local rectangle that covers all that can show.
  Rect VisibleArea() const { return ToScreen().Inverse().Bounds(state.clip); }
  /// From local positions to screen pixels.
  Affine ToScreen() const { return state.toScreen * matrix; }
  float PixelsPerUnit() const { return Length(ToScreen().y); }

  /// The rest is for the renderer and the painter.
  struct ScreenVertex {
    Vec2 position;  // pixels from the top left
    Pixel color;
    Vec2 uv;
  };
  struct Material {
    const Texture* texture = nullptr;
    Rect clip;
    Blend blend = Blend::Alpha;
    bool grey = false;
    bool isLightMap = false;
    bool soft = false;
    bool operator==(const Material&) const = default;
  };
  struct Batch {
    Material material;
    Rect bounds;
    /// What its draws cover, one rectangle for each, or for the last few together once there are many. Later triangles
    /// may pass the batch to join an earlier one only where they overlap none of these.
    std::vector<Rect> pieces;
    std::vector<ScreenVertex> vertices;
    std::vector<int> indices;

    /// How far the triangle whose corners are the three indices from `first` on shrinks the batch's picture,
    /// `pictureSize` pixels large: the most pixels of the picture that one of its own, drawn `scale` times as large,
    /// spans along either of the screen's axes. A device chooses which of a picture's smaller levels to read by it. 0
    /// for a flat triangle.
    float Shrink(std::size_t first, Vec2 pictureSize, float scale = 1.f) const;
    /// What the triangle from `first` covers, in the list's pixels.
    float Area(std::size_t first) const;
    /// Whether anything drawn in the batch may lie under `area`.
    bool Covers(const Rect& area) const;
    /// Takes in what one more draw covers.
    void AddPiece(const Rect& area);
  };
  struct ScreenLight {
    Rect area;  // screen pixels
    Color color;
  };

  /// Empties the list for a frame of `screenSize` pixels.
  void Begin(Vec2 screenSize, Color backgroundColor);
  Vec2 Size() const { return size; }
  Color Background() const { return background; }
  std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }
  std::optional<Color> Ambient() const { return ambient; }
  std::span<const ScreenLight> Lights() const { return lights; }

 private:
  Material MaterialFor(const Texture* texture) const;
  /// Adds the vertices to a fitting batch and returns it; null when none of them would show.
  Batch* Append(const Material& material, std::span<const Vertex> vertices);
  Batch& BatchFor(const Material& material, const Rect& bounds);

  Vec2 size;
  Color background;
  std::vector<Batch> batches;
  std::size_t batchCount = 0;
  std::vector<ScreenVertex> projected;
  std::optional<Color> ambient;
  std::vector<ScreenLight> lights;
};

}  // namespace engine
