#include <gmock/gmock.h>

#include "platform/render/texture.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "support/store_test.h"

namespace zambro::test {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

using FileReadsTest = StoreTest;

TEST_F(FileReadsTest, ReadsOnlyRawEntriesAndBuiltInTexts) {
  AddRaw("raw", "h\xC3\xA9");
  AddRaw("malformed", "a\x80");
  AddTexture("picture");
  mBundle.Text("Assets/Data/bundled.txt", "text");
  mBuiltIn.Text("Assets/Data/built.txt", "built in");
  StartStore();

  EXPECT_EQ(PkgBundleMgr::LoadText("raw"), "h\xC3\xA9");
  EXPECT_EQ(PkgBundleMgr::LoadText("malformed"), "");
  EXPECT_EQ(PkgBundleMgr::LoadBytes("malformed"), "a\x80");
  EXPECT_EQ(PkgBundleMgr::LoadText("built"), "built in");
  EXPECT_EQ(PkgBundleMgr::LoadRaw("built").View(), "built in");
  for (const char* name : {"picture", "bundled", "unknown"}) {
    EXPECT_EQ(PkgBundleMgr::LoadText(name), std::nullopt) << name;
    EXPECT_FALSE(PkgBundleMgr::LoadRaw(name).valid()) << name;
  }
  EXPECT_FALSE(PkgBundleMgr::Exists("unknown"));
}

TEST_F(FileReadsTest, TheOverrideFolderWinsAndMarksAreUnderstood) {
  struct Case {
    std::string file, bytes, text;
  };
  const Case cases[] = {{"plain", "plain", "plain"},
                        {"\xEF\xBB\xBFok", "ok", "ok"},
                        {"\xFF\xFEo\0\xE9\0"s, "\xEF\xBB\xBFo\xC3\xA9", "o\xC3\xA9"},
                        {"\xFF", "\xFF", "\xEF\xBF\xBD"}};
  AddRaw("lua/x", "packed");
  mDataDir.Write("res/lua/x.bytes", "");
  StartStore();

  EXPECT_EQ(PkgBundleMgr::ABLoadBytes("lua/x", ".json"), "packed");
  for (const Case& each : cases) {
    mDataDir.Write("res/lua/x.bytes", each.file);
    EXPECT_EQ(PkgBundleMgr::ABLoadBytes("lua/x", ".bytes"), each.bytes);
    EXPECT_EQ(PkgBundleMgr::ABLoadRaw("lua/x", ".bytes").View(), each.bytes);
    EXPECT_EQ(PkgBundleMgr::ABLoadText("lua/x", ".bytes"), each.text);
  }
}

TEST_F(FileReadsTest, AnOverrideFolderMadeAfterTheStartIsIgnored) {
  AddRaw("x", "packed");
  StartStore();
  mDataDir.Write("res/x.txt", "loose");

  EXPECT_EQ(PkgBundleMgr::ABLoadText("x", ".txt"), "packed");
}

TEST_F(FileReadsTest, SplitsLines) {
  EXPECT_THAT(PkgBundleMgr::ABLoadLines("a\r\nb\n\nc\rny"), ElementsAre("a", "b", "c", "ny"));
  for (const char* nothing : {"", "\r\r", "a\n\x80"})
    EXPECT_THAT(PkgBundleMgr::ABLoadLines(nothing), IsEmpty());
}

TEST_F(FileReadsTest, RefusesShortBlobsAndNotesBigTextures) {
  const std::string blob = TextureBlob(4, 2);
  EXPECT_EQ(PkgBundleMgr::LoadTexture("t", blob)->Width(), 4);
  EXPECT_FALSE(PkgBundleMgr::LoadTexture("t", blob.substr(0, 7)));
  EXPECT_THAT(mLog.Take(), IsEmpty());

  EXPECT_FALSE(PkgBundleMgr::LoadTexture("t", blob.substr(0, blob.size() - 1)));
  EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("LoadTexture error : ")));

  PkgBundleMgr::LoadTexture("big", TextureBlob(2048, 1024));
  EXPECT_THAT(mLog.TakeNotes(), ElementsAre("Big Texture 2048x1024, rawSize=8388616, big"));
}

// Its pixels are read in the background, but an entry too short for them is refused as it loads.
TEST_F(FileReadsTest, APackagedTextureTooShortForItsPixelsIsRefusedAtOnce) {
  const std::string blob = TextureBlob(4, 2);
  AddTexture("whole", 4, 2);
  mPackage.Add("cut", PackageTypeByte(PackageFileType::Texture), blob.substr(0, blob.size() - 1));
  StartStore();

  EXPECT_EQ(PkgBundleMgr::Load<Texture>("whole")->Width(), 4);
  EXPECT_FALSE(PkgBundleMgr::Load<Texture>("cut"));
  EXPECT_THAT(TakeProblems(), ElementsAre("LoadTexture error : std::runtime_error: the texture is cut off",
                                          "Asset Error : Commit null cut"));
}

}  // namespace
}  // namespace zambro::test
