// A widget that draws one picture: stretched, sliced, tiled or partly filled.
#pragma once

#include "platform/widgets/widget.h"

namespace zambro {

enum class SpriteType { Simple, Sliced, Tiled, Filled };
ZAMBRO_ENUM_NAMES(SpriteType, Simple, Sliced, Tiled, Filled)

enum class SpriteFlip { None, Horizontal, Vertical, Both };
ZAMBRO_ENUM_NAMES(SpriteFlip, None, Horizontal, Vertical, Both)

// From the left, from the bottom, or clockwise from the top.
enum class FillDirection { Horizontal, Vertical, Radial };
ZAMBRO_ENUM_NAMES(FillDirection, Horizontal, Vertical, Radial)

class BasicSprite : public Widget {
  ZAMBRO_TYPE(BasicSprite, Widget)

 public:
  SpriteType GetSpriteType() const { return mType; }
  SpriteFlip GetFlip() const { return mFlip; }
  void SetFlip(SpriteFlip flip) { Change(mFlip, flip); }
  // Clamped to 0..1. Only a filled sprite heeds it.
  void SetFillAmount(float amount) { Change(mFillAmount, amount > 0.f ? Clamp01(amount) : 0.f); }

  // What slicing leaves unstretched, in units: left, bottom, right, top.
  virtual Vec4 Border() { return Vec4(0.f); }
  bool HasBorder() { return Border() != Vec4(0.f); }

  // Where the picture goes. A sliced sprite draws its ends within the draw region's share of the widget, and
  // shrinks them when they do not fit, so that a bar at a value shows that share of its length; the borders
  // of any other picture keep their size however small the region is.
  virtual Rect DrawingRect() {
    return ApplyDrawRegion(LocalRect(), GetSpriteType() == SpriteType::Sliced ? Vec4(0.f) : Border());
  }
  void MakePixelPerfect() override;

  void VisitFields(FieldVisitor& field) override;

 protected:
  BasicSprite() = default;

  // The picture's own size in units; zero without a picture.
  virtual Vec2 PictureSize() = 0;
  // From texels to fractions of a texture of that size; both start at its bottom left corner.
  virtual Rect ToTextureFractions(Rect texels, Vec2 textureSize) const;

  // The picture's place in the texture, and its border, are in texels.
  void FillPicture(WidgetGeometry& geometry, const Texture& texture, Rect texels, Vec4 texelBorder);
  // Odd sides are rounded up, so that a centred picture has its edges on whole units.
  glm::ivec2 EvenPictureSize();
  Rect ApplyDrawRegion(Rect rect, Vec4 border) const;
  bool IsFlippedHorizontally() const { return mFlip == SpriteFlip::Horizontal || mFlip == SpriteFlip::Both; }
  bool IsFlippedVertically() const { return mFlip == SpriteFlip::Vertical || mFlip == SpriteFlip::Both; }

 private:
  SpriteType mType = SpriteType::Simple;
  SpriteFlip mFlip = SpriteFlip::None;
  FillDirection mFillDirection = FillDirection::Horizontal;
  float mFillAmount = 1.f;
  bool mInvertFill = false;
};

}  // namespace zambro
