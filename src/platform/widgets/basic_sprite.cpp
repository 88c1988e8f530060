/*
 * Turns a picture into quads for a widget, in one of four ways. FillPicture is the way in: it
 * leaves early if nothing is to be shown, works out the area, the borders and the texture
 * rectangles with any flip applied, and then passes them to the helper for the sprite's type.
 * Tiles and partial fills cut the area and the texture by the same fractions, so a picture is
 * cropped and not squeezed. MakePixelPerfect stands apart and sizes the widget to its picture.
 */
#include "platform/widgets/basic_sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/serial/fields.h"
#include "platform/widgets/widget_geometry.h"

namespace zambro {
namespace {

// Fractions run from 0 at the rectangle's minimum to 1 at its maximum. This also holds for a
// rectangle of negative size, so flipped texture rectangles need no special care.
Vec2 PointIn(Rect rect, Vec2 fractions) { return rect.Min() + rect.Size() * fractions; }
Rect PartOf(Rect rect, Vec2 from, Vec2 to) { return Rect::Between(PointIn(rect, from), PointIn(rect, to)); }

// A flipped picture has texture rectangles of negative size.
Rect Flipped(Rect uv, glm::bvec2 flips) { return PartOf(uv, Vec2(flips), 1.f - Vec2(flips)); }

// Cuts both rectangles at four lines along each axis and joins them by index into nine quads, so
// corners keep their size and the middle stretches.
void AddSlices(WidgetGeometry& geometry, Rect area, Vec2 lowBorder, Vec2 highBorder, Rect outer, Rect inner) {
  // Borders that do not fit shrink, rather than overlap.
  const Vec2 fit = glm::min(Vec2(1.f), area.Size() / glm::max(lowBorder + highBorder, Vec2(1.f)));
  // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to 20 each, which leaves a middle
  // of no width. Each axis shrinks by itself.
  const std::array points{area.Min(), area.Min() + lowBorder * fit, area.Max() - highBorder * fit,
                          area.Max()};
  const std::array uvs{outer.Min(), inner.Min(), inner.Max(), outer.Max()};
  for (size_t x = 0; x + 1 < points.size(); ++x) {
    for (size_t y = 0; y + 1 < points.size(); ++y) {
      geometry.AddQuad(Rect::Between({points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}),
                       Rect::Between({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}));
    }
  }
}

void AddTiles(WidgetGeometry& geometry, Rect area, Vec2 tileSize, Rect uv) {
  constexpr float kSmallestTile = 2.f;
  // Keeps the tile count finite when the picture has no size or its borders use all of it.
  tileSize = glm::max(tileSize, kSmallestTile);
  const Vec2 counts = area.Size() / tileSize;
  for (int row = 0; row < CeilToInt(counts.y); ++row) {
    for (int column = 0; column < CeilToInt(counts.x); ++column) {
      const Vec2 corner = area.Min() + Vec2(column, row) * tileSize;
      // A width of 100 with tiles of 40 gives a count of 2.5: three columns, the last of which
      // shows half a tile. Tiling starts at the area's minimum corner, so the cut ones lie at the
      // far sides.
      const Vec2 shown = glm::min(Vec2(1.f), counts - Vec2(column, row));
      geometry.AddQuad(Rect::Between(corner, corner + tileSize * shown), PartOf(uv, Vec2(0.f), shown));
    }
  }
}

// Where a clock's hand meets the edge of the unit square.
Vec2 PointOnRim(float turns) {
  // Sine for x and cosine for y make 0 turns point straight up and a quarter turn point right.
  // Dividing by the larger component pushes the point out to the square's edge: an eighth of a
  // turn lands on the corner (1, 1). That component is at least about 0.7, so it is never zero.
  const float angle = turns * 2.f * std::numbers::pi_v<float>;
  const Vec2 direction(std::sin(angle), std::cos(angle));
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// One quad for each quarter that is begun: the centre, its start, its corner if reached, and its end.
void AddPie(WidgetGeometry& geometry, Rect area, Rect uv, float amount, bool isClockwise) {
  constexpr int kQuarters = 4;
  constexpr float kQuarter = 1.f / kQuarters;
  // Turns beyond the amount stop at it. At 0.3 two quarters are begun, and in the second both the
  // corner and the end fall on 0.3, which leaves a triangle. The sign comes after the limit, so
  // the other direction is a mirror image.
  const auto rim = [=](float turns) {
    return PointOnRim(std::min(turns, amount) * (isClockwise ? 1.f : -1.f));
  };
  for (int quarter = 0; quarter < CeilToInt(amount * kQuarters); ++quarter) {
    const float start = static_cast<float>(quarter) * kQuarter;
    for (const Vec2 point : {Vec2(0.5f), rim(start), rim(start + kQuarter / 2.f), rim(start + kQuarter)}) {
      geometry.AddVertex(PointIn(area, point), PointIn(uv, point));
    }
  }
}

void AddFilled(WidgetGeometry& geometry, Rect area, Rect uv, FillDirection direction, float amount,
               bool isInverted) {
  // Inverting a radial fill reverses its direction, while for the straight ones it fills from the
  // opposite side.
  if (direction == FillDirection::Radial) return AddPie(geometry, area, uv, amount, !isInverted);
  const int axis = direction == FillDirection::Horizontal ? 0 : 1;
  Vec2 from(0.f);
  Vec2 to(1.f);
  // An amount of 0.25 shows the fractions 0 to 0.25, or 0.75 to 1 when inverted.
  if (isInverted) {
    from[axis] = 1.f - amount;
  } else {
    to[axis] = amount;
  }
  geometry.AddQuad(PartOf(area, from, to), PartOf(uv, from, to));
}

}  // namespace

void BasicSprite::MakePixelPerfect() {
  Base::MakePixelPerfect();
  // Tiled sprites and sliced ones with a border are made to fill other sizes than the picture's,
  // so they keep theirs. A sliced sprite without a border is treated like a simple one.
  if (mType == SpriteType::Tiled || (mType == SpriteType::Sliced && HasBorder())) return;
  const glm::ivec2 size = EvenPictureSize();
  // Zero means that there is no picture, and the widget must not collapse to nothing.
  if (size == glm::ivec2(0)) return;
  Resize(size.x, size.y);
  ForgetAspectRatio();
}

// A side of 30.6 rounds to 31 and then goes up to 32; zero stays zero, which MakePixelPerfect
// tests for.
glm::ivec2 BasicSprite::EvenPictureSize() {
  const glm::ivec2 size(glm::round(PictureSize()));
  return size + size % 2;
}

// Scales only what lies between the borders. With a width of 100, borders of 10 and 10 and a
// region from 0 to 0.5, the result runs from 0 to 60: 20 of border and half of the remaining 80.
// With no border it is the plain share, 50.
Rect BasicSprite::ApplyDrawRegion(Rect rect, Vec4 border) const {
  const Vec4 region = DrawRegion();
  const Vec2 borders(border.x + border.z, border.y + border.w);
  return Rect::Between(glm::mix(rect.Min(), rect.Max() - borders, Vec2(region.x, region.y)),
                       glm::mix(rect.Min() + borders, rect.Max(), Vec2(region.z, region.w)));
}

Rect BasicSprite::ToTextureFractions(Rect texels, Vec2 textureSize) const {
  return Rect::Between(texels.Min() / textureSize, texels.Max() / textureSize);
}

void BasicSprite::FillPicture(WidgetGeometry& geometry, const Texture& texture, Rect texels,
                              Vec4 texelBorder) {
  if (texture.IsEmpty()) return;
  // An empty region would still show the borders of a picture that keeps them whole.
  if (const Vec4 region = DrawRegion(); region.z <= region.x || region.w <= region.y) return;

  const Rect area = DrawingRect();
  const Vec4 border = Border();
  const glm::bvec2 flips(IsFlippedHorizontally(), IsFlippedVertically());
  // Flipping swaps the two borders of an axis, because the picture's right end is then drawn on
  // the left. Borders of 10 left and 20 right become 20 and 10. The texel borders below are not
  // swapped, as Flipped already reverses those rectangles.
  const Vec2 low = glm::mix(Vec2(border.x, border.y), Vec2(border.z, border.w), flips);
  const Vec2 high = glm::mix(Vec2(border.z, border.w), Vec2(border.x, border.y), flips);
  const Rect innerTexels = Rect::Between(texels.Min() + Vec2(texelBorder.x, texelBorder.y),
                                         texels.Max() - Vec2(texelBorder.z, texelBorder.w));
  const Rect outer = Flipped(ToTextureFractions(texels, texture.Size()), flips);
  const Rect inner = Flipped(ToTextureFractions(innerTexels, texture.Size()), flips);

  switch (mType) {
    case SpriteType::Simple: return geometry.AddQuad(area, outer);
    case SpriteType::Sliced: return AddSlices(geometry, area, low, high, outer, inner);
    // One tile is the picture without its borders, and the borders themselves are not drawn.
    case SpriteType::Tiled: return AddTiles(geometry, area, PictureSize() - low - high, inner);
    case SpriteType::Filled:
      // Clamped here as well, since VisitFields hands out mFillAmount without passing through
      // SetFillAmount.
      return AddFilled(geometry, area, outer, mFillDirection, Clamp01(mFillAmount), mInvertFill);
  }
}

// The field names are plain strings, so renaming a member does not rename its field.
void BasicSprite::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mType", mType);
  field("mFlip", mFlip);
  field("mFillDirection", mFillDirection);
  field("mFillAmount", mFillAmount);
  field("mInvertFill", mInvertFill);
}

}  // namespace zambro
