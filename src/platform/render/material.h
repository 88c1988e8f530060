// A shader with its settings. In data:
//
//   {"type": "Material", "mShading": "Additive", "mTexture": "png/bolt", "mColor": "#ffffff",
//    "mRenderQueue": 3000, "mFloats": [{"name": "_SizeX", "value": 4}], "mColors": [...], "mTextures": [...]}
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/math.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace zambro {

inline constexpr int kDefaultRenderQueue = 3000;

class Material final : public Asset {
  ZAMBRO_TYPE(Material, Asset)

 public:
  // The properties that drawing reads.
  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kColor = "_Color";
  // A sprite sheet: its columns, its rows, and the frame shown, counted along the rows from the top left.
  static constexpr std::string_view kSheetColumns = "_SizeX";
  static constexpr std::string_view kSheetRows = "_SizeY";
  static constexpr std::string_view kSheetIndex = "_Index";
  // Of TextOutline. The width is a share of the font size.
  static constexpr std::string_view kOutlineColor = "_OutlineColor";
  static constexpr std::string_view kOutlineWidth = "_OutlineWidth";

  explicit Material(Shading shading = Shading::Plain, AssetPtr<Texture> texture = nullptr)
      : mShading(shading), mTexture(std::move(texture)) {}

  AssetPtr<Material> Clone() const;

  Shading GetShading() const { return mShader ? mShader->GetShading() : mShading; }
  // Without one of its own, the built-in shader of its shading.
  AssetPtr<Shader> GetShader() const { return mShader ? mShader : Shader::BuiltIn(mShading); }
  void SetShader(AssetPtr<Shader> shader) { mShader = std::move(shader); }

  int RenderQueue() const { return mRenderQueue; }
  void SetRenderQueue(int queue) { mRenderQueue = queue; }

  const AssetPtr<Texture>& MainTexture() const { return mTexture; }
  void SetMainTexture(AssetPtr<Texture> texture) { mTexture = std::move(texture); }
  Color MainColor() const { return mColor; }
  Vec2 TextureOffset() const { return mTextureOffset; }
  void SetTextureOffset(Vec2 offset) { mTextureOffset = offset; }
  // What the coordinates 0 to 1 stand for, after the texture's scale, offset and sheet frame.
  Rect UvWindow() const;

  // The main texture and colour always exist; any other property once it has been set.
  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name, float fallback = 0.f) const;
  void SetFloat(std::string_view name, float value);
  int GetInt(std::string_view name) const { return ToInt(GetFloat(name)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  Color GetColor(std::string_view name, Color fallback = Color::White()) const;
  void SetColor(std::string_view name, Color value);
  AssetPtr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, AssetPtr<Texture> value);

  void VisitFields(FieldVisitor& field) override;

 private:
  template <class T>
  struct Property {
    std::string name;
    T value{};

    void VisitFields(FieldVisitor& field);
  };

  void OnDestroy() override;

  Shading mShading;
  AssetPtr<Shader> mShader;
  AssetPtr<Texture> mTexture;
  Color mColor;
  Vec2 mTextureOffset{0.f};
  Vec2 mTextureScale{1.f};
  int mRenderQueue = kDefaultRenderQueue;
  std::vector<Property<float>> mFloats;
  std::vector<Property<Color>> mColors;
  std::vector<Property<AssetPtr<Texture>>> mTextures;
};

}  // namespace zambro
