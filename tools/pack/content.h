// Everything that the content folders say should be packed, before any of it is rendered.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "pack/manifest.h"
#include "pack/origin.h"
#include "platform/serial/json.h"
#include "platform/text/strings.h"

namespace zambro::pack {

inline constexpr std::string_view kAtlasExtension = ".atlas";

// How a picture is rendered and used ("scale", "border", ...), each value in the form of an SVG attribute.
using PictureSettings = std::map<std::string, std::string>;

struct RawSource {
  std::string bytes;
};

struct PictureSource {
  SourceText svg;
  PictureSettings settings;  // They win over the SVG's own attributes.
};

struct AtlasSource {
  PictureSettings defaults;
  std::map<std::string, PictureSource> sprites;
  bool isLazy = false;
};

struct SoundSource {
  SourceText recipe;
};

struct FontSource {
  std::filesystem::path file;
};

// How the store completes what it has loaded: the high half of a package entry's type byte.
enum class Completion : uint8_t { Undecided = 0, MeshRef = 3, MaterialRef = 4, PrefabRef = 5 };

// A template or a data asset.
struct DescriptionSource {
  static DescriptionSource Of(const Json& description);

  std::string json;
  bool isTemplate = false;
  Completion completion = Completion::Undecided;
};

using Source =
    std::variant<RawSource, PictureSource, AtlasSource, SoundSource, FontSource, DescriptionSource>;

class Content {
 public:
  struct Item {
    Source source;
    Origin origin;
    int layer = 0;
  };
  using ItemMap = std::map<std::string, Item, text::IgnoreCaseLess>;

  // Reads the folders in order. What a later one gives a name replaces what an earlier one gave it.
  static Content Read(const std::vector<std::filesystem::path>& roots);

  // These throw for a name that this folder has used already.
  void Add(const std::string& name, Source source, const Origin& origin);
  void AddSprite(const std::string& atlas, const std::string& sprite, PictureSource picture);

  // The atlas of that name, made on first mention.
  AtlasSource& Atlas(const std::string& name, const Origin& origin);

  const ItemMap& Items() const { return mItems; }
  const Manifest& GetManifest() const { return mManifest; }

 private:
  void ReadFile(const std::filesystem::path& root, const std::filesystem::path& relative);

  Manifest mManifest;
  ItemMap mItems;
  std::map<std::pair<const AtlasSource*, std::string>, int> mSpriteLayers;
  int mLayer = 0;
};

}  // namespace zambro::pack
