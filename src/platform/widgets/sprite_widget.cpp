/*
 * Looks its picture up in the atlas at each use, so a changed name needs no cached shape renewed.
 * Without an atlas or a match, the material and texture are null and the sizes 0.
 */
#include "platform/widgets/sprite_widget.h"

#include "platform/serial/fields.h"
#include "platform/widgets/widget_atlas.h"

namespace zambro {

const SpriteShape* SpriteWidget::Shape() const { return mAtlas ? mAtlas->FindSprite(mSpriteName) : nullptr; }

AssetPtr<Material> SpriteWidget::GetMaterial() {
  return Shape() != nullptr ? mAtlas->GetMaterial() : nullptr;
}

AssetPtr<Texture> SpriteWidget::MainTexture() {
  const AssetPtr<Material> material = GetMaterial();
  return material ? material->MainTexture() : nullptr;
}

Vec4 SpriteWidget::Border() {
  const SpriteShape* shape = Shape();
  // A border of 12 at 2 pixels per unit is 6 units wide.
  return shape != nullptr ? shape->border / shape->pixelsPerUnit : Vec4(0.f);
}

Vec2 SpriteWidget::PictureSize() {
  const SpriteShape* shape = Shape();
  return shape != nullptr ? shape->rect.Size() / shape->pixelsPerUnit : Vec2(0.f);
}

void SpriteWidget::OnFill(WidgetGeometry& geometry) {
  const AssetPtr<Texture> texture = MainTexture();
  // A texture implies that the shape was found, so Shape() is not null here. Rectangle and border
  // go in undivided.
  if (texture) FillPicture(geometry, *texture, Shape()->rect, Shape()->border);
}

void SpriteWidget::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mAtlas", mAtlas);
  field("mSpriteName", mSpriteName);
}

}  // namespace zambro
