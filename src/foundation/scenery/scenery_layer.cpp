/*
 * Scatters a layer's props once, at construction, over a stretch of kPeriod units, then draws them
 * and the ground as functions of position and game time. The constructor works out what a nearer
 * ground will cover and passes rows to Strew, which fixes the start, scale, phase and pace of each
 * piece. Draw derives the current places from the clock and wraps them around the view, so no
 * motion is stored between frames. GroundAt serves both stages, so props are placed on the same
 * line that is drawn.
 */
#include "foundation/scenery/scenery_layer.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "foundation/scenery/scenery_water.h"

namespace game {
namespace {

using Anchor = SceneryLook::Anchor;
using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vertex;

constexpr float kTurn = 2 * engine::kPi;
constexpr float kPeriod = 60.f;  // units after which a layer repeats: more than any view is wide

constexpr float kJitterShare = 0.3f;  // of the spacing
constexpr float kLargestJitter = 3.f;
constexpr float kPaceSpread = 0.3f;
constexpr float kHeadroom = 1.f;  // between the tallest prop and the surface

// Radians a second.
constexpr float kSwayRate = 1.1f;
constexpr float kBobRate = 0.9f;
constexpr float kPulseRate = 0.55f;
constexpr float kSwayLag = 2.4f;  // radians by which a plant's tip trails its root

constexpr int kBendSlices = 8;
constexpr int kSlicesPerGroundTile = 8;
constexpr float kGroundLip = 0.35f;   // the top of a ground picture, which its own wavy edge leaves partly clear
constexpr float kGroundFade = 6.f;    // units over which the ground sinks into the colour of the water
constexpr float kGroundMurk = 0.45f;  // and how far

}  // namespace

SceneryLayer::SceneryLayer(std::shared_ptr<const SceneryLook> chapterLook, const SceneryLook::Layer& layer,
                           const SceneryArea& area, engine::RandomStream& chance)
    : look(std::move(chapterLook)), layer(layer), area(area), groundPhase(chance.Range(0.f, kTurn)) {
  for (const SceneryLook::Layer& nearer : look->layers) {
    // Comparing addresses works only because `layer` is an element of look->layers itself, not a
    // copy, and later elements are nearer. The first nearer layer with ground decides.
    if (&nearer <= &layer || !nearer.ground || hiddenBelow) continue;
    // The lowest point that the nearer ground's top can reach, less its ragged edge. With the
    // bottom at 0, height 3 and swell 0.5, everything below 2.15 is covered.
    hiddenBelow = area.bounds.min.y + nearer.ground->height - nearer.ground->swell - kGroundLip;
  }
  for (const SceneryLook::Row& row : layer.rows) {
    const bool needsSky = row.anchor == Anchor::Horizon || row.anchor == Anchor::Sky;
    if (area.waterLine || !needsSky) Strew(row, chance);
  }
}

// Rounds the spacing so that a whole number of pieces fills the period: a spacing of 7 gives 9
// pieces, 6.67 apart, with a jitter of up to 2. The random stream is shared with the other layers,
// so adding, removing or reordering a draw here rearranges everything built after it for the same
// seed.
void SceneryLayer::Strew(const SceneryLook::Row& row, engine::RandomStream& chance) {
  const int count = std::max(1, static_cast<int>(std::lround(kPeriod / row.spacing)));
  const float step = kPeriod / static_cast<float>(count);
  const float jitter = row.tiled ? 0.f : std::min(step * kJitterShare, kLargestJitter);
  const float shift = count > 1 ? chance.Range(0.f, step) : 0.f;
  for (int i = 0; i < count; ++i) {
    const engine::Sprite& sprite = row.sprites[static_cast<std::size_t>(i) % row.sprites.size()];
    const float x = shift + step * static_cast<float>(i) + chance.Range(-jitter, jitter);
    const float y = AnchoredHeight(row.anchor, x, chance.Range(row.y.x, row.y.y));
    float scale = chance.Range(row.scale.x, row.scale.y);
    if (row.anchor == Anchor::Ground) {
      // Keeps the prop's top kHeadroom below the surface: with the surface at 10, y at 2 and a
      // sprite top of 4, the scale is at most 1.75. Where there is no room it becomes 0, and
      // DrawPiece skips the piece.
      scale = std::min(scale, std::max(area.Surface() - kHeadroom - y, 0.f) / sprite.Bounds().max.y);
    }
    Piece piece{&row, &sprite, {x, y}, Vec2(scale), 0.f, 1.f};
    // Tiled pieces keep phase 0 and pace 1, so that neighbours move in step.
    if (!row.tiled) {
      // Pictures face right, and what swims must face its way.
      const bool mirrored = row.velocity == Vec2(0.f) ? chance.Value() < 0.5f : row.velocity.x < 0;
      if (mirrored) piece.scale.x = -scale;
      piece.phase = chance.Range(0.f, kTurn);
      piece.pace += chance.Range(-kPaceSpread, kPaceSpread);
    }
    pieces.push_back(piece);
  }
}

// The meaning of `y` depends on the anchor: units above the ground, a share of the depth from
// bottom to surface for Water, a share of the sky's height for Sky, and otherwise units from the
// surface.
float SceneryLayer::AnchoredHeight(Anchor anchor, float x, float y) const {
  if (anchor == Anchor::Ground) return GroundAt(x) + y;
  if (anchor == Anchor::Water) return engine::Lerp(area.bounds.min.y, area.Surface(), y);
  return area.Surface() + (anchor == Anchor::Sky ? y * SceneryWater::SkyHeight(area) : y);
}

float SceneryLayer::GroundAt(float x) const {
  if (!layer.ground) return area.bounds.min.y;
  // Whole numbers of waves, so that the ground repeats along with what stands on it.
  const float angle = x / kPeriod * kTurn;
  // The weights add up to 1, so the hills stay within -1 and 1. The hiddenBelow limit and the
  // early return in DrawGround both rely on that.
  const float hills = 0.6f * std::sin(4 * angle + groundPhase) + 0.4f * std::sin(7 * angle - groundPhase);
  return area.bounds.min.y + layer.ground->height + layer.ground->swell * hills;
}

Color SceneryLayer::TintAt(float y) const {
  if (!layer.shade) return look->tint;
  const Color water = look->WaterAt(engine::InverseLerp(area.Surface(), area.bounds.min.y, y));
  return engine::Lerp(water, *layer.shade, layer.shadeAmount);
}

void SceneryLayer::Draw(engine::DrawList& list) {
  const Rect view = list.VisibleArea();
  const auto seconds = static_cast<float>(engine::Time::Now());
  list.state.soft = layer.soft;
  if (layer.ground && layer.ground->behind) DrawGround(list, view);
  for (const Piece& piece : pieces) DrawPiece(list, view, piece, seconds);
  if (layer.ground && !layer.ground->behind) DrawGround(list, view);
}

void SceneryLayer::DrawGround(engine::DrawList& list, const Rect& view) const {
  const SceneryLook::Ground& ground = *layer.ground;
  if (view.min.y > area.bounds.min.y + ground.height + ground.swell) return;
  const Rect& uv = ground.sprite.Uv();
  const Vec2 size = ground.sprite.Size();
  const float sliceWidth = size.x / kSlicesPerGroundTile;
  const Color murk = layer.shade ? Color() : look->water.back();

  for (float slice = std::floor(view.min.x / sliceWidth); slice * sliceWidth < view.max.x; ++slice) {
    // The top, the foot of the picture and the bottom of the view, on one side of the slice.
    const auto side = [&](float offset) {
      const float x = (slice + offset) * sliceWidth;
      // The offset is added after wrapping, so the right side of slice 7 gets 1 and not 0, which
      // would squeeze the whole picture backwards into one slice. Slice 9 runs from 0.125 to 0.25.
      const float share = (engine::Repeat(slice, kSlicesPerGroundTile) + offset) / kSlicesPerGroundTile;
      const float u = engine::Lerp(uv.min.x, uv.max.x, share);
      const float top = GroundAt(x);
      const auto at = [&](float y, float v) {
        const float sunk = kGroundMurk * engine::Clamp01((top - y) / kGroundFade);
        return Vertex{{x, y}, {u, v}, engine::Lerp(ground.color, murk, sunk) * TintAt(y)};
      };
      const float foot = top - size.y;
      // The last two points share the same v, which stretches the picture's bottom row downwards.
      // It stops where a nearer ground takes over, but never above the picture's foot.
      return std::array{at(top, uv.max.y), at(foot, uv.min.y),
                        at(std::min(foot, hiddenBelow.value_or(view.min.y)), uv.min.y)};
    };
    const auto left = side(0.f);
    const auto right = side(1.f);
    list.Quads(&ground.sprite.GetTexture(),
               std::array{left[0], right[0], right[1], left[1], left[1], right[1], right[2], left[2]});
  }
}

void SceneryLayer::DrawPiece(engine::DrawList& list, const Rect& view, const Piece& piece, float seconds) const {
  const SceneryLook::Row& row = *piece.row;
  Vec2 at = piece.start + row.velocity * (piece.pace * seconds);
  const float leftmost = view.Center().x - kPeriod / 2;
  // Shows the repeat nearest the view's centre. With the centre at 100, leftmost is 70, and a
  // piece at 5 is drawn at 125, two periods on.
  at.x = leftmost + engine::Repeat(at.x - leftmost, kPeriod);
  float opacity = 1.f - row.pulse * (0.5f + 0.5f * std::sin(seconds * kPulseRate * piece.pace + piece.phase));
  const float bob = row.bob * std::sin(seconds * kBobRate + piece.phase);
  // Pieces that rise or sink wrap between the bottom and the surface. They fade over the last unit
  // at either end, which hides the jump: at a depth of 10, one that has risen 9.7 has its opacity
  // multiplied by 0.3.
  if (row.velocity.y != 0) {
    const float depth = area.Surface() - area.bounds.min.y;
    const float risen = engine::Repeat(at.y - area.bounds.min.y, depth);
    at = {at.x + bob, area.bounds.min.y + risen};
    opacity *= engine::Clamp01(std::min(risen, depth - risen));
  } else {
    at.y += bob;
  }

  const Rect box{piece.sprite->Bounds().min * piece.scale, piece.sprite->Bounds().max * piece.scale};
  const float height = box.Height();
  // A mirrored piece has a negative width, hence the absolute value.
  const float reach = std::abs(box.Width()) + (std::abs(row.lean) + row.sway) * height;
  if (!view.Overlaps({at + Vec2(-reach, box.min.y), at + Vec2(reach, box.max.y)}) || height <= 0) return;

  const Rect& uv = piece.sprite->Uv();
  const auto edge = [&](float share) {
    const float y = engine::Lerp(box.min.y, box.max.y, share);
    // The distance is absolute so that a piece hanging below its root also sways more towards its
    // far end.
    const float fromRoot = std::abs(y) / height;
    const float swing = std::sin(seconds * kSwayRate + piece.phase - fromRoot * kSwayLag);
    const float x = at.x + row.lean * y + row.sway * std::abs(y) * swing;
    const float v = engine::Lerp(uv.min.y, uv.max.y, share);
    const Color color = row.color.WithAlpha(row.color.a * opacity) * TintAt(at.y + y);
    return std::array{Vertex{{x + box.min.x, at.y + y}, {uv.min.x, v}, color},
                      Vertex{{x + box.max.x, at.y + y}, {uv.max.x, v}, color}};
  };
  // One quad will do for a straight piece of even tint. Sway bends the outline and a shade varies
  // the tint with height, so both need intermediate rows.
  const int slices = row.sway > 0 || layer.shade ? kBendSlices : 1;
  auto lower = edge(0.f);
  for (int i = 1; i <= slices; ++i) {
    const auto upper = edge(static_cast<float>(i) / static_cast<float>(slices));
    list.Quads(&piece.sprite->GetTexture(), std::array{lower[0], lower[1], upper[1], upper[0]});
    lower = upper;
  }
}

}  // namespace game
