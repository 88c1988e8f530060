// A widget that shows a whole texture. A subclass that gets its texture elsewhere overrides OwnTexture, and
// calls MarkChanged when that changes.
#pragma once

#include "platform/widgets/basic_sprite.h"

namespace zambro {

class TextureWidget : public BasicSprite {
  ZAMBRO_TYPE(TextureWidget, BasicSprite)

 public:
  // Its own texture, or failing that its material's.
  AssetPtr<Texture> MainTexture() override;
  virtual void SetMainTexture(AssetPtr<Texture> texture);
  AssetPtr<Material> GetMaterial() override { return mMaterial; }
  // Drops the shader.
  void SetMaterial(AssetPtr<Material> material);
  // The material's when there is one; otherwise the one that was set, or the default.
  AssetPtr<Shader> GetShader() override;
  // Drops the material.
  void SetShader(AssetPtr<Shader> shader);

  Vec4 Border() override { return mBorder; }

  Rect DrawingRect() override;

  void VisitFields(FieldVisitor& field) override;

 protected:
  virtual AssetPtr<Texture> OwnTexture() { return mTexture; }
  // Asked until it gives one.
  virtual AssetPtr<Shader> DefaultShader() { return Shader::BuiltIn(Shading::Plain); }

  Vec2 PictureSize() override;
  void OnUpdate() override;
  void OnFill(WidgetGeometry& geometry) override;

 private:
  void FitDrawRegion();

  AssetPtr<Texture> mTexture;
  AssetPtr<Material> mMaterial;
  AssetPtr<Shader> mShader;
  Rect mRectUV{0.f, 0.f, 1.f, 1.f};
  Vec4 mBorder{0.f};
  bool mFixedAspect = false;
};

}  // namespace zambro
