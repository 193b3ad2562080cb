/*
 * Collects a frame's triangles into batches that share a material, so that fewer need drawing.
 * Begin must come first, since it sets the screen size and the clip that the rest relies on.
 * Pictures, quads and sliced frames all become vertices that pass through Append, which projects,
 * tints and culls them, and BatchFor, which picks a batch that they can join without changing what
 * covers what. Darken and Light record the lighting: the first puts a multiplying quad among the
 * batches, the second only adds to a list.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/sprite.h"

namespace engine {
namespace {

// How many batches new triangles may pass, if they overlap none of them, to join an earlier one.
constexpr std::size_t kBatchLookBack = 8;
// The rectangles that a batch keeps of what it covers; beyond them the last grows to take in the rest.
constexpr std::size_t kMostPieces = 64;

// Relies on the order of Corners: around the quad from its lower left, with both triangles sharing
// the diagonal from corner 0 to corner 2.
constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

std::array<Vertex, 4> Corners(const Rect& area, const Rect& uv, Color color) {
  return {{{area.min, uv.min, color},
           {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
           {area.max, uv.max, color},
           {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}};
}

/// Where the three slices of a frame begin and end along one axis: on screen, and as a share of the sprite.
struct Slices {
  std::array<float, 4> edges;
  std::array<float, 4> shares;

  // From 0 to 100 with borders of 10 and 20, a natural size of 40 and a scale of 1, the edges are
  // 0, 10, 80 and 100, and the shares 0, 0.25, 0.5 and 1. Scale changes only the edges, since the
  // shares belong to the sprite.
  Slices(float from, float to, float before, float after, float natural, float scale)
      : edges{from, from + before * scale, to - after * scale, to},
        shares{0.f, before / natural, 1.f - after / natural, 1.f} {}
};

}  // namespace

void DrawList::Begin(Vec2 screenSize, Color backgroundColor) {
  size = screenSize;
  background = backgroundColor;
  // The batches themselves stay, so BatchFor can refill them and use their memory again.
  batchCount = 0;
  ambient.reset();
  lights.clear();
  state = {};
  state.clip = {{}, size};
  matrix = {};
}

void DrawList::Triangles(const Texture* texture, std::span<const Vertex> vertices,
                         std::span<const std::uint16_t> indices) {
  Batch* batch = Append(MaterialFor(texture), vertices);
  if (!batch) return;
  // Append has already added the vertices, so they start this far from the end. If the batch held
  // 8 before, index 2 becomes 10.
  const int first = static_cast<int>(batch->vertices.size() - vertices.size());
  for (const std::uint16_t index : indices) batch->indices.push_back(first + index);
}

void DrawList::Quads(const Texture* texture, std::span<const Vertex> vertices) {
  Batch* batch = Append(MaterialFor(texture), vertices);
  if (!batch) return;
  const int end = static_cast<int>(batch->vertices.size());
  // A remainder of fewer than four vertices gets no triangles.
  for (int first = end - static_cast<int>(vertices.size()); first + 4 <= end; first += 4) {
    for (const std::uint16_t index : kQuadIndices) batch->indices.push_back(first + index);
  }
}

void DrawList::Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color) {
  Quads(texture, Corners(area, uv, color));
}

void DrawList::Picture(const Sprite& sprite, const Affine& placement, Color color) {
  if (!sprite) return;
  auto corners = Corners(sprite.Bounds(), sprite.Uv(), color);
  for (Vertex& corner : corners) corner.position = placement.Point(corner.position);
  Quads(&sprite.GetTexture(), corners);
}

void DrawList::Picture(const Sprite& sprite, const Rect& area, Color color) {
  if (sprite) Quad(&sprite.GetTexture(), area, sprite.Uv(), color);
}

void DrawList::Sliced(const Sprite& sprite, const Rect& area, Color color, float borderScale) {
  if (!sprite || area.Width() <= 0.f || area.Height() <= 0.f) return;
  const auto& border = sprite.GetBorder();
  // Below its natural size the whole frame shrinks: round corners stay round, and the middle is never squeezed out.
  const Vec2 room = area.Size() / sprite.Size();
  // A sprite 40 wide in an area 20 wide has a room of 0.5, so borders of 10 and 20 shrink to 5 and
  // 10 and leave 5 for the middle.
  const float scale = std::min({borderScale, room.x, room.y});
  const Slices columns(area.min.x, area.max.x, border.left, border.right, sprite.Size().x, scale);
  const Slices rows(area.min.y, area.max.y, border.bottom, border.top, sprite.Size().y, scale);

  const auto uvAt = [&](std::size_t column, std::size_t row) {
    return sprite.Uv().min + sprite.Uv().Size() * Vec2(columns.shares[column], rows.shares[row]);
  };
  std::array<Vertex, 9 * 4> vertices;
  auto end = vertices.begin();
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const Rect cell{{columns.edges[column], rows.edges[row]}, {columns.edges[column + 1], rows.edges[row + 1]}};
      // A border of zero gives slices without width or height. They are left out, and `end` marks
      // how much of the array is filled.
      if (cell.Width() <= 0.f || cell.Height() <= 0.f) continue;
      end = std::ranges::copy(Corners(cell, {uvAt(column, row), uvAt(column + 1, row + 1)}, color), end).out;
    }
  }
  Quads(&sprite.GetTexture(), {vertices.begin(), end});
}

void DrawList::Darken(Color ambientColor) {
  ambient = ambientColor;
  const Rect screen{{}, size};
  // It covers the whole screen, so nothing drawn on the screen later can slip into a batch before
  // it.
  Batch& batch = BatchFor({.clip = screen, .blend = Blend::Multiply, .isLightMap = true}, screen);
  // The batch may be one that an earlier call filled; then its quad serves again, and only the
  // ambient colour changes.
  if (!batch.vertices.empty()) return;
  for (const Vertex& corner : Corners(screen, {{0.f, 0.f}, {1.f, 1.f}}, {})) {
    batch.vertices.push_back({corner.position, Pixel::From(corner.color), corner.uv});
  }
  batch.indices.assign(kQuadIndices.begin(), kQuadIndices.end());
}

void DrawList::Light(Vec2 center, float radius, Color color) {
  // The area keeps y pointing up, as the clip does, unlike the vertices that Append stores.
  const Rect area = ToScreen().Bounds(Rect::FromCenter(center, Vec2(2.f * radius)));
  if (area.Overlaps(state.clip)) lights.push_back({area, color * state.tint});
}

DrawList::Material DrawList::MaterialFor(const Texture* texture) const {
  return {.texture = texture, .clip = state.clip, .blend = state.blend, .grey = state.grey, .soft = state.soft};
}

DrawList::Batch* DrawList::Append(const Material& material, std::span<const Vertex> vertices) {
  constexpr float kFar = std::numeric_limits<float>::max();
  const Affine toScreen = ToScreen();
  // Starts inside out, so that the first point sets both corners.
  Rect bounds{Vec2(kFar), Vec2(-kFar)};
  bool shows = false;
  projected.clear();
  for (const Vertex& vertex : vertices) {
    const Vec2 point = toScreen.Point(vertex.position);
    Color color = vertex.color * state.tint;
    if (material.grey) color.r = color.g = color.b = Luminance(color);
    bounds = bounds.Including(point);
    // Vertices are stored with y pointing down: on a screen 1080 high, a point at 1000 goes to 80.
    // The bounds keep y pointing up, to match the clip.
    projected.push_back({{point.x, size.y - point.y}, Pixel::From(color), glm::clamp(vertex.uv, 0.f, 1.f)});
    // Asks the converted pixel, so a colour too faint for its alpha to survive the conversion
    // counts as invisible.
    shows |= projected.back().color.a > 0;
  }
  // Only the part within the clip can cover anything, so the rest must not keep later triangles
  // from joining earlier batches.
  bounds = bounds.Intersection(material.clip);
  if (!shows || !bounds.HasArea()) return nullptr;

  Batch& batch = BatchFor(material, bounds);
  batch.vertices.insert(batch.vertices.end(), projected.begin(), projected.end());
  return &batch;
}

// Walks back from the newest batch. With batches A and B, triangles of A's material join A if they
// overlap no piece of B; otherwise they open a third batch, since in A they would be drawn under
// B.
DrawList::Batch& DrawList::BatchFor(const Material& material, const Rect& bounds) {
  for (std::size_t back = 1; back <= std::min(batchCount, kBatchLookBack); ++back) {
    Batch& batch = batches[batchCount - back];
    // Comes before the overlap test because overlapping one's own batch does no harm: the new
    // triangles are added after those already there.
    if (batch.material == material) {
      batch.AddPiece(bounds);
      return batch;
    }
    // Drawn before what it passes, it must lie under none of it.
    if (batch.Covers(bounds)) break;
  }
  if (batchCount == batches.size()) batches.emplace_back();
  Batch& batch = batches[batchCount++];
  batch.material = material;
  batch.bounds = bounds;
  batch.pieces.assign(1, bounds);
  batch.vertices.clear();
  batch.indices.clear();
  return batch;
}

// How many of the picture's pixels fall on one of the screen's, along the worse axis. A picture of
// 100 by 100 pixels drawn 50 by 50 at a scale of 1 gives 2. `first` is the place in `indices`
// where a triangle begins.
float DrawList::Batch::Shrink(std::size_t first, Vec2 pictureSize, float scale) const {
  const ScreenVertex& a = vertices[indices[first]];
  const ScreenVertex& b = vertices[indices[first + 1]];
  const ScreenVertex& c = vertices[indices[first + 2]];
  // The picture's pixels along the triangle's edges, and the screen's: the first over the second, per screen axis.
  const Vec2 side1 = (b.position - a.position) * scale;
  const Vec2 side2 = (c.position - a.position) * scale;
  const float area = side1.x * side2.y - side2.x * side1.y;
  // A triangle with next to no area would make the divisions below blow up.
  if (std::abs(area) < 1e-6f) return 0.f;
  const Vec2 picture1 = (b.uv - a.uv) * pictureSize;
  const Vec2 picture2 = (c.uv - a.uv) * pictureSize;
  // Solves the two edges for the step in the picture that one pixel to the right makes, and the
  // next line does so for one pixel up or down.
  const Vec2 alongX = (picture1 * side2.y - picture2 * side1.y) / area;
  const Vec2 alongY = (picture2 * side1.x - picture1 * side2.x) / area;
  return std::max(Length(alongX), Length(alongY));
}

// The bounds rule out most distant areas cheaply; the pieces then tell real cover from the gaps
// between them, such as the middle when a batch has drawn only in two corners.
bool DrawList::Batch::Covers(const Rect& area) const {
  return bounds.Overlaps(area) &&
         std::ranges::any_of(pieces, [&area](const Rect& piece) { return piece.Overlaps(area); });
}

void DrawList::Batch::AddPiece(const Rect& area) {
  bounds = bounds.Including(area.min).Including(area.max);
  if (pieces.size() < kMostPieces) {
    pieces.push_back(area);
  } else {
    // The grown piece may claim gaps that hold nothing. That can cost an extra batch, but never
    // the drawing order.
    pieces.back() = pieces.back().Including(area.min).Including(area.max);
  }
}

float DrawList::Batch::Area(std::size_t first) const {
  const Vec2 a = vertices[indices[first]].position;
  const Vec2 side1 = vertices[indices[first + 1]].position - a;
  const Vec2 side2 = vertices[indices[first + 2]].position - a;
  // Half the cross product of two sides, without its sign, so the triangle may wind either way.
  return std::abs(side1.x * side2.y - side2.x * side1.y) / 2.f;
}

}  // namespace engine
