/*
 * Settles what a textured widget draws with: its texture, shader, rectangle and texels. Setting a
 * new material drops the shader and setting a new shader drops the material, while the widget's
 * own texture goes before the material's. With a fixed aspect, OnUpdate fits the draw region to
 * the picture, DrawingRect applies that region, and OnFill picks the texels.
 */
#include "platform/widgets/texture_widget.h"

#include <utility>

#include "platform/serial/fields.h"

namespace zambro {

AssetPtr<Texture> TextureWidget::MainTexture() {
  if (AssetPtr<Texture> texture = OwnTexture()) return texture;
  return mMaterial ? mMaterial->MainTexture() : nullptr;
}

void TextureWidget::SetMainTexture(AssetPtr<Texture> texture) { Change(mTexture, texture); }

void TextureWidget::SetMaterial(AssetPtr<Material> material) {
  if (material == mMaterial) return;
  mShader = nullptr;
  mMaterial = std::move(material);
  MarkChanged();
}

AssetPtr<Shader> TextureWidget::GetShader() {
  if (mMaterial) return mMaterial->GetShader();
  if (!mShader) mShader = DefaultShader();
  return mShader;
}

void TextureWidget::SetShader(AssetPtr<Shader> shader) {
  if (shader == mShader) return;
  mShader = std::move(shader);
  mMaterial = nullptr;
  MarkChanged();
}

Vec2 TextureWidget::PictureSize() {
  const AssetPtr<Texture> texture = MainTexture();
  return texture ? texture->Size() : Vec2(0.f);
}

// A texture with an odd side leaves one texel of the widget free, which MakePixelPerfect has added.
Rect TextureWidget::DrawingRect() {
  const Rect rect = LocalRect();
  const Vec2 size = PictureSize();
  const bool isWhole = GetSpriteType() == SpriteType::Simple || GetSpriteType() == SpriteType::Filled;
  Vec2 padding(0.f);
  if (isWhole && size.x > 0.f && size.y > 0.f)
    padding = (Vec2(EvenPictureSize()) - size) * rect.Size() / size;

  // The free strip lies at the right and top; on a flipped axis it moves to the left or bottom,
  // along with the mirrored picture.
  const Vec2 before = padding * Vec2(IsFlippedHorizontally(), IsFlippedVertically());
  return ApplyDrawRegion(Rect::Between(rect.Min() + before, rect.Max() - (padding - before)),
                         mFixedAspect ? Vec4(0.f) : mBorder);
}

// Refresh calls this before it fills the geometry, so a new region shows in the same rebuild, and
// an unchanged one causes no refill.
void TextureWidget::OnUpdate() {
  if (mFixedAspect) FitDrawRegion();
}

void TextureWidget::FitDrawRegion() {
  const Vec2 picture(EvenPictureSize());
  if (picture.x <= 0.f || picture.y <= 0.f) return;
  const Vec2 size(Width(), Height());
  const float aspect = picture.x / picture.y;
  // Here the picture is narrower than the widget and gets margins at its sides. A square picture
  // in a widget of 200 by 100 has a margin of (200 - 100) / 200 * 0.5 = 0.25, so the region runs
  // from 0.25 to 0.75.
  if (aspect < size.x / size.y) {
    const float margin = (size.x - size.y * aspect) / size.x * 0.5f;
    SetDrawRegion({margin, 0.f, 1.f - margin, 1.f});
  } else {
    const float margin = (size.y - size.x / aspect) / size.y * 0.5f;
    SetDrawRegion({0.f, margin, 1.f, 1.f - margin});
  }
}

void TextureWidget::OnFill(WidgetGeometry& geometry) {
  const AssetPtr<Texture> texture = MainTexture();
  if (!texture) return;
  // Scales the fractions to texels: 0.5 to 1 of a width of 256 becomes 128 to 256.
  const Vec2 size = texture->Size();
  FillPicture(geometry, *texture, Rect::Between(mRectUV.Min() * size, mRectUV.Max() * size), mBorder);
}

void TextureWidget::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mTexture", mTexture);
  field("mMaterial", mMaterial);
  field("mShader", mShader);
  field("mRectUV", mRectUV);
  field("mBorder", mBorder);
  field("mFixedAspect", mFixedAspect);
}

}  // namespace zambro
