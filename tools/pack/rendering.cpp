/*
 * Picks an overload of one visitor by the kind of source and returns the finished assets with
 * their stored bytes. Texts, fonts and descriptions are wrapped directly, while pictures, sounds
 * and atlases go through the shared cache. The visitor holds references to the name and the cache,
 * so it lives no longer than the call that builds it.
 */
#include "pack/rendering.h"

#include <optional>

#include "pack/atlas_rendering.h"
#include "pack/compression.h"
#include "pack/picture.h"
#include "pack/sound_recipe.h"
#include "platform/device/files.h"

namespace zambro::pack {
namespace {

using Assets = std::vector<RenderedAsset>;

struct Renderer {
  Assets operator()(const RawSource& source) const {
    return {{name, BundleAssetType::Text, ".bytes", StoredEntry::Of({}, 0, source.bytes)}};
  }

  Assets operator()(const PictureSource& source) const {
    const Picture picture = Picture::Parse(source);
    // The key is laid out like the blob itself, with the picture's cache key where the pixels
    // would go, so it is known before any pixels are made.
    const std::string key = WriteTextureBlob(picture.header, picture.CacheKey());
    // Filled by compress, and still empty further down if the blob came out of the cache.
    std::optional<CompressedTexture> compressed;
    const auto compress = [&](const std::string& pixels) {
      try {
        compressed = Compress(picture.header, pixels);
      } catch (const std::runtime_error& error) {
        throw ContentError(source.svg.origin, fmt::format("the texture {}: {}", name, error.what()));
      }
    };
    RenderedAsset asset{name, BundleAssetType::Texture, ".png", cache.GetDeflated(key, [&] {
                          std::string pixels = picture.Pixels(cache);
                          if (!picture.IsCompressed()) return WriteTextureBlob(picture.header, pixels);
                          compress(pixels);
                          return WriteTextureBlob(picture.header, compressed->data);
                        })};
    // Kept apart from the blob, so that a cached blob still has its figures said.
    if (picture.IsCompressed()) {
      // The prefix keeps this entry apart from the blob's own. The name stays outside the cached
      // text, since the key doesn't depend on it.
      asset.report = name + ": " + cache.Get("figures " + key, [&] {
        // Compresses again only when the blob was cached but its figures were not.
        if (!compressed) compress(picture.Pixels(cache));
        return compressed->Report(picture.header);
      });
    }
    return {std::move(asset)};
  }

  Assets operator()(const AtlasSource& source) const { return RenderAtlas(name, source, cache); }

  Assets operator()(const SoundSource& source) const {
    // Keyed by the recipe's text alone, so equal recipes under different names share one
    // rendering.
    std::string ogg = cache.Get("sound " + source.recipe.text, [&] { return RenderSound(source.recipe); });
    return {
        {name, BundleAssetType::Sound, ".ogg", StoredEntry::Of({}, 0, std::move(ogg), Storage::Unchanged)}};
  }

  // Inflating megabytes of font would hold up every start.
  Assets operator()(const FontSource& source) const {
    return {{name, BundleAssetType::Font, source.file.extension(),
             StoredEntry::Of({}, 0, files::Read(source.file), Storage::Unchanged)}};
  }

  Assets operator()(const DescriptionSource& source) const {
    return {{name, BundleAssetType::Description, source.isTemplate ? ".prefab" : ".asset",
             StoredEntry::Of({}, 0, source.json), source.completion}};
  }

  const std::string& name;
  Cache& cache;
};

}  // namespace

Assets Render(const std::string& name, const Source& source, Cache& cache) {
  return std::visit(Renderer{name, cache}, source);
}

}  // namespace zambro::pack
