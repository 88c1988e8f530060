/*
 * Checks the store's direct reads of texts, bytes, lines and texture blobs against exact results.
 * Entries go into the package, a bundle, the built-in content or the override folder, and the same
 * data is then read through several functions to show how they differ in decoding and in what they
 * report. The texture tests pass damaged blobs both from memory and from a package, since both
 * ways must refuse the same data but leave different lines in the log.
 */
#include <gmock/gmock.h>

#include "platform/package/texture_blob.h"
#include "platform/render/texture.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "support/store_test.h"

namespace zambro::test {
namespace {

using namespace std::string_literals;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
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
  // A stray continuation byte makes the whole text empty, not missing: the result holds an empty
  // string, whereas a name that cannot be read as text gives nullopt. LoadBytes passes the same
  // entry through unchanged.
  EXPECT_EQ(PkgBundleMgr::LoadText("malformed"), "");
  EXPECT_EQ(PkgBundleMgr::LoadBytes("malformed"), "a\x80");
  EXPECT_EQ(PkgBundleMgr::LoadText("built"), "built in");
  EXPECT_EQ(PkgBundleMgr::LoadRaw("built").View(), "built in");
  // The picture and the bundled text do exist, but neither is a raw package entry or a built-in
  // text, so they answer just like the unknown name.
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
  // A UTF-8 mark is dropped from bytes and text alike. UTF-16 input, 6F 00 E9 00 after its mark,
  // is turned into UTF-8, and the bytes then start with a UTF-8 mark while the text does not. The
  // lone FF stays in the bytes and becomes the replacement character EF BF BD in the text. The s
  // suffix is needed because a plain literal would end at the first zero byte.
  const Case cases[] = {{"plain", "plain", "plain"},
                        {"\xEF\xBB\xBFok", "ok", "ok"},
                        {"\xFF\xFEo\0\xE9\0"s, "\xEF\xBB\xBFo\xC3\xA9", "o\xC3\xA9"},
                        {"\xFF", "\xFF", "\xEF\xBF\xBD"}};
  AddRaw("lua/x", "packed");
  // Written before the start so that the res folder exists in time. The file's content may change
  // later, as it does in the loop, because each pass reads the file anew.
  mDataDir.Write("res/lua/x.bytes", "");
  StartStore();

  // No loose file has the extension .json, so the packaged entry answers.
  EXPECT_EQ(PkgBundleMgr::ABLoadBytes("lua/x", ".json"), "packed");
  for (const Case& each : cases) {
    mDataDir.Write("res/lua/x.bytes", each.file);
    EXPECT_EQ(PkgBundleMgr::ABLoadBytes("lua/x", ".bytes"), each.bytes);
    EXPECT_EQ(PkgBundleMgr::ABLoadRaw("lua/x", ".bytes").View(), each.file);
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
  // The argument is the text itself, not a name. A carriage return ends a line with or without a
  // line feed after it, and empty lines are dropped.
  EXPECT_THAT(PkgBundleMgr::ABLoadLines("a\r\nb\n\nc\rny"), ElementsAre("a", "b", "c", "ny"));
  // Malformed UTF-8 empties the whole result, so in the last case even the good line before it is
  // lost.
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
  // 2048 x 1024 pixels at 4 bytes each make 8388608 bytes, and the 8 bytes of header bring rawSize
  // to 8388616.
  EXPECT_THAT(mLog.TakeNotes(), ElementsAre("Big Texture 2048x1024, rawSize=8388616, big"));
}

// Its pixels are read in the background, but an entry too short for them is refused as it loads. One too
// short for its header is refused as a blob in memory is, without a word.
TEST_F(FileReadsTest, APackagedTextureTooShortForItsPixelsIsRefusedAtOnce) {
  const std::string blob = TextureBlob(4, 2);
  AddTexture("whole", 4, 2);
  mPackage.Add("cut", PackageTypeByte(PackageFileType::Texture), blob.substr(0, blob.size() - 1));
  mPackage.Add("headless", PackageTypeByte(PackageFileType::Texture), blob.substr(0, 7));
  StartStore();

  EXPECT_EQ(PkgBundleMgr::Load<Texture>("whole")->Width(), 4);
  EXPECT_FALSE(PkgBundleMgr::Load<Texture>("cut"));
  // The first line comes from reading the blob, the second from the store, which is left with
  // nothing to commit.
  EXPECT_THAT(TakeProblems(), ElementsAre("LoadTexture error : std::runtime_error: the texture is cut off",
                                          "Asset Error : Commit null cut"));
  EXPECT_FALSE(PkgBundleMgr::Load<Texture>("headless"));
  EXPECT_THAT(TakeProblems(), ElementsAre("Asset Error : Commit null headless"));
}

// Each format's data of 5 by 3 pixels: RGBA 4 bytes a pixel, BC1 8 bytes and ETC2 16 bytes a block of 4 by
// 4. The smaller levels are 2 by 1 and 1 by 1, one block each.
TEST_F(FileReadsTest, ATextureWhoseDataDoesNotMatchItsFormatSizeAndLevelsIsRefused) {
  struct Case {
    uint8_t format;
    uint8_t mipCount;
    size_t size;
  };
  // Format, level count and byte size. RGBA takes 5 x 3 x 4 = 60 bytes and 60 + 8 + 4 = 72 with
  // its smaller levels. BC1 takes two blocks, 16 bytes, and 16 + 8 + 8 = 32; ETC2 takes 32 and 32
  // + 16 + 16 = 64. The counts 2 and 9 both go with the size of all three levels, so a count above
  // one does not say how many levels the data holds.
  const std::vector<Case> cases = {{4, 1, 60},  {4, 3, 72},  {10, 1, 16},
                                   {10, 2, 32}, {47, 1, 32}, {47, 9, 64}};
  const auto blob = [](const Case& c, size_t size) {
    return WriteTextureBlob({.width = 5, .height = 3, .format = c.format, .mipCount = c.mipCount},
                            std::string(size, '\x40'));
  };
  for (const Case& c : cases) {
    const std::string name = fmt::format("{}-{}", c.format, c.mipCount);
    mPackage.Add(name, PackageTypeByte(PackageFileType::Texture), blob(c, c.size));
    mPackage.Add(name + "-short", PackageTypeByte(PackageFileType::Texture), blob(c, c.size - 1));
    mPackage.Add(name + "-long", PackageTypeByte(PackageFileType::Texture), blob(c, c.size + 1));
  }
  mPackage.Add("unknown", PackageTypeByte(PackageFileType::Texture), blob({12, 1, 16}, 16));
  StartStore();

  for (const Case& c : cases) {
    const std::string name = fmt::format("{}-{}", c.format, c.mipCount);
    EXPECT_EQ(PkgBundleMgr::LoadTexture(name, blob(c, c.size))->GetImage().Width(), 5) << name;
    EXPECT_EQ(PkgBundleMgr::Load<Texture>(name)->GetImage().Width(), 5) << name;
    for (const auto& [end, size] : {std::pair{"-short", c.size - 1}, {"-long", c.size + 1}}) {
      EXPECT_FALSE(PkgBundleMgr::LoadTexture(name, blob(c, size))) << name << end;
      EXPECT_FALSE(PkgBundleMgr::Load<Texture>(name + end)) << name << end;
    }
    // Six lines for each case: the short blob is refused from memory and then from the package,
    // where the null commit adds a line, and the long blob goes the same way.
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("the texture is cut off"), HasSubstr("the texture is cut off"), _,
                            HasSubstr("the texture has bytes past its last level"),
                            HasSubstr("the texture has bytes past its last level"), _))
        << name;
  }
  EXPECT_FALSE(PkgBundleMgr::Load<Texture>("unknown"));
  EXPECT_THAT(
      TakeProblems(),
      ElementsAre("LoadTexture error : std::runtime_error: the texture format 12 is not supported", _));
}

}  // namespace
}  // namespace zambro::test
