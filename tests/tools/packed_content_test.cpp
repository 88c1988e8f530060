// Reads every asset that the build packed with the game's own classes. The packer knows no component, so this
// is where a misspelt field or a missing picture shows.

#include <gmock/gmock.h>

#include "core/app/game.h"
#include "platform/device/folders.h"
#include "platform/device/paths.h"
#include "platform/package/application_package.h"
#include "platform/package/builtin_resources.h"
#include "platform/package/container.h"
#include "platform/package/texture_blob.h"
#include "platform/render/font.h"
#include "platform/render/texture.h"
#include "support/engine_test.h"

namespace zambro::test {
namespace {

// The parameter names a folder under the program's own. The constructor goes through its packages
// and fills mLoaders, from which both the test and the resolver take assets by name.
class PackedContentTest : public EngineTest, public ::testing::WithParamInterface<const char*> {
 protected:
  PackedContentTest() {
    game::RegisterTypes();
    folders::SetContent(mFolder);
    AssetBundle::SetResolver([this](const std::string& name) { return Load(name); });
    for (const files::Entry& file : files::List(mFolder)) {
      if (file.name.ends_with(".rodh3")) IndexPackage(paths::Join(mFolder, file.name));
      if (file.name.ends_with(".bytes")) IndexBundle(paths::Join(mFolder, file.name), 0);
    }
  }
  ~PackedContentTest() override {
    // The resolver holds this, so it must go before the fixture does.
    AssetBundle::SetResolver(nullptr);
    builtin_resources::Close();
    folders::SetContent("");
  }

  void IndexBundle(const std::string& path, uint64_t offset) {
    const bool isBuiltIn = paths::FileName(path) == application_package::kBuiltInBundleName;
    const Container container(path, ContainerKind::Bundle, offset);
    // The built-in bundle is read through builtin_resources, so bundle stays null for it and the
    // loaders below take the other branch.
    const auto bundle = isBuiltIn ? nullptr : AssetBundle::LoadFromFile(path, offset);
    for (const ContainerEntry& entry : container.Entries()) {
      const std::string name(paths::WithoutExtension(entry.name).substr(AssetBundle::kDataFolder.size()));
      mLoaders[name] = [=] { return bundle ? bundle->LoadAsset(name) : builtin_resources::Load(name); };
    }
  }

  void IndexPackage(const std::string& path) {
    // Shared, because the texture loaders read from the container long after this method returns.
    const auto package = std::make_shared<Container>(path);
    for (const ContainerEntry& entry : package->Entries()) {
      // The low four bits hold the type, so 0x41 and 0x51 are both 1. Entries of other types get
      // no loader and do not count in the test.
      const auto type = static_cast<PackageFileType>(entry.type & 0xF);
      if (type == PackageFileType::Bundle) IndexBundle(path, entry.offset);
      if (type == PackageFileType::Texture) {
        mLoaders[entry.name] = [=] { return ReadTextureBlob(package->Read(entry), entry.name); };
      }
    }
  }

  AssetPtr<Asset> Load(const std::string& name) {
    const auto loader = mLoaders.find(name);
    if (loader == mLoaders.end()) return nullptr;
    const AssetPtr<Asset> asset = loader->second();
    // The loader is swapped for one that returns the result, null included, so an asset that
    // several others refer to is read once.
    loader->second = [asset] { return asset; };
    return asset;
  }

  const std::string mFolder = paths::Join(folders::Program(), GetParam());
  IgnoreCaseMap<std::function<AssetPtr<Asset>()>> mLoaders;
};

TEST_P(PackedContentTest, EveryAssetLoads) {
  const std::string origins = files::Read(mFolder + ".origins");
  int loaded = 0;
  for (const std::string_view line : text::Split(origins, "\n", text::EmptyParts::Drop)) {
    const std::vector<std::string_view> fields = text::Split(line, "\t");
    const AssetPtr<Asset> asset = Load(std::string(fields[0]));
    if (asset) ++loaded;
    // A font reads its file only when it is first used.
    if (const AssetPtr<Font> font = AssetCast<Font>(asset)) font->Ascent();
    // Problems are taken after each asset, so that they are reported with the origin being loaded.
    for (const std::string& problem : TakeEngineProblems()) ADD_FAILURE() << fields[1] << ": " << problem;
  }
  // Falls short if an asset fails to load or if the origins leave out one that was indexed.
  EXPECT_EQ(loaded, std::ssize(mLoaders));
}

INSTANTIATE_TEST_SUITE_P(Build, PackedContentTest, ::testing::Values("content", "test_content"));

}  // namespace
}  // namespace zambro::test
