/*
 * Checks asset bundles from opening to unloading: finding assets by name, resolving references
 * between them, failing one asset at a time, and reading pixels and font faces late. A test
 * describes a bundle with BundleBuilder, and Open writes it into a temporary content folder and
 * loads it from there. References go through the bundle itself, then the resolver hook, then the
 * built-in resources. The hook, the built-in resources and the content folder are shared by the
 * whole process, so the fixture resets them after each test.
 */
#include "platform/package/asset_bundle.h"

#include <gmock/gmock.h>

#include "platform/assets/text_asset.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/package/builtin_resources.h"
#include "platform/package/texture_blob.h"
#include "platform/render/font.h"
#include "platform/render/texture.h"
#include "platform/serial/fields.h"
#include "support/container_builder.h"
#include "support/engine_test.h"
#include "support/file_fault.h"
#include "support/font_files.h"
#include "support/temp_dir.h"

namespace zambro::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The smallest asset that refers to another. VisitFields fills mTo from the "to" entry of a
// description, which makes the bundle resolve that name.
class Link final : public Asset {
  ZAMBRO_TYPE(Link, Asset)

 public:
  void VisitFields(FieldVisitor& field) override { field("to", mTo); }

  AssetPtr<Asset> mTo;
};

std::string LinkTo(const std::string& name) { return R"({"type": "Link", "to": ")" + name + "\"}"; }

std::string FontOf(const std::string& face, const std::string& fallback) {
  return R"({"type": "Font", "mFace": ")" + face + R"(", "mFallback": ")" + fallback + "\"}";
}

// The asset must be null or a TextAsset. Null becomes "(none)", so that a failed comparison shows
// it and does not crash.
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
    // The hook may own a second bundle, as after OpenFaces, so clearing it also lets that bundle
    // go before the folder does.
    AssetBundle::SetResolver(nullptr);
    builtin_resources::Close();
    folders::SetContent("");
  }

  // The same file name can be used again once the earlier bundle is closed, but not while it is
  // open.
  std::shared_ptr<AssetBundle> Open(const BundleBuilder& builder, const std::string& file = "test.bytes") {
    return AssetBundle::LoadFromFile(mFolder.Write(file, builder.Bytes()));
  }

  // A second bundle, which the first resolves what it lacks in, and whose reads a test can watch or fail.
  std::shared_ptr<AssetBundle> OpenFaces(const BundleBuilder& builder) {
    std::shared_ptr<AssetBundle> faces = Open(builder, kFacesFile);
    // The hook's copy of the pointer keeps the second bundle open even if the caller drops the
    // result.
    AssetBundle::SetResolver([faces](const std::string& name) { return faces->LoadByStoreName(name); });
    return faces;
  }

  // A FileFault given this name fails reads of the second bundle and leaves those of the first
  // alone.
  static constexpr const char* kFacesFile = "faces.bytes";

  TempDir mFolder;
};

TEST_F(AssetBundleTest, FindsAnAssetByEachOfItsNames) {
  const auto bundle =
      Open(BundleBuilder().Text("Assets/Data/ui/Main.txt", "first").Text("Other/main.txt", "second"));
  EXPECT_THAT(bundle->GetAllAssetNames(), ElementsAre("Assets/Data/ui/Main.txt", "Other/main.txt"));
  const AssetPtr<Asset> first = bundle->LoadAsset("assets/data/UI/main.txt");
  EXPECT_EQ(TextOf(first), "first");
  EXPECT_EQ(first->Name(), "Main");
  // Case, leading folders and the extension may all be left out. Both assets answer to "main.txt",
  // and the one added first wins. Comparing pointers shows that repeated loads give the same
  // object.
  for (const char* name : {"UI/main", "main.txt", "MAIN"}) EXPECT_EQ(bundle->LoadAsset(name), first) << name;
  EXPECT_EQ(TextOf(bundle->LoadAsset("Other/main.txt")), "second");
  // The lookup by store name is stricter: the bare name that LoadAsset took finds neither asset
  // here.
  EXPECT_FALSE(bundle->LoadByStoreName("main"));
}

TEST_F(AssetBundleTest, OpensInsideTheApplicationPackageButNotTwice) {
  BundleBuilder().Text("a", "text").Write(mFolder / "ui.bytes");
  // No such package exists here; what follows "!assets/" is found in the content folder.
  const std::string path = mFolder / "base.apk!assets/ui.bytes";
  // A request that is still under way already counts as open, so the plain load after it is
  // refused and logged.
  const auto opening = AssetBundle::LoadFromFileAsync(path);
  EXPECT_FALSE(AssetBundle::LoadFromFile(path));
  EXPECT_THAT(TakeEngineProblems(), ElementsAre(HasSubstr("open already")));

  opening->GetAssetBundle()->Unload(false);
  EXPECT_EQ(AssetBundle::OpenCount(), 0);
  EXPECT_EQ(TextOf(AssetBundle::LoadFromFile(path)->LoadAsset("a")), "text");
}

TEST_F(AssetBundleTest, ResolvesInItselfThenThroughTheHookThenAmongBuiltInResources) {
  BundleBuilder builtIn;
  // Built-in resources have all three names, so they would answer for any of them if they were
  // asked too early.
  for (const std::string name : {"own", "hooked", "last"})
    builtIn.Text("Assets/Data/" + name + ".txt", "built in");
  WriteShippedContent(mFolder.Path(), "", "", builtIn);
  // The hook would answer for "own" as well, so getting "bundle" for it proves that the bundle
  // looked in itself first. For "last" it returns null, which passes the question on to the
  // built-in resources.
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
  // The blob of a 2 by 2 texture, which loses its last byte below, so that its pixels end too
  // soon.
  const std::string blob = TextureBlob(2, 2);
  const auto bundle = Open(BundleBuilder()
                               .Description("hen", LinkTo("egg"))
                               .Description("egg", LinkTo("hen"))
                               .Add("short", BundleAssetType::Texture, blob.substr(0, blob.size() - 1))
                               .Add("compressed", BundleAssetType::Texture,
                                    WriteTextureBlob({.width = 1, .height = 1, .format = 47}, "pixel"))
                               .Add("unknown", static_cast<BundleAssetType>(99), "")
                               .Texture("good", 3, 2));
  // "hen" and "egg" refer to each other, so loading either would never end if the circle went
  // unnoticed. Every failure gives a null asset and a logged problem that names it, and "good"
  // still loads from the same bundle.
  for (const char* name : {"hen", "short", "compressed", "unknown"}) {
    EXPECT_FALSE(bundle->LoadAssetAsync(name)->GetAsset());
    EXPECT_THAT(TakeEngineProblems(), Contains(HasSubstr(name)));
  }
  EXPECT_EQ(AssetCast<Texture>(bundle->LoadAsset("good"))->Width(), 3);
}

TEST_F(AssetBundleTest, AssetsOutliveTheBundleUnlessToldOtherwiseAndASweepFreesThem) {
  const BundleBuilder builder = BundleBuilder().Text("a", "text");
  // The bundle and the strong pointer both end with this statement. The asset stays alive until
  // the sweep, which frees it because a weak reference does not hold it.
  const Ref<Asset> unheld = Open(builder)->LoadAsset("a").Weak();
  EXPECT_TRUE(unheld);
  assets::SweepUnused();
  EXPECT_FALSE(unheld);

  const auto bundle = Open(builder);
  const AssetPtr<Asset> held = bundle->LoadAsset("a");
  // With true the assets go too, even those still held: the strong pointer turns null, and the
  // closed bundle gives out nothing more.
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

  // The pixels are dropped and must be read again from the bundle as it was when opened. A read by
  // path would find the replacement, 5 by 5, and not the 3 by 2 texture.
  ASSERT_TRUE(texture->LetGoOfPixels());
  EXPECT_EQ(texture->GetImage().Width(), 3);
  EXPECT_EQ(texture->GetImage().Pixels()[0], (Pixel{255, 255, 255, 255}));
}

TEST_F(AssetBundleTest, AFontReadsItsFallbackOnlyForAGlyphThatItsOwnFaceLacks) {
  const auto faces = OpenFaces(
      BundleBuilder().Add("Assets/Data/chinese.ttc", BundleAssetType::Font, files::Read(kChineseFontFile)));
  const auto bundle =
      Open(BundleBuilder()
               .Add("Assets/Data/latin.otf", BundleAssetType::Font, files::Read(kLatinFontFile))
               .Description("text", FontOf("latin", "chinese")));
  AssetPtr<Font> font;
  {
    // Any read of the second bundle's file fails in this block, and the fault records that it was
    // tried. The block ends before the fallback is really needed.
    const FileFault fallbackRead(files::Operation::Read, kFacesFile);
    font = AssetCast<Font>(bundle->LoadAsset("text"));
    ASSERT_TRUE(font);
    for (const char32_t codePoint : std::u32string_view(U"Hi!")) {
      EXPECT_GT(font->Advance(codePoint), 0.f);
      EXPECT_FALSE(font->Rasterise(codePoint, 20.f).image.IsEmpty());
    }
    EXPECT_GT(font->Ascent(), 0.f);
    // A pair with a glyph that the font's own face lacks has no kerning, and finding that out must
    // not read the fallback either.
    EXPECT_EQ(font->Kerning(U'i', U'口'), 0.f);
    EXPECT_FALSE(fallbackRead.Reached()) << "the fallback was read for text that needs none of it";
  }

  const AssetPtr<Font> chinese = AssetCast<Font>(faces->LoadAsset("chinese"));
  // The Latin face is bold, so the fallback's glyph comes a little heavier and wider than its own.
  const float advance = chinese->Advance(U'口');
  // The fallback's glyph is widened to match the bold face, but by less than a fifth.
  EXPECT_GT(font->Advance(U'口'), advance);
  EXPECT_LT(font->Advance(U'口'), advance * 1.2f);
  const GlyphImage glyph = font->Rasterise(U'口', 20.f);
  const GlyphImage own = chinese->Rasterise(U'口', 20.f);
  EXPECT_FALSE(glyph.image.IsEmpty());
  EXPECT_NEAR(glyph.image.Height(), own.image.Height(), 3);
}

TEST_F(AssetBundleTest, AFaceThatFailsWhenFirstNeededIsLoggedOnceAndTheFontGoesOnWithoutIt) {
  const std::string latin = files::Read(kLatinFontFile);
  // The face itself is sound; the fault below is what makes it unreadable. The hook keeps its
  // bundle open, so the result can be ignored.
  OpenFaces(BundleBuilder().Add("Assets/Data/unreadable.otf", BundleAssetType::Font, latin));
  const auto bundle = Open(BundleBuilder()
                               .Add("Assets/Data/damaged.otf", BundleAssetType::Font, "no font")
                               .Add("Assets/Data/latin.otf", BundleAssetType::Font, latin)
                               .Description("withoutOwn", FontOf("damaged", "latin"))
                               .Description("withoutFallback", FontOf("latin", "unreadable")));
  const FileFault unreadable(files::Operation::Read, kFacesFile);
  const AssetPtr<Font> withoutOwn = AssetCast<Font>(bundle->LoadAsset("withoutOwn"));
  const AssetPtr<Font> withoutFallback = AssetCast<Font>(bundle->LoadAsset("withoutFallback"));
  const AssetPtr<Font> plain = AssetCast<Font>(bundle->LoadAsset("latin"));
  // Loading a font does not open its faces, so all three load although one face is damaged and
  // another cannot be read.
  ASSERT_TRUE(withoutOwn && withoutFallback && plain);
  EXPECT_THAT(TakeEngineProblems(), IsEmpty()) << "nothing was read yet";

  // Its own face has no height and no glyph, so every glyph comes from the fallback.
  EXPECT_EQ(withoutOwn->Ascent(), 0.f);
  // Asking for the ascent is the first use of the damaged face and logs it. The calls after this
  // one must not log it again, which the next look at the problems confirms.
  EXPECT_THAT(TakeEngineProblems(), ElementsAre(HasSubstr("'damaged'")));
  EXPECT_EQ(withoutOwn->Descent(), 0.f);
  EXPECT_EQ(withoutOwn->Advance(U'A'), plain->Advance(U'A'));
  EXPECT_EQ(withoutOwn->Rasterise(U'A', 20.f).image.Bytes(), plain->Rasterise(U'A', 20.f).image.Bytes());
  EXPECT_EQ(withoutOwn->Kerning(U'A', U'V'), 0.f);
  // No font has this one, and the font's own sign for a missing glyph is gone with its face.
  EXPECT_EQ(withoutOwn->Advance(U'口'), 0.f);
  EXPECT_TRUE(withoutOwn->Rasterise(U'口', 20.f).image.IsEmpty());

  // The fallback cannot lend the glyph, so the font's sign for a missing one stands in.
  EXPECT_EQ(withoutFallback->Advance(U'口'), plain->Advance(U'口'));
  EXPECT_THAT(TakeEngineProblems(), ElementsAre(HasSubstr("'unreadable'")));
  EXPECT_EQ(withoutFallback->Rasterise(U'口', 20.f).image.Bytes(),
            plain->Rasterise(U'口', 20.f).image.Bytes());
  EXPECT_THAT(TakeEngineProblems(), IsEmpty()) << "each face is logged once";
}

using AssetBundleThreadTest = AssetBundleTest;

TEST_F(AssetBundleThreadTest, RequestsFinishAtTheSecondPollAndSurviveAnUnload) {
  const auto bundle = Open(BundleBuilder().Text("a", "one").Text("b", "two"));
  const auto all = bundle->LoadAllAssetsAsync();
  EXPECT_FALSE(all->IsDone());
  // A plain load overtakes the request that is still waiting. The request must then hand out this
  // very object and not make a second "b".
  const AssetPtr<Asset> overtaking = bundle->LoadAsset("b");
  EXPECT_TRUE(all->IsDone());
  EXPECT_THAT(all->GetAllAssets(), ElementsAre(bundle->LoadAsset("a"), overtaking));

  const auto late = bundle->LoadAssetAsync("a");
  bundle->Unload(false);
  // The bundle was unloaded before the request finished, so it ends with a null asset.
  EXPECT_FALSE(late->GetAsset());
  // A built-in name that does not exist leaves nothing to wait for, so the request is done at the
  // first poll.
  EXPECT_TRUE(builtin_resources::LoadAsync("missing")->IsDone());
}

}  // namespace
}  // namespace zambro::test
