/*
 * Writes small packages and patches to a temporary folder and checks that damaged, wrongly signed
 * or half-applied ones do no harm. The fixture sets up the shipped content anew for each test, and
 * its helpers write their input under fixed names, so a later call replaces an earlier file.
 * Reading tests open a container directly, download tests go through IsAccepted, and patch tests
 * make a patch from two whole packages, apply it to a package file and compare that file byte for
 * byte.
 */
#include "platform/package/container.h"

#include <gmock/gmock.h>

#include "platform/package/application_package.h"
#include "platform/package/patch.h"
#include "support/container_builder.h"
#include "support/engine_log_capture.h"
#include "support/file_fault.h"
#include "support/noise.h"
#include "support/temp_dir.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

PackageBuilder Version(const std::string& greeting) {
  return PackageBuilder().Raw("big", Noise(4096)).Raw("greeting", greeting).Raw("empty", "");
}

// Takes a copy, so the caller's bytes stay whole. An exclusive or with 0x40 changes any byte: 'a',
// 0x61, becomes '!', 0x21.
std::string Flipped(std::string bytes, size_t position) {
  bytes[position] ^= 0x40;
  return bytes;
}

class ContainerTest : public ::testing::Test {
 protected:
  ContainerTest() { WriteShippedContent(mFolder / "content", "", ""); }

  bool IsAccepted(const std::string& bytes) {
    return application_package::VerifyDownload(mFolder / "content/base.apk",
                                               mFolder.Write("download", bytes));
  }

  std::string PatchBetween(const std::string& from, const std::string& to) {
    return patch::Make(Container(mFolder.Write("from", from)), Container(mFolder.Write("to", to)));
  }

  void Apply(const std::string& package, const std::string& patchFile) {
    patch::Apply(package, patchFile, mPublicKey);
  }

  TempDir mFolder;
  EngineLogCapture mLog;
  const std::string mPublicKey = signing::PublicKeyOf(SigningKey());
};

TEST_F(ContainerTest, ACutOffFileDoesNotOpen) {
  const std::string whole = PackageBuilder().Raw("a", std::string(200, 'a')).Raw("b", "b").Bytes();
  for (size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(Container(mFolder.Write("cut", whole.substr(0, size))), std::runtime_error) << size;
  }
}

TEST_F(ContainerTest, NoChangedByteGivesWrongContentOrPassesAsADownload) {
  const std::vector<std::string> contents = {std::string(200, 'a'), "b"};
  const std::string whole = PackageBuilder().Raw("a", contents[0]).Raw("b", contents[1]).Bytes();
  // If the unchanged bytes were refused too, the refusals below would prove nothing.
  ASSERT_TRUE(IsAccepted(whole));
  for (size_t position = 0; position < whole.size(); ++position) {
    EXPECT_FALSE(IsAccepted(Flipped(whole, position))) << position;
    try {
      const Container container(mFolder / "download");
      // A vanished entry fails the test: at() throws std::out_of_range, a logic error, which the
      // catch below lets through.
      for (size_t i = 0; i < contents.size(); ++i)
        EXPECT_EQ(container.Read(container.Entries().at(i)), contents[i]);
    } catch (const std::runtime_error&) {
      // Refusing is as good as reading right.
    }
  }
}

TEST_F(ContainerTest, APartOfAnEntryIsReadFromAnyOffset) {
  // Deflated, and longer than the steps in which the bytes before a part are skipped.
  std::string text;
  for (int i = 0; text.size() < 40000; ++i) text += std::to_string(i * 7919) + ' ';
  const std::string noise = Noise(3000);
  const Container container(
      mFolder.Write("parts", PackageBuilder().Raw("text", text).Raw("noise", noise).Bytes()));
  ASSERT_EQ(container.Entries()[0].storage, Storage::Deflated);
  ASSERT_EQ(container.Entries()[1].storage, Storage::Unchanged);

  for (size_t i = 0; const std::string& whole : {text, noise}) {
    const ContainerEntry& entry = container.Entries()[i++];
    EXPECT_EQ(container.Read(entry), whole);
    const size_t size = whole.size();
    for (const size_t offset : std::initializer_list<size_t>{0, 1, 16384, 20001, size - 1, size, size + 9}) {
      for (const size_t count : std::initializer_list<size_t>{0, 1, 5000, size}) {
        std::string part(count, '?');
        const size_t read = container.ReadPart(entry, offset, part);
        // The min keeps substr from throwing at size + 9. Offset 16384 in the 3000 bytes of noise
        // becomes 3000, which leaves an empty string, so nothing may be read there.
        EXPECT_EQ(part.substr(0, read), whole.substr(std::min(offset, whole.size()), count))
            << entry.name << " from " << offset << ", " << count;
      }
    }
  }
}

TEST_F(ContainerTest, AnEntryThatInflatesToAnotherSizeIsRefused) {
  std::vector<StoredEntry> entries(2, StoredEntry::Of("a", 0, std::string(5000, 'a')));
  // Both entries hold 5000 bytes but now claim 5001 and 4999. The container still opens; it is
  // Read that must find the mismatch, in either direction.
  ++entries[0].size;
  --entries[1].size;
  const Container container(mFolder.Write("sizes", BuildContainer(ContainerKind::Package, entries)));
  for (const ContainerEntry& entry : container.Entries()) {
    EXPECT_THROW(container.Read(entry), std::runtime_error) << entry.size;
  }
}

TEST_F(ContainerTest, ADownloadNeedsTheShippedKeysSignature) {
  EXPECT_FALSE(IsAccepted(Version("hi").Bytes(signing::NewPrivateKey())));
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre(HasSubstr("the signature is not valid")));
  EXPECT_FALSE(IsAccepted(Version("hi").Bytes("")));
  EXPECT_FALSE(IsAccepted(Version("hi").Bytes() + "x"));

  // Without the shipped key, even a package that is otherwise accepted is refused.
  files::Remove(mFolder / "content/update-key.pub");
  EXPECT_FALSE(IsAccepted(Version("hi").Bytes()));
}

TEST_F(ContainerTest, APatchCarriesOnlyWhatChangedAndCanBeAppliedTwice) {
  const std::string target = Version("hello").Raw("added", "new").Bytes();
  const std::string package = mFolder.Write("game.rodh3", Version("hi").Raw("dropped", "old").Bytes());
  const std::string patchFile = mFolder.Write("patch", PatchBetween(files::Read(package), target));
  // Noise hardly deflates, so a patch that carried the 4096 bytes of "big" could not stay under
  // 1024.
  EXPECT_LT(files::Size(patchFile), 1024);

  // The second round meets a package that is already the target and must leave it so.
  for (int round = 0; round < 2; ++round) {
    Apply(package, patchFile);
    EXPECT_EQ(files::Read(package), target);
  }
}

TEST_F(ContainerTest, ABadPatchLeavesThePackageAlone) {
  const std::string old = Version("hi").Bytes();
  const std::string good = PatchBetween(old, Version("hello").Bytes());
  // The third and fourth are undamaged patches: one leads to a package signed with another key,
  // the other starts from a package that is not the one in place.
  const std::string badPatches[] = {
      good.substr(0, good.size() - 1),
      Flipped(good, good.size() - 1),
      PatchBetween(old, Version("hello").Bytes(signing::NewPrivateKey())),
      PatchBetween(Version("another").Bytes(), Version("hello").Bytes()),
      BuildContainer(ContainerKind::Patch, {}),
      old,
  };
  const std::string package = mFolder.Write("game.rodh3", old);
  for (const std::string& bad : badPatches) {
    EXPECT_THROW(Apply(package, mFolder.Write("patch", bad)), std::runtime_error);
    EXPECT_EQ(files::Read(package), old);
  }
}

TEST_F(ContainerTest, ACrashWhilePatchingLeavesTheOldPackageOrTheNew) {
  const std::string old = Version("hi").Bytes();
  const std::string target = Version("hello").Bytes();
  const std::string patchFile = mFolder.Write("patch", PatchBetween(old, target));
  bool crashed = true;
  // The fault moves one file operation further each round, until Apply finishes before reaching
  // it; that round ends the loop.
  for (int operation = 1; crashed; ++operation) {
    const std::string package = mFolder.Write("game.rodh3", old);
    bool applied = false;
    {
      // The block ends the fault before the package is read back, since that read is a file
      // operation too.
      const FileFault fault(operation, FileFault::Extent::Onwards);
      applied = Guarded("patch", [&] { Apply(package, patchFile); });
      crashed = fault.Reached();
    }
    const std::string now = files::Read(package);
    // The new package may be in place although Apply failed, but the old one is allowed only after
    // a failure.
    EXPECT_TRUE(now == target || (!applied && now == old)) << operation;
  }
}

}  // namespace
}  // namespace zambro::test
