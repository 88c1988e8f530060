// A widget that shows one picture of an atlas, by its name.
#pragma once

#include <string>

#include "platform/widgets/basic_sprite.h"

namespace zambro {

class WidgetAtlas;
struct SpriteShape;

class SpriteWidget : public BasicSprite {
  ZAMBRO_TYPE(SpriteWidget, BasicSprite)

 public:
  const AssetPtr<WidgetAtlas>& GetAtlas() const { return mAtlas; }
  const std::string& SpriteName() const { return mSpriteName; }
  // A name that the atlas lacks draws nothing.
  void SetSpriteName(const std::string& name) { Change(mSpriteName, name); }

  AssetPtr<Texture> MainTexture() override;
  AssetPtr<Material> GetMaterial() override;
  Vec4 Border() override;

  void VisitFields(FieldVisitor& field) override;

 protected:
  Vec2 PictureSize() override;
  void OnFill(WidgetGeometry& geometry) override;

 private:
  const SpriteShape* Shape() const;

  AssetPtr<WidgetAtlas> mAtlas;
  std::string mSpriteName;
};

}  // namespace zambro
