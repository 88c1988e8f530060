#include "pack/atlas_rendering.h"

#include <nlohmann/json.hpp>

#include "pack/atlas_layout.h"
#include "pack/inner_loops.h"
#include "pack/parallel.h"
#include "platform/render/image.h"
#include "platform/render/material.h"
#include "platform/serial/json.h"

namespace zambro::pack {
namespace {

constexpr std::string_view kTemplateFolder = "addons/atlas/";

// Twice the design size stays sharp on a large screen, and the smaller copies keep it smooth on a small one.
std::vector<Picture> ParseSprites(const AtlasSource& atlas) {
  PictureSettings defaults = atlas.defaults;
  defaults.insert({{"scale", "2"}, {"filter", "trilinear"}});
  std::vector<Picture> sprites;
  for (const auto& [name, source] : atlas.sprites) {
    sprites.push_back(Picture::Parse(source, defaults));
    // Sprites share their page with others, and with the room between them, which has alpha.
    if (sprites.back().IsCompressed()) {
      throw ContentError(source.svg.origin,
                         fmt::format("the sprite {} cannot be compressed: only a texture can", name));
    }
  }
  return sprites;
}

PixelView ViewOf(std::string& rgba, int width, int height) {
  return {reinterpret_cast<uint8_t*>(rgba.data()), width, height};
}

std::string Compose(const std::vector<Picture>& sprites, const AtlasLayout& layout, Cache& cache) {
  std::string rgba(sizeof(Pixel) * layout.width * layout.height, '\0');
  const PixelView target = ViewOf(rgba, layout.width, layout.height);
  std::vector<std::function<void()>> work;
  for (const Picture& sprite : sprites) {
    work.emplace_back([&, place = layout.places[work.size()]] {
      std::string pixels = sprite.Pixels(cache);
      CopyWithMargin(ViewOf(pixels, sprite.header.width, sprite.header.height), target, place.x, place.y,
                     kSpriteMargin);
    });
  }
  RunInParallel(work);
  return rgba;
}

StoredEntry TextureOf(const std::vector<Picture>& sprites, const AtlasLayout& layout, Cache& cache) {
  // The sprites share one texture, so the smoothest filter that any of them asks for serves them all.
  TextureBlobHeader header{.width = static_cast<uint16_t>(layout.width),
                           .height = static_cast<uint16_t>(layout.height),
                           .filter = TextureBlobHeader::Filter::Point};
  std::string inputs;
  for (size_t i = 0; i < sprites.size(); ++i) {
    header.filter = std::max(header.filter, sprites[i].header.filter);
    inputs += fmt::format("at {} {} {}\n", layout.places[i].x, layout.places[i].y, sprites[i].CacheKey());
  }
  return cache.GetDeflated(WriteTextureBlob(header, inputs),
                           [&] { return WriteTextureBlob(header, Compose(sprites, layout, cache)); });
}

Json ShapeOf(const std::string& name, const Picture& sprite, AtlasLayout::Place place, int atlasHeight) {
  Json border = Json::array();
  for (const float side : sprite.border) border.push_back(side * sprite.scale);
  return {
      {"name", name},
      {"rect",
       {place.x, atlasHeight - place.y - sprite.header.height, sprite.header.width, sprite.header.height}},
      {"pivot", sprite.pivot},
      {"border", border},
      {"pixelsPerUnit", sprite.pixelsPerUnit * sprite.scale}};
}

Json SpriteTemplate(const AtlasSource& atlas, const std::string& listName, const std::string& textureName) {
  Json sprites = Json::array();
  for (const auto& [sprite, source] : atlas.sprites) sprites.push_back(listName + '#' + sprite);
  const Json component = {
      {"type", "TexturePackerSprite"}, {"mSpriteTexture", textureName}, {"mSprites", sprites}};
  return {{"components", Json::array({component})}};
}

// The store puts the texture in when it loads the material.
Json MaterialReference(const std::string& name, const std::string& textureName) {
  const Json texture = {{"mKey", Material::kMainTexture}, {"mValue", textureName}};
  return {{"type", "MaterialRef"},
          {"m_Material", {{"type", "Material"}, {"name", name}}},
          {"m_Textures", Json::array({texture})}};
}

}  // namespace

std::vector<RenderedAsset> RenderAtlas(const std::string& name, const AtlasSource& atlas, Cache& cache) {
  const std::vector<Picture> sprites = ParseSprites(atlas);
  const AtlasLayout layout = AtlasLayout::Of(sprites);
  Json shapes = Json::array();
  for (const auto& [sprite, source] : atlas.sprites) {
    shapes.push_back(ShapeOf(sprite, sprites[shapes.size()], layout.places[shapes.size()], layout.height));
  }

  const std::string textureName = name + ".png";
  const std::string listName = name + std::string(kAtlasExtension);
  const std::string materialName = name + ".mat";
  std::vector<RenderedAsset> assets = {
      {textureName, BundleAssetType::Texture, ".png", TextureOf(sprites, layout, cache)}};
  const auto add = [&](const std::string& assetName, const Json& description) {
    assets.push_back(Render(assetName, DescriptionSource::Of(description), cache).front());
  };

  add(listName, {{"type", "Atlas"}, {"mTexture", textureName}, {"mSprites", shapes}});
  if (text::StartsWithIgnoreCase(name, kTemplateFolder)) {
    add(name, SpriteTemplate(atlas, listName, textureName));
  } else if (atlas.isLazy) {
    add(materialName, MaterialReference(materialName, textureName));
    add(name, {{"type", "WidgetAtlas"}, {"mMaterialName", materialName}, {"mSprites", shapes}});
  } else {
    const Json material = {{"type", "Material"}, {"name", materialName}, {"mTexture", textureName}};
    add(name, {{"type", "WidgetAtlas"}, {"mMaterial", material}, {"mSprites", shapes}});
  }
  return assets;
}

}  // namespace zambro::pack
