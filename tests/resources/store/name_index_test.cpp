/*
 * Checks which file answers for a name when bundles, packages, downloads and built-in content
 * compete, and how the index behaves when a source is damaged, misnamed or very large. Tests write
 * downloads into the update folder and shipped files beside them before the store starts, because
 * the start is when the sources are listed. Afterwards the content behind a name shows which
 * source won, and the log shows which were passed over. Lookups ignore case throughout, while
 * listings return the names as they were stored.
 */
#include <gmock/gmock.h>

#include "platform/device/system.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "support/file_fault.h"
#include "support/store_test.h"

namespace zambro::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

class NameIndexTest : public StoreTest {
 protected:
  std::string Download(std::string_view name) const { return mDataDir / ("update/" + std::string(name)); }

  // A failed load turns into a readable mismatch here instead of a null dereference.
  static std::string Content(std::string_view name) {
    const auto carrier = PkgBundleMgr::Load<RawAsset>(name);
    return carrier ? *carrier->source() : "<missing>";
  }
};

TEST_F(NameIndexTest, DownloadsWinOverShippedContentAndBundlesOverPackages) {
  BundleBuilder().Text("Assets/Data/ui/A.txt", "downloaded bundle").Write(Download("extra.bytes"));
  mBundle.Text("Assets/Data/ui/a.txt", "shipped bundle").Text("assets/data/ui/b.txt", "shipped bundle");
  PackageBuilder downloaded;
  for (const char* name : {"ui/a", "UI/B", "ui/c"}) downloaded.Raw(name, "downloaded package");
  downloaded.Write(Download("main.rodh3"));
  for (const char* name : {"ui/a", "ui/b", "Ui/C", "ui/d"}) AddRaw(name, "shipped package");
  mBuiltIn.Text("Assets/Data/ui/d.txt", "built in").Text("Assets/Data/ui/e.txt", "built in");
  StartStore();

  // The order that comes out is downloaded bundle, shipped bundle, downloaded package, shipped
  // package, built-in content. So ui/b is taken from the shipped bundle although a downloaded
  // package has it too.
  EXPECT_EQ(Content("UI/a"), "downloaded bundle");
  EXPECT_EQ(Content("ui/B"), "shipped bundle");
  EXPECT_EQ(Content("uI/C"), "downloaded package");
  EXPECT_EQ(Content("UI/D"), "shipped package");
  // Built-in content is not indexed at the start: ui/e is unknown until a load has found it there.
  EXPECT_FALSE(PkgBundleMgr::Exists("ui/e"));
  EXPECT_EQ(Content("UI/E"), "built in");
  EXPECT_TRUE(PkgBundleMgr::Exists("ui/e"));
  // The recorded name has the spelling of the source that won, not that of the first lookup.
  EXPECT_EQ(PkgBundleMgr::GetAssetInfo("ui/a").name, "ui/A");
}

TEST_F(NameIndexTest, ADownloadedBundleReplacesTheShippedOneOfItsNameAndTheUpdatersIsLeftOut) {
  mBundle.Text("Assets/Data/old.txt", "");
  BundleBuilder()
      .Text("Assets/Data/new.txt", "")
      .Text("Assets/Other/x.txt", "")
      .Write(Download("main.bytes"));
  BundleBuilder().Text("Assets/Data/screen.txt", "").Write(Download("Game_Update.bytes"));
  StartStore();

  // Replacement is by whole file: old disappears even though the new bundle has nothing in its
  // place. Names under Assets/Data lose that prefix and their extension, while a name elsewhere
  // keeps its full path.
  EXPECT_TRUE(PkgBundleMgr::Exists("new"));
  EXPECT_TRUE(PkgBundleMgr::Exists("Assets/Other/x.txt"));
  EXPECT_FALSE(PkgBundleMgr::Exists("old"));
  EXPECT_FALSE(PkgBundleMgr::Exists("screen"));
}

// bytesOf accepts packages and bundles alike, so one kind of damage serves for both. Being a plain
// function pointer, it can take only lambdas without captures.
struct Damage {
  const char* name;
  std::string (*bytesOf)(const ContainerBuilder&);
};

// Found by gtest through the argument's namespace; without it a failing case would be printed as
// raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class BadDownloadTest : public NameIndexTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(BadDownloadTest, IsReportedAndTheShippedFileIsUsed) {
  AddRaw("script", "shipped");
  mBundle.Text("Assets/Data/text.txt", "shipped");
  // Both downloads repeat the names of shipped files with other content, so a damaged file that
  // was accepted would answer with bad.
  mDataDir.Write("update/main.rodh3",
                 GetParam().bytesOf(PackageBuilder().Raw("script", "bad").Raw("z", "z")));
  mDataDir.Write("update/main.bytes",
                 GetParam().bytesOf(BundleBuilder().Text("Assets/Data/text.txt", "bad").Text("z", "z")));
  StartStore();

  EXPECT_EQ(PkgBundleMgr::LoadText("script"), "shipped");
  EXPECT_EQ(Content("text"), "shipped");
  // A single message reports both files, the bundle first, with no break between them.
  EXPECT_THAT(TakeProblems(), ElementsAre("init assets error : \nfail ab : " + Download("main.bytes") +
                                          "fail rodh3 : " + Download("main.rodh3")));
  EXPECT_THAT(TakeEngineProblems(), SizeIs(2));
}

std::string CutOff(const ContainerBuilder& builder) {
  return builder.Bytes().substr(0, builder.Bytes().size() - 1);
}

// OneByteChanged puts a y in place of the last byte, so the length still fits. ForeignKey signs
// with a key made on the spot. The closing lambda names each test after its damage; gtest needs
// such names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Damages, BadDownloadTest,
    ::testing::Values(Damage{"CutOff", CutOff},
                      Damage{"OneByteChanged", [](const ContainerBuilder& b) { return CutOff(b) + "y"; }},
                      Damage{"Unsigned", [](const ContainerBuilder& b) { return b.Bytes(""); }},
                      Damage{"ForeignKey",
                             [](const ContainerBuilder& b) { return b.Bytes(signing::NewPrivateKey()); }}),
    [](const auto& each) { return each.param.name; });

TEST_F(NameIndexTest, AShippedPackageThatIsCutOffOrMisnamedIsPassedOver) {
  mContentDir.Write("cut.rodh3", CutOff(PackageBuilder().Raw("a", "cut")));
  PackageBuilder().Raw("a", "whole").Write(mContentDir / "whole.rodh3");
  BundleBuilder().Text("Assets/Data/b.txt", "b").Write(mContentDir / "b.bytes");
  // The carriage return does no harm in the bundle list, but the package list is split at line
  // feeds alone. Its second entry therefore becomes whole.rodh3 with a carriage return at the end,
  // which names no file, and the package is found only through the third entry.
  WriteShippedContent(mContentDir.Path(), "b.bytes\r\n", "cut.rodh3\nwhole.rodh3\r\nwhole.rodh3\n");
  PkgBundleMgr::Init();

  EXPECT_EQ(Content("a"), "whole");
  EXPECT_EQ(Content("b"), "b");
  EXPECT_THAT(
      TakeProblems(),
      ElementsAre("init assets error : \nfail inner rodh3 : cut.rodh3\nfail inner rodh3 : whole.rodh3\r"));
  TakeEngineProblems();
}

TEST_F(NameIndexTest, MoreSourcesThanAByteCountsAreToldApart) {
  std::string list;
  for (int i = 0; i < 260; ++i) {
    const std::string number = std::to_string(i);
    PackageBuilder().Raw("file" + number, number).Write(mContentDir / (number + ".rodh3"), "");
    list += number + ".rodh3\n";
  }
  WriteShippedContent(mContentDir.Path(), "", list);
  PkgBundleMgr::Init();

  // Kept in a single byte, source number 259 would wrap to 259 - 256 = 3 and lead to the wrong
  // package.
  EXPECT_EQ(PkgBundleMgr::LoadText("file259"), "259");
}

TEST_F(NameIndexTest, ListsFoldersInOrderWhateverTheCase) {
  // The full name is 3 + 252 = 255 characters long.
  const std::string longest = "ui/" + std::string(252, 'n');
  for (const char* name : {"ui/z", longest.c_str(), "UI/sub/b", "ui/A", "ui", "ui2/x", "u/y"})
    AddRaw(name, "");
  StartStore();
  // Asking about a name that no source lists must not add it to the listing below.
  PkgBundleMgr::GetAssetInfo("ui/built-in");

  // Sorted without regard to case as a, n, s, z, with subfolders included. The entry ui itself and
  // the names ui2/x and u/y merely share letters with the folder and stay out.
  EXPECT_THAT(PkgBundleMgr::GetFiles("ui"), ElementsAre("ui/A", longest, "UI/sub/b", "ui/z"));
  EXPECT_EQ(PkgBundleMgr::GetFiles("Ui/"), PkgBundleMgr::GetFiles("ui"));
  EXPECT_THAT(PkgBundleMgr::GetFiles("u"), ElementsAre("u/y"));
  EXPECT_THAT(PkgBundleMgr::GetFiles(""), IsEmpty());
}

TEST_F(NameIndexTest, APackagesNamesAreReadWithTheStrictDecoder) {
  AddRaw("ui/caf\xC3\xA9", "well formed");
  AddRaw("ui/cut\xC3", "cut short");
  AddRaw("ui/two\xE2\x82", "cut short too");
  AddRaw("ui/\x80wrong", "malformed");
  StartStore();

  // The capital E with acute, C3 89, finds the small one, C3 A9, so case is ignored beyond ASCII
  // as well.
  EXPECT_EQ(PkgBundleMgr::LoadText("UI/CAF\xC3\x89"), "well formed");
  // A character cut short at the end of a name is dropped and the rest stays usable, but a stray
  // byte in the middle, as in the last entry, keeps the whole name out of the index.
  EXPECT_EQ(PkgBundleMgr::LoadText("ui/cut"), "cut short");
  EXPECT_EQ(PkgBundleMgr::LoadText("ui/two"), "cut short too");
  EXPECT_FALSE(PkgBundleMgr::Exists("ui/\x80wrong"));
  EXPECT_THAT(PkgBundleMgr::GetFiles("ui"), ElementsAre("ui/caf\xC3\xA9", "ui/cut", "ui/two"));
}

TEST_F(NameIndexTest, AnOverfullIndexIsReportedAndStillComplete) {
  for (int i = 0; i < 35'000; ++i) mPackage.Add(std::to_string(i), 0, "", Storage::Unchanged);
  StartStore();

  // The report comes on reaching the limit, not only on passing it. The last entry must still be
  // found: a missing name would give nullopt, not an empty text.
  EXPECT_THAT(TakeProblems(), ElementsAre("cMaxFileCount overflow : 35000 < 35000"));
  EXPECT_EQ(PkgBundleMgr::LoadText("34999"), "");
}

TEST_F(NameIndexTest, AReadOnlyDataFolderTakesNoUpdatesAndLeavesTheShippedContent) {
  AddRaw("ui/a", "shipped package");
  {
    // The fault lasts only for this scope, so it strikes the making of the update folder at the
    // start and nothing after it.
    const FileFault readOnly(files::Operation::MakeFolder, "update/", std::errc::read_only_file_system);
    StartStore();
  }
  EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(StartsWith("[PkgBundleMgr]init error : "),
                                                HasSubstr("Read-only file system"))));
  EXPECT_EQ(Content("ui/a"), "shipped package");
}

TEST_F(NameIndexTest, ATemplateFindsAssetsInOtherSources) {
  AddTexture("png/bolt");
  AddTemplate("glow",
              R"({"type": "MaterialRef", "m_Material": {"type": "Material", "mTexture": "png/bolt"}})");
  StartStore();

  // Only glow is asked for. The texture is an entry of its own in the package and has to be loaded
  // along with it.
  EXPECT_TRUE(PkgBundleMgr::Load("glow"));
  EXPECT_TRUE(PkgBundleMgr::GetAsset("png/bolt"));
}

TEST_F(NameIndexTest, TheResourceVersionStartsOneAboveTheApplications) {
  device::GetProfile().appVersion = "1.4.7.2";
  // The third part goes up by one, from 7 to 8, and the others stay. Changing the application's
  // version to 2.0 afterwards leaves the answer as it was.
  EXPECT_EQ(AssetBundleUri::currentVersion(), "1.4.8.2");
  device::GetProfile().appVersion = "2.0";
  EXPECT_EQ(AssetBundleUri::currentVersion(), "1.4.8.2");
}

}  // namespace
}  // namespace zambro::test
