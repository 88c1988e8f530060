/*
 * Walks the content folders in order and gathers their files into one map of named sources,
 * without rendering any. Descriptions are handed to a DescriptionRunner, which calls back into
 * Add, Atlas and AddSprite; ReadFile sorts the other files by extension and uses Add and AddSprite
 * too. The count in mLayer tells which folder is being read: a name added again in the same folder
 * is an error, and in a later folder a replacement. Atlases can also grow: sprites of a later
 * folder join those already there.
 */
#include "pack/content.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "pack/description_runner.h"
#include "pack/syntax_check.h"
#include "platform/device/files.h"
#include "platform/device/paths.h"

namespace zambro::pack {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxNameLength = 230;  // A bundle adds a folder and an extension, and stores 255 bytes.

// Notes, editors' leftovers and the descriptions' shared modules.
bool IsLeftOut(const fs::path& relative) {
  const auto isHidden = [](const fs::path& part) { return part.string().starts_with('.'); };
  // A dot at the start of any part hides all below it, while the helper folder counts only
  // directly under the root: "ui/helpers/a.svg" is packed.
  return std::ranges::any_of(relative, isHidden) || relative.extension() == ".md" ||
         relative.string().ends_with('~') || *relative.begin() == kHelperFolder;
}

std::vector<fs::path> FilesBelow(const fs::path& root) {
  if (!fs::is_directory(root)) throw ContentError(root.string() + ": there is no such folder");
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const fs::path relative = entry.path().lexically_relative(root);
    if (entry.is_regular_file() && !IsLeftOut(relative)) found.push_back(relative);
  }
  // Folders are listed in no fixed order; sorting makes the descriptions run in the same one each
  // time.
  std::ranges::sort(found);
  return found;
}

// A "type" at the top settles it alone; components are searched only without one, and a single
// PrefabRef among them is enough.
Completion CompletionOf(const Json& description) {
  if (const auto type = description.find("type"); type != description.end()) {
    if (*type == "MaterialRef") return Completion::MaterialRef;
    return *type == "MeshRef" ? Completion::MeshRef : Completion::Undecided;
  }
  const auto isReference = [](const Json& component) {
    return component.contains("type") && component["type"] == "PrefabRef";
  };
  const auto components = description.find("components");
  return components != description.end() && std::any_of(components->begin(), components->end(), isReference)
             ? Completion::PrefabRef
             : Completion::Undecided;
}

}  // namespace

DescriptionSource DescriptionSource::Of(const Json& description) {
  return {description.dump(), !description.contains("type"), CompletionOf(description)};
}

Content Content::Read(const std::vector<fs::path>& roots) {
  Content content;
  DescriptionRunner runner(content, roots);
  for (const fs::path& root : roots) {
    for (const fs::path& relative : FilesBelow(root)) {
      if (relative.string().ends_with(kDescriptionExtension)) {
        runner.Run(root, relative);
      } else {
        At({(root / relative).string()}, [&] { content.ReadFile(root, relative); });
      }
    }
    ++content.mLayer;
  }
  return content;
}

void Content::ReadFile(const fs::path& root, const fs::path& relative) {
  const Origin origin{(root / relative).string()};
  SourceText source{files::Read(origin.file), origin, true};
  const std::string name(paths::WithoutExtension(relative.native()));
  const fs::path extension = relative.extension();
  if (relative == kManifestName) {
    mManifest.Read(source);
  } else if (extension == ".svg" && relative.parent_path().extension() == kAtlasExtension) {
    // "ui/icons.atlas/star.svg" becomes the sprite "star" of the atlas "ui/icons".
    AddSprite(relative.parent_path().replace_extension(), relative.stem(), {std::move(source)});
  } else if (extension == ".svg") {
    Add(name, PictureSource{std::move(source)}, origin);
  } else if (extension == ".sox") {
    Add(name, SoundSource{std::move(source)}, origin);
  } else {
    CheckSyntax(source, extension.string());
    Add(name, RawSource{std::move(source.text)}, origin);
  }
}

void Content::Add(const std::string& name, Source source, const Origin& origin) {
  if (name.empty() || name.size() > kMaxNameLength || name.find('#') != std::string::npos) {
    throw ContentError(origin,
                       fmt::format("a name has 1 to {} bytes and no \"#\": \"{}\"", kMaxNameLength, name));
  }
  // Equal layers mean the same folder. An item of an earlier one passes this test and is
  // overwritten below.
  if (const auto old = mItems.find(name); old != mItems.end() && old->second.layer == mLayer) {
    throw ContentError(origin, fmt::format("\"{}\" is made at {} already", name, old->second.origin.Text()));
  }
  mItems[name] = {std::move(source), origin, mLayer};
}

AtlasSource& Content::Atlas(const std::string& name, const Origin& origin) {
  const auto old = mItems.find(name);
  // Something else under this name is replaced if it came from an earlier folder; if it came from
  // this one, Add throws.
  if (old == mItems.end() || !std::holds_alternative<AtlasSource>(old->second.source)) {
    Add(name, AtlasSource{}, origin);
  }
  return std::get<AtlasSource>(mItems.at(name).source);
}

void Content::AddSprite(const std::string& atlasName, const std::string& sprite, PictureSource picture) {
  AtlasSource& atlas = Atlas(atlasName, picture.svg.origin);
  // The atlas's address can be a key because a map's nodes stay where they are and a replaced item
  // is assigned in place.
  const auto [layer, isNew] = mSpriteLayers.try_emplace({&atlas, sprite}, mLayer);
  // Storing the new layer hands back the old. A sprite from folder 0 met in folder 1 gives 0 and
  // is replaced; met there once more, it gives 1 and throws.
  if (!isNew && std::exchange(layer->second, mLayer) == mLayer) {
    throw ContentError(picture.svg.origin, fmt::format("the sprite \"{}\" is made at {} already", sprite,
                                                       atlas.sprites.at(sprite).svg.origin.Text()));
  }
  atlas.sprites[sprite] = std::move(picture);
}

}  // namespace zambro::pack
