/*
 * Turns an atlas of drawings into the assets that a bundle holds: one shared texture, a list of
 * the sprites' shapes, and a template or widget atlas that uses them. RenderAtlas parses the
 * sprites, works out the size in which each is stored, lays them out, and only then composes the
 * page. The vectors of sprites, stored sizes and places run in parallel, in the order of the
 * atlas's own sprites, so an index means the same sprite in all of them. Costly steps go through
 * the cache.
 */
#include "pack/atlas_rendering.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "pack/atlas_layout.h"
#include "pack/inner_loops.h"
#include "pack/parallel.h"
#include "platform/render/image.h"
#include "platform/render/material.h"
#include "platform/serial/json.h"
#include "platform/text/strings.h"

namespace zambro::pack {
namespace {

constexpr std::string_view kTemplateFolder = "addons/atlas/";

// Twice the design size stays sharp on a large screen, and the smaller copies keep it smooth on a small one.
std::vector<Picture> ParseSprites(const AtlasSource& atlas) {
  PictureSettings defaults = atlas.defaults;
  // Inserting does not replace a key that is there, so a scale or filter set by the atlas itself
  // wins over these.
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

// The view points into the string, which must outlive it and not be resized meanwhile.
PixelView ViewOf(std::string& rgba, int width, int height) {
  return {reinterpret_cast<uint8_t*>(rgba.data()), width, height};
}

// A sliced sprite is drawn with its middle stretched, so where the middle's columns (or rows) are all alike,
// a few of them draw it just as all of them did. The page keeps this many; the rest are left out.
constexpr int kKeptMiddle = 4;

// The first column and row of the middle, and the first past it, in rendered pixels.
struct Middle {
  int left, right, top, bottom;
};

// The border is given as left, bottom, right, top in design units, while rows count from the top.
// Sides are rounded up, so a pixel that the border covers in part belongs to the border: 2.3 at
// scale 2 is 4.6 and becomes 5.
Middle MiddleOf(const Picture& sprite) {
  const auto inPixels = [&](float side) { return static_cast<int>(std::ceil(side * sprite.scale)); };
  const auto [left, bottom, right, top] = sprite.border;
  return {inPixels(left), sprite.header.width - inPixels(right), inPixels(top),
          sprite.header.height - inPixels(bottom)};
}

// One side with a border is enough; the middle then reaches to the edge on the sides without one.
bool IsSliced(const Picture& sprite) { return std::ranges::max(sprite.border) > 0; }

// The sprite as its page keeps it: its header has the size that it takes there.
Picture Stored(const Picture& sprite, Cache& cache) {
  if (!IsSliced(sprite)) return sprite;
  const Middle middle = MiddleOf(sprite);
  // Only the resulting size is cached, as text, so that a later run needs no pixels to make the
  // layout.
  const std::string size = cache.Get(
      fmt::format("sliced {} {} {} {} {}", middle.left, middle.right, middle.top, middle.bottom,
                  sprite.CacheKey()),
      [&] {
        std::string pixels = sprite.Pixels(cache);
        const PixelView view = ViewOf(pixels, sprite.header.width, sprite.header.height);
        int width = sprite.header.width;
        int height = sprite.header.height;
        // Of 100 columns with the middle from 10 to 90, 80 are alike and 76 are left out, which
        // stores 24. A middle of four or fewer, or a negative one where the borders overlap, is
        // left as it is. Columns and rows are judged separately.
        if (middle.right - middle.left > kKeptMiddle && ColumnsAlike(view, middle.left, middle.right)) {
          width -= middle.right - middle.left - kKeptMiddle;
        }
        if (middle.bottom - middle.top > kKeptMiddle && RowsAlike(view, middle.top, middle.bottom)) {
          height -= middle.bottom - middle.top - kKeptMiddle;
        }
        return fmt::format("{} {}", width, height);
      });
  const std::vector<std::string_view> sides = text::Split(size, " ", text::EmptyParts::Drop);
  Picture stored = sprite;
  // The stored size is never above the rendered one, which came from a header of the same kind, so
  // it fits the narrower type.
  stored.header.width = static_cast<uint16_t>(text::ParseInt(sides.at(0)).value());
  stored.header.height = static_cast<uint16_t>(text::ParseInt(sides.at(1)).value());
  return stored;
}

std::vector<Picture> StoredSprites(const std::vector<Picture>& sprites, Cache& cache) {
  // Sized beforehand, so that each job writes to its own element and the order does not depend on
  // which finishes first.
  std::vector<Picture> stored(sprites.size());
  std::vector<std::function<void()>> work;
  for (size_t i = 0; i < sprites.size(); ++i)
    work.emplace_back([&, i] { stored[i] = Stored(sprites[i], cache); });
  RunInParallel(work);
  return stored;
}

std::string Compose(const std::vector<Picture>& sprites, const std::vector<Picture>& stored,
                    const AtlasLayout& layout, Cache& cache) {
  // Starts as transparent black, which remains wherever no sprite or margin is copied.
  std::string rgba(sizeof(Pixel) * layout.width * layout.height, '\0');
  const PixelView target = ViewOf(rgba, layout.width, layout.height);
  std::vector<std::function<void()>> work;
  for (size_t i = 0; i < sprites.size(); ++i) {
    // The jobs write to one buffer without a lock. That works because the layout's boxes include
    // the margins and do not overlap.
    work.emplace_back([&, i, place = layout.places[i]] {
      const Picture& sprite = sprites[i];
      std::string pixels = sprite.Pixels(cache);
      const int width = stored[i].header.width;
      const int height = stored[i].header.height;
      // The sizes differ only when Stored found something to leave out.
      if (width != sprite.header.width || height != sprite.header.height) {
        std::string kept(sizeof(Pixel) * width * height, '\0');
        const Middle middle = MiddleOf(sprite);
        // Copying skips what follows the kept part of the middle. In the example of 100 columns
        // stored as 24, columns 0 to 13 stay and 90 to 99 follow them. If only one direction
        // shrank, nothing is skipped in the other.
        CopyLeavingOut(ViewOf(pixels, sprite.header.width, sprite.header.height), ViewOf(kept, width, height),
                       middle.left + kKeptMiddle, middle.top + kKeptMiddle);
        pixels = std::move(kept);
      }
      CopyWithMargin(ViewOf(pixels, width, height), target, place.x, place.y, kSpriteMargin);
    });
  }
  RunInParallel(work);
  return rgba;
}

StoredEntry TextureOf(const std::vector<Picture>& sprites, const std::vector<Picture>& stored,
                      const AtlasLayout& layout, Cache& cache) {
  // The sprites share one texture, so the smoothest filter that any of them asks for serves them all.
  TextureBlobHeader header{.width = static_cast<uint16_t>(layout.width),
                           .height = static_cast<uint16_t>(layout.height),
                           .filter = TextureBlobHeader::Filter::Point};
  // Everything that the page depends on: where each sprite lies, its stored size and its own key.
  // Together with the header it forms the cache key, so the page is composed only when one of
  // these has changed.
  std::string inputs;
  for (size_t i = 0; i < sprites.size(); ++i) {
    // Relies on the filters being declared from the coarsest to the smoothest, with Point as the
    // lowest.
    header.filter = std::max(header.filter, sprites[i].header.filter);
    inputs += fmt::format("at {} {} as {} {} {}\n", layout.places[i].x, layout.places[i].y,
                          stored[i].header.width, stored[i].header.height, sprites[i].CacheKey());
  }
  return cache.GetDeflated(WriteTextureBlob(header, inputs),
                           [&] { return WriteTextureBlob(header, Compose(sprites, stored, layout, cache)); });
}

// Expects the stored sprite, since the rectangle must have the size used on the page. Its y counts
// from the bottom: in a page 256 high, a sprite 20 high placed at 4 from the top gets 256 - 4 - 20
// = 232.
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
  // Each sprite is named by the list asset and its own name with a # between them, so these
  // entries depend on the list being rendered under listName.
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
  const std::vector<Picture> stored = StoredSprites(sprites, cache);
  // The layout uses the stored sizes; with the rendered ones, the room saved in sliced sprites
  // would be lost. It throws when the atlas is empty or does not fit.
  const AtlasLayout layout = AtlasLayout::Of(stored);
  Json shapes = Json::array();
  for (const auto& [sprite, source] : atlas.sprites) {
    // The number of shapes so far is the index of the current sprite, which holds because
    // ParseSprites went through the same container in the same order.
    shapes.push_back(ShapeOf(sprite, stored[shapes.size()], layout.places[shapes.size()], layout.height));
  }

  const std::string textureName = name + ".png";
  const std::string listName = name + std::string(kAtlasExtension);
  const std::string materialName = name + ".mat";
  std::vector<RenderedAsset> assets = {
      {textureName, BundleAssetType::Texture, ".png", TextureOf(sprites, stored, layout, cache)}};
  const auto add = [&](const std::string& assetName, const Json& description) {
    // Takes the first asset that the description renders to, so it suits only descriptions that
    // give a single one.
    assets.push_back(Render(assetName, DescriptionSource::Of(description), cache).front());
  };

  // The list is made for each kind of atlas; what follows decides which asset gets the atlas's
  // plain name.
  add(listName, {{"type", "Atlas"}, {"mTexture", textureName}, {"mSprites", shapes}});
  if (text::StartsWithIgnoreCase(name, kTemplateFolder)) {
    add(name, SpriteTemplate(atlas, listName, textureName));
  } else if (atlas.isLazy) {
    // A lazy atlas only names its material, which is an asset of its own and can be loaded later.
    // Otherwise the material is written into the atlas itself and brings the texture along.
    add(materialName, MaterialReference(materialName, textureName));
    add(name, {{"type", "WidgetAtlas"}, {"mMaterialName", materialName}, {"mSprites", shapes}});
  } else {
    const Json material = {{"type", "Material"}, {"name", materialName}, {"mTexture", textureName}};
    add(name, {{"type", "WidgetAtlas"}, {"mMaterial", material}, {"mSprites", shapes}});
  }
  return assets;
}

}  // namespace zambro::pack
