// A named part of a texture, and the atlas that lists those of one texture.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace zambro {

// In data: {"name": "brick", "rect": [x, y, w, h], "pivot": [0.5, 0], "border": [l, b, r, t],
// "pixelsPerUnit": 2}.
struct SpriteShape {
  std::string name;
  Rect rect;                // In texels, from the bottom left. Empty means the whole texture.
  Vec2 pivot{0.5f};         // As a share of the size.
  Vec4 border{0.f};         // Left, bottom, right and top, in texels.
  float pixelsPerUnit = 1;  // 2 for art that is drawn at twice the size it has in the scene.

  void VisitFields(FieldVisitor& field);
};

// In data: {"type": "Sprite", "mTexture": "png/sky", "mShape": {...}}.
class Sprite final : public Asset {
  ZAMBRO_TYPE(Sprite, Asset)

 public:
  Sprite() = default;
  // Throws for a shape that does not lie in the texture.
  explicit Sprite(AssetPtr<Texture> texture, SpriteShape shape = {});

  const AssetPtr<Texture>& GetTexture() const { return mTexture; }
  const SpriteShape& Shape() const { return mShape; }
  // In units, around the pivot.
  Rect Bounds() const;
  // In texture coordinates: the whole sprite.
  Rect OuterUv() const { return mOuterUv; }

  void VisitFields(FieldVisitor& field) override;
  void OnFieldsRead() override;

 private:
  void OnDestroy() override { mTexture = nullptr; }
  void Measure();

  AssetPtr<Texture> mTexture;
  SpriteShape mShape;
  Rect mOuterUv;
};

// In data: {"type": "Atlas", "mTexture": "atlas/ui.png", "mSprites": [shapes]}.
class Atlas final : public Asset {
  ZAMBRO_TYPE(Atlas, Asset)

 public:
  Atlas() = default;
  Atlas(AssetPtr<Texture> texture, std::vector<SpriteShape> shapes);

  const AssetPtr<Texture>& GetTexture() const { return mTexture; }
  // Ordered by name.
  std::span<const AssetPtr<Sprite>> Sprites() const { return mSprites; }
  AssetPtr<Sprite> FindSprite(std::string_view name) const;
  AssetPtr<Asset> FindPart(std::string_view name) override { return FindSprite(name); }

  void VisitFields(FieldVisitor& field) override;
  void OnFieldsRead() override;

 private:
  void OnDestroy() override;

  AssetPtr<Texture> mTexture;
  std::vector<SpriteShape> mShapes;  // Only until the sprites are made.
  std::vector<AssetPtr<Sprite>> mSprites;
};

}  // namespace zambro
