/*
 * Builds a package of two raw files and a bundle, opens it through PkgFunctions as one shipped in
 * the application archive, and checks listing, reading, patching and closing. A handle names the
 * package and an index the file: 0 is ui/a, 1 is UI/b, 2 is uix. Open packages are state shared by
 * the whole process, so the fixture starts the package system before the first open and releases
 * everything at the end.
 */
#include "resources/store/pkg_functions.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/package/asset_bundle.h"
#include "platform/package/container.h"
#include "platform/package/patch.h"
#include "support/container_builder.h"
#include "support/engine_test.h"
#include "support/temp_dir.h"

namespace zambro::test {
namespace {

using namespace std::string_literals;

const std::string kLongText(1000, 'x');

std::string Take(PackageBuffer buffer, int32_t size) {
  // A negative size means failure and gets a text of its own, so that it differs from an empty
  // result. The bytes are copied first because the buffer is then destroyed, after a failure too.
  std::string bytes = size < 0 ? "(failed)" : std::string(buffer, buffer + size);
  PkgFunctions::destroyBuffer(buffer);
  return bytes;
}

std::string Content(PackageHandle package, int32_t file) {
  PackageBuffer buffer = nullptr;
  const int32_t size = PkgFunctions::getFileContent(package, file, &buffer);
  return Take(buffer, size);
}

std::string Listing(PackageHandle package, const char* folder) {
  PackageBuffer buffer = nullptr;
  const int32_t size = PkgFunctions::listPkgFile(package, folder, &buffer);
  return Take(buffer, size);
}

class PkgFunctionsTest : public EngineTest {
 protected:
  PkgFunctionsTest() {
    WriteShippedContent(mFolder.Path(), "", "game.rodh3");
    PackageBuilder()
        .Raw("ui/a", "hello")
        .Raw("UI/b", kLongText)
        .Bundle("uix", BundleBuilder().Text("inner", "text"), 5)
        .Write(mPath);
    PkgFunctions::initPkgSystem(mArchive.c_str());
    mPackage = PkgFunctions::openPkgInAssets("game.rodh3", &mOffset);
  }
  // Runs before the members are destroyed, so the packages are released while their folder still
  // exists.
  ~PkgFunctionsTest() override { PkgFunctions::releaseAllPkg(); }

  TempDir mFolder;
  const std::string mArchive = mFolder / "base.apk";
  const std::string mPath = mFolder / "game.rodh3";
  PackageHandle mPackage = 0;
  int32_t mOffset = 0;
};

TEST_F(PkgFunctionsTest, DescribesAndListsItsFiles) {
  // The count 3 in four little-endian bytes, then for each file its index in four bytes, a byte
  // that is 0 for the raw files and 0x51 for the bundle, the name's length and the name.
  const std::string record = "\3\0\0\0"s + "\0\0\0\0\0\4ui/a"s + "\1\0\0\0\0\4UI/b"s + "\2\0\0\0\x51\3uix"s;
  EXPECT_EQ(Take(PkgFunctions::getAllFileInfo(mPackage), static_cast<int32_t>(record.size())), record);
  // Case does not matter for the folder, a zero byte parts the names, and uix stays out although
  // it starts with ui.
  EXPECT_EQ(Listing(mPackage, "ui"), "ui/a\0UI/b"s);
  EXPECT_EQ(Listing(mPackage, "u"), "");
}

TEST_F(PkgFunctionsTest, ReadsWholeFilesAndParts) {
  EXPECT_EQ(Content(mPackage, 1), kLongText);
  EXPECT_EQ(PkgFunctions::getFileSize(mPackage, 1), 1000);
  EXPECT_EQ(PkgFunctions::getRawFileInfo(mPackage, 1), 0);

  std::array<uint8_t, 3> part{};
  EXPECT_EQ(PkgFunctions::getFileIntoBuffer(mPackage, 0, part.data(), 3), 3);
  // From offset 3 hello has two bytes left, so "lo" overwrites the start of the earlier "hel" and
  // the last l stays: "lol".
  EXPECT_EQ(PkgFunctions::readBuffer(mPackage, 0, 3, part.data(), 3), 2);
  EXPECT_EQ(std::string(part.begin(), part.end()), "lol");
  EXPECT_EQ(PkgFunctions::readBuffer(mPackage, 0, 9, part.data(), 3), 0);
  EXPECT_LT(PkgFunctions::readBuffer(mPackage, 0, -1, part.data(), 3), 0);
}

TEST_F(PkgFunctionsTest, ABundleInAShippedPackageOpensByItsOffsetInTheApplicationPackage) {
  EXPECT_GT(mOffset, 0);
  const auto bundle =
      AssetBundle::LoadFromFile(mArchive, mOffset + PkgFunctions::getRawFileInfo(mPackage, 2));
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->LoadAsset("inner"));
}

TEST_F(PkgFunctionsTest, AStaleHandleOrABadIndexFails) {
  EXPECT_EQ(Content(mPackage, 3), "(failed)");
  EXPECT_EQ(Content(mPackage, -1), "(failed)");

  PkgFunctions::releaseAllPkg();
  EXPECT_NE(PkgFunctions::openPkg(mPath.c_str(), &mOffset), 0);
  // Closing the stale handle must not touch the package opened since, so the count stays at 1.
  PkgFunctions::closePkg(mPackage);
  EXPECT_EQ(PkgFunctions::countOfFileOpened(), 1);
  EXPECT_EQ(Content(mPackage, 0), "(failed)");
  EXPECT_EQ(Listing(mPackage, ""), "(failed)");
  EXPECT_EQ(PkgFunctions::getAllFileInfo(mPackage), nullptr);
  EXPECT_FALSE(PkgFunctions::applyPatch(mPackage, mPath.c_str()));
  EXPECT_EQ(getPkgFunction(14), nullptr);
}

TEST_F(PkgFunctionsTest, PatchingDoesNotDisturbAnOpenPackage) {
  PackageBuilder().Raw("ui/a", "patched").Write(mFolder / "newer");
  const std::string patchFile =
      mFolder.Write("patch", patch::Make(Container(mPath), Container(mFolder / "newer")));
  const PackageHandle patching = PkgFunctions::openPackage(mPath.c_str());
  EXPECT_TRUE(PkgFunctions::applyPatch(patching, patchFile.c_str()));
  PkgFunctions::closePackage(patching);

  EXPECT_EQ(Content(mPackage, 0), "hello");
  EXPECT_EQ(Content(PkgFunctions::openPkg(mPath.c_str(), &mOffset), 0), "patched");
}

using PkgFunctionsThreadTest = PkgFunctionsTest;

TEST_F(PkgFunctionsThreadTest, ReadsAreWholeOrFailedWhileThePackageCloses) {
  std::atomic<int> reads = 0;
  const auto readUntilClosed = [&] {
    for (std::string text; (text = Content(mPackage, 1)) != "(failed)"; ++reads) EXPECT_EQ(text, kLongText);
  };
  // Were this read to fail, both loops would end at once and the wait for 200 reads would never
  // finish.
  ASSERT_EQ(Content(mPackage, 1), kLongText);
  const std::jthread first(readUntilClosed);
  const std::jthread second(readUntilClosed);
  while (reads < 200) std::this_thread::yield();
  // Closing makes later reads fail, which ends both loops and lets the jthreads join when the test
  // returns.
  PkgFunctions::closePkg(mPackage);
}

}  // namespace
}  // namespace zambro::test
