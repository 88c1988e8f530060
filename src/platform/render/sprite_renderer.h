// Draws a sprite, and the mask inside which sprites can be kept.
#pragma once

#include <utility>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace zambro {

class SpriteRenderer final : public Renderer {
  ZAMBRO_TYPE(SpriteRenderer, Renderer)

 public:
  const AssetPtr<Sprite>& GetSprite() const { return mSprite; }
  void SetSprite(AssetPtr<Sprite> sprite) { mSprite = std::move(sprite); }
  Color GetColor() const { return mColor; }
  void SetColor(Color color) { mColor = color; }
  void SetFlip(bool x, bool y) {
    mFlipX = x;
    mFlipY = y;
  }

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnDraw(DrawList& list, DrawStyle style) override;

  AssetPtr<Sprite> mSprite;
  Color mColor;
  bool mFlipX = false;
  bool mFlipY = false;
};

// A renderer that is visible inside masks shows only within their rectangles: nowhere, when there is none.
class SpriteMask final : public Component {
  ZAMBRO_TYPE(SpriteMask, Component)

 public:
  Rect GetRect() const { return mRect; }
  void SetRect(Rect local) { mRect = local; }

  void VisitFields(FieldVisitor& field) override;

 private:
  Rect mRect{-0.5f, -0.5f, 1.f, 1.f};
};

}  // namespace zambro
