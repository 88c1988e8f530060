#include "platform/package/asset_bundle.h"

#include <gmock/gmock.h>

#include "platform/assets/text_asset.h"
#include "platform/device/folders.h"
#include "platform/package/builtin_resources.h"
#include "platform/package/texture_blob.h"
#include "platform/render/texture.h"
#include "platform/serial/fields.h"
#include "support/container_builder.h"
#include "support/engine_test.h"
#include "support/temp_dir.h"

namespace zambro::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Link final : public Asset {
  ZAMBRO_TYPE(Link, Asset)

 public:
  void VisitFields(FieldVisitor& field) override { field("to", mTo); }

  AssetPtr<Asset> mTo;
};

std::string LinkTo(const std::string& name) { return R"({"type": "Link", "to": ")" + name + "\"}"; }

std::string TextOf(const AssetPtr<Asset>& asset) {
  return asset ? AssetCast<TextAsset>(asset)->Bytes() : "(none)";
}

class AssetBundleTest : public EngineTest {
 protected:
  AssetBundleTest() {
    types::Register<Link>();
    folders::SetContent(mFolder.Path());
  }
  ~AssetBundleTest() override {
    AssetBundle::SetResolver(nullptr);
    builtin_resources::Close();
    folders::SetContent("");
  }

  std::shared_ptr<AssetBundle> Open(const BundleBuilder& builder) {
    return AssetBundle::LoadFromFile(mFolder.Write("test.bytes", builder.Bytes()));
  }

  TempDir mFolder;
};

TEST_F(AssetBundleTest, FindsAnAssetByEachOfItsNames) {
  const auto bundle =
      Open(BundleBuilder().Text("Assets/Data/ui/Main.txt", "first").Text("Other/main.txt", "second"));
  EXPECT_THAT(bundle->GetAllAssetNames(), ElementsAre("Assets/Data/ui/Main.txt", "Other/main.txt"));
  const AssetPtr<Asset> first = bundle->LoadAsset("assets/data/UI/main.txt");
  EXPECT_EQ(TextOf(first), "first");
  EXPECT_EQ(first->Name(), "Main");
  for (const char* name : {"UI/main", "main.txt", "MAIN"}) EXPECT_EQ(bundle->LoadAsset(name), first) << name;
  EXPECT_EQ(TextOf(bundle->LoadAsset("Other/main.txt")), "second");
  EXPECT_FALSE(bundle->LoadByStoreName("main"));
}

TEST_F(AssetBundleTest, OpensInsideTheApplicationPackageButNotTwice) {
  BundleBuilder().Text("a", "text").Write(mFolder / "ui.bytes");
  const std::string path = mFolder / "base.apk!assets/ui.bytes";
  const auto opening = AssetBundle::LoadFromFileAsync(path);
  EXPECT_FALSE(AssetBundle::LoadFromFile(path));
  EXPECT_THAT(TakeEngineProblems(), ElementsAre(HasSubstr("open already")));

  opening->GetAssetBundle()->Unload(false);
  EXPECT_EQ(AssetBundle::OpenCount(), 0);
  EXPECT_EQ(TextOf(AssetBundle::LoadFromFile(path)->LoadAsset("a")), "text");
}

TEST_F(AssetBundleTest, ResolvesInItselfThenThroughTheHookThenAmongBuiltInResources) {
  BundleBuilder builtIn;
  for (const std::string name : {"own", "hooked", "last"})
    builtIn.Text("Assets/Data/" + name + ".txt", "built in");
  WriteShippedContent(mFolder.Path(), "", "", builtIn);
  AssetBundle::SetResolver([](const std::string& name) -> AssetPtr<Asset> {
    return name == "last" ? nullptr : MakeAsset<TextAsset>("hook");
  });
  const auto bundle = Open(BundleBuilder()
                               .Text("Assets/Data/own.txt", "bundle")
                               .Description("a", LinkTo("own"))
                               .Description("b", LinkTo("hooked"))
                               .Description("c", LinkTo("last")));
  const auto target = [&](const char* name) { return TextOf(AssetCast<Link>(bundle->LoadAsset(name))->mTo); };
  EXPECT_EQ(target("a"), "bundle");
  EXPECT_EQ(target("b"), "hook");
  EXPECT_EQ(target("c"), "built in");
}

TEST_F(AssetBundleTest, ABadAssetFailsAlone) {
  const std::string blob = TextureBlob(2, 2);
  const auto bundle = Open(BundleBuilder()
                               .Description("hen", LinkTo("egg"))
                               .Description("egg", LinkTo("hen"))
                               .Add("short", BundleAssetType::Texture, blob.substr(0, blob.size() - 1))
                               .Add("compressed", BundleAssetType::Texture,
                                    WriteTextureBlob({.width = 1, .height = 1, .format = 47}, "pixel"))
                               .Add("unknown", static_cast<BundleAssetType>(99), "")
                               .Texture("good", 3, 2));
  for (const char* name : {"hen", "short", "compressed", "unknown"}) {
    EXPECT_FALSE(bundle->LoadAssetAsync(name)->GetAsset());
    EXPECT_THAT(TakeEngineProblems(), Contains(HasSubstr(name)));
  }
  EXPECT_EQ(AssetCast<Texture>(bundle->LoadAsset("good"))->Width(), 3);
}

TEST_F(AssetBundleTest, AssetsOutliveTheBundleUnlessToldOtherwiseAndASweepFreesThem) {
  const BundleBuilder builder = BundleBuilder().Text("a", "text");
  const Ref<Asset> unheld = Open(builder)->LoadAsset("a").Weak();
  EXPECT_TRUE(unheld);
  assets::SweepUnused();
  EXPECT_FALSE(unheld);

  const auto bundle = Open(builder);
  const AssetPtr<Asset> held = bundle->LoadAsset("a");
  bundle->Unload(true);
  EXPECT_FALSE(held);
  EXPECT_FALSE(bundle->LoadAsset("a"));
}

TEST_F(AssetBundleTest, ATextureReadsItsPixelsAgainAfterItsBundleWasUnloadedAndReplaced) {
  const auto bundle = Open(BundleBuilder().Texture("t", 3, 2));
  const AssetPtr<Texture> texture = AssetCast<Texture>(bundle->LoadAsset("t"));
  bundle->Unload(false);
  // As an update replaces it.
  BundleBuilder().Texture("t", 5, 5).Write(mFolder / "test.bytes");

  ASSERT_TRUE(texture->LetGoOfPixels());
  EXPECT_EQ(texture->GetImage().Width(), 3);
  EXPECT_EQ(texture->GetImage().Pixels()[0], (Pixel{255, 255, 255, 255}));
}

using AssetBundleThreadTest = AssetBundleTest;

TEST_F(AssetBundleThreadTest, RequestsFinishAtTheSecondPollAndSurviveAnUnload) {
  const auto bundle = Open(BundleBuilder().Text("a", "one").Text("b", "two"));
  const auto all = bundle->LoadAllAssetsAsync();
  EXPECT_FALSE(all->IsDone());
  const AssetPtr<Asset> overtaking = bundle->LoadAsset("b");
  EXPECT_TRUE(all->IsDone());
  EXPECT_THAT(all->GetAllAssets(), ElementsAre(bundle->LoadAsset("a"), overtaking));

  const auto late = bundle->LoadAssetAsync("a");
  bundle->Unload(false);
  EXPECT_FALSE(late->GetAsset());
  EXPECT_TRUE(builtin_resources::LoadAsync("missing")->IsDone());
}

}  // namespace
}  // namespace zambro::test
