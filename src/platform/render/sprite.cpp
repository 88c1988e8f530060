/*
 * Turns shapes given in texels into sprites with checked rectangles and texture coordinates.
 * Construction and loading end in the same steps: Measure for a sprite, OnFieldsRead for an atlas.
 * An atlas makes a sprite from each shape on its one texture and sorts them by name, which
 * FindSprite's binary search needs.
 */
#include "platform/render/sprite.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/serial/fields.h"

namespace zambro {

void SpriteShape::VisitFields(FieldVisitor& field) {
  field("name", name);
  field("rect", rect);
  field("pivot", pivot);
  field("border", border);
  field("pixelsPerUnit", pixelsPerUnit);
}

Sprite::Sprite(AssetPtr<Texture> texture, SpriteShape shape)
    : mTexture(std::move(texture)), mShape(std::move(shape)) {
  SetName(mShape.name);
  Measure();
}

Rect Sprite::Bounds() const {
  // A 100 by 50 rect with 2 pixels per unit and a pivot of (0.5, 0) gives the bounds {-25, 0, 50,
  // 25}.
  const Vec2 size = mShape.rect.Size() / mShape.pixelsPerUnit;
  return {-mShape.pivot.x * size.x, -mShape.pivot.y * size.y, size.x, size.y};
}

void Sprite::VisitFields(FieldVisitor& field) {
  field("mTexture", mTexture);
  field("mShape", mShape);
}

void Sprite::OnFieldsRead() {
  // An empty shape name leaves the asset's own name alone. This comes before Measure, whose errors
  // quote the name.
  if (!mShape.name.empty()) SetName(mShape.name);
  Measure();
}

void Sprite::Measure() {
  if (!mTexture) throw DataError(fmt::format("the sprite '{}' has no texture", Name()));
  const Vec2 size = mTexture->Size();
  Rect& rect = mShape.rect;
  // Written back into the shape, so that Bounds and Shape also see the full size.
  if (rect == Rect{}) rect = Rect::Between(Vec2(0.f), size);
  if (rect.x < 0.f || rect.y < 0.f || rect.width <= 0.f || rect.height <= 0.f || rect.Max().x > size.x ||
      rect.Max().y > size.y) {
    throw DataError(fmt::format("the sprite '{}' does not lie in its texture", Name()));
  }
  if (mShape.pixelsPerUnit <= 0.f)
    throw DataError(fmt::format("the sprite '{}' has no pixels per unit", Name()));

  // In a 128 by 64 texture, a 64 by 32 rect at (64, 0) spans (0.5, 0) to (1, 0.5).
  mOuterUv = Rect::Between(rect.Min() / size, rect.Max() / size);
}

Atlas::Atlas(AssetPtr<Texture> texture, std::vector<SpriteShape> shapes)
    : mTexture(std::move(texture)), mShapes(std::move(shapes)) {
  OnFieldsRead();
}

AssetPtr<Sprite> Atlas::FindSprite(std::string_view name) const {
  const auto found = std::ranges::lower_bound(mSprites, name, {}, NameOf<Sprite>);
  return found != mSprites.end() && NameOf(*found) == name ? *found : nullptr;
}

void Atlas::VisitFields(FieldVisitor& field) {
  field("mTexture", mTexture);
  field("mSprites", mShapes);
}

void Atlas::OnFieldsRead() {
  // Takes the shapes out of the member, so that they are not kept beside the sprites made from
  // them.
  for (SpriteShape& shape : std::exchange(mShapes, {})) {
    mSprites.push_back(MakeAsset<Sprite>(mTexture, std::move(shape)));
  }
  std::ranges::sort(mSprites, {}, NameOf<Sprite>);
  // Sorting has put equal names side by side, so comparing neighbours is enough to find a
  // duplicate.
  if (const auto twice = std::ranges::adjacent_find(mSprites, {}, NameOf<Sprite>); twice != mSprites.end()) {
    throw DataError(fmt::format("two sprites are named '{}'", NameOf(*twice)));
  }
}

void Atlas::OnDestroy() {
  mTexture = nullptr;
  mSprites = {};
}

}  // namespace zambro
