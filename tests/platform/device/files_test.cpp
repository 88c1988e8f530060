/*
 * Checks that file changes survive failures: a safe write leaves either the old bytes or the new,
 * folder changes are flushed, and leftovers of a crash are cleaned up. Most failures are made by a
 * hook that every file operation under test passes, set either directly or through a scoped fault.
 * The tests work in temporary folders of their own. Copying, listing and the handling of path
 * strings are checked as well.
 */
#include "platform/device/files.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/paths.h"
#include "support/engine_log_capture.h"
#include "support/file_fault.h"
#include "support/temp_dir.h"

namespace zambro {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, ASafeWriteThatFailsAnywhereLeavesTheOldFileAndNoScratch) {
  const test::TempDir dir;
  const std::string path = dir.Write("save", "old");
  int n = 1;
  // Each round lets the fault begin one operation later, until the write gets through without
  // meeting it. That way every step of the write fails once, without the test knowing the steps.
  for (;; ++n) {
    bool isInPlace = false;
    try {
      // The fault lives inside the try block, so it is gone before the handler and the checks
      // below read the file.
      const test::FileFault fault(n, test::FileFault::Extent::Onwards);
      files::WriteSafely(path, "new bytes");
      ASSERT_FALSE(fault.Reached());
      break;
    } catch (const FileError& error) {
      EXPECT_THAT(error.what(), HasSubstr(path));
      isInPlace = error.IsInPlace();
    }
    // Only the folder's flush comes after the rename.
    EXPECT_EQ(files::Read(path), isInPlace ? "new bytes" : "old");
    // Only the save itself may remain, so a scratch file left by the failed write would make this
    // 2.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(dir.Path())), 1);
    // The next round must again start from the old bytes, or its check could not tell old from
    // new.
    if (isInPlace) files::WriteSafely(path, "old");
  }
  EXPECT_GT(n, 5) << "open, write, flush, rename and the folder's flush must all pass the seam";
  EXPECT_EQ(files::Read(path), "new bytes");
}

// A full disk refuses every save until it has room again, and whoever logs the failure should do so once.
TEST(Files, AWriteThatFailsAgainForTheSameReasonIsARepeatUntilOneSucceeds) {
  const test::TempDir dir;
  const std::string path = dir.Write("save", "old");
  const std::string folder = dir / "new/folder";
  const std::string inFolder = dir / "made/save";
  test::EngineLogCapture log;
  // The hook reads this variable by reference, so each attempt below changes the failure without
  // setting a new hook.
  std::optional<std::errc> reason;
  const files::FaultHook previous =
      files::SetFaultHook([&reason](files::Operation operation, const std::string&) -> std::error_code {
        // Only writing and making folders fail, so the test can still read and remove files in
        // between.
        const bool writes = operation == files::Operation::Write || operation == files::Operation::MakeFolder;
        return writes && reason ? std::make_error_code(*reason) : std::error_code();
      });
  struct Attempt {
    std::optional<std::errc> reason;
    bool isRepeat;
  };
  constexpr std::errc kFull = std::errc::no_space_on_device;
  constexpr std::errc kReadOnly = std::errc::read_only_file_system;
  // A failure is a repeat if the last one had the same reason. A new reason starts afresh, and so
  // does a success: the last attempt fails with the reason of the first two and is again no
  // repeat.
  for (const Attempt attempt :
       {Attempt{kFull, false}, Attempt{kFull, true}, Attempt{kReadOnly, false}, Attempt{kReadOnly, true},
        Attempt{std::nullopt, false}, Attempt{kFull, false}}) {
    reason = attempt.reason;
    // All three calls expect the same answer in each round, so repeats are told apart by path: the
    // first failure of one path does not make that of the next a repeat.
    for (const auto& write : std::vector<std::function<void()>>{
             [&] { files::WriteSafely(path, "new"); }, [&] { files::MakeFolders(folder); },
             [&] { files::WriteSafelyMakingFolders(inFolder, "new"); }}) {
      try {
        write();
        EXPECT_FALSE(attempt.reason);
      } catch (const FileError& error) {
        ASSERT_TRUE(attempt.reason);
        EXPECT_EQ(error.Reason(), std::make_error_code(*attempt.reason));
        EXPECT_EQ(error.IsRepeat(), attempt.isRepeat) << error.what();
        EXPECT_THAT(error.what(), HasSubstr(std::make_error_code(*attempt.reason).message()));
        EXPECT_THAT(error.what(), AnyOf(HasSubstr(path), HasSubstr(folder), HasSubstr(inFolder)));
      }
    }
    EXPECT_EQ(files::Read(path), attempt.reason ? "old" : "new");
    // The success is logged once for each path, because each had failed before.
    if (!attempt.reason) {
      EXPECT_THAT(log.TakeInfo(), ElementsAre("Writing \"" + path + "\" works again",
                                              "Writing \"" + folder + "\" works again",
                                              "Writing \"" + inFolder + "\" works again"));
      // Removes what the success made, so that the last attempt has to make the folders again and
      // its write starts from the old bytes.
      files::RemoveFolder(folder);
      files::RemoveFolder(dir / "made");
      files::WriteSafely(path, "old");
    }
  }
  // Neither the plain write after a success nor the failures of the last attempt may log that
  // writing works again.
  EXPECT_THAT(log.TakeInfo(), ElementsAre());
  files::SetFaultHook(previous);
}

TEST(Files, CopiesListsMovesAndRemoves) {
  const test::TempDir dir;
  const std::string large(200'000, 'x');
  files::MakeFolders(dir / "b/c");
  files::Copy(dir.Write("z", large), dir / "b/c/copy");
  files::Rename(dir / "z", dir / "a");
  // Named like a scratch file, it must not appear in either listing below.
  dir.Write(".scratch-1-1", "left by a crash");
  EXPECT_EQ(files::Read(dir / "b/c/copy"), large);
  EXPECT_THAT(files::List(dir.Path()), ElementsAre(files::Entry{"a", false}, files::Entry{"b", true}));
  // This listing goes into subfolders and gives files only, with paths relative to the folder it
  // was asked about.
  EXPECT_THAT(files::ListAllFiles(dir.Path()), ElementsAre("a", "b/c/copy"));

  files::SetWriteTimeUtc(dir / "a", DateTime(2020, 5, 6));
  EXPECT_EQ(files::WriteTimeUtc(dir / "a"), DateTime(2020, 5, 6));
  EXPECT_TRUE(files::Remove(dir / "a"));
  // Removing what is already gone is no error, only a false.
  EXPECT_FALSE(files::Remove(dir / "a"));
  EXPECT_TRUE(files::RemoveFolder(dir / "b"));
  EXPECT_THAT(files::List(dir.Path()), ElementsAre());
}

// Each change of a folder's entries is flushed into that folder before the call returns, and a flush that
// fails fails the call, as the next power cut could still undo the change.
TEST(Files, EveryChangeOfAFolderIsFlushedAndAFailedFlushFailsIt) {
  const test::TempDir dir;
  const std::string file = dir.Write("a/file", "x");
  std::vector<std::string> flushed;
  const files::FaultHook previous =
      files::SetFaultHook([&](files::Operation operation, const std::string& path) -> std::error_code {
        // The hook only takes notes here; the empty error it returns lets each operation go ahead.
        if (operation == files::Operation::Sync) flushed.push_back(path);
        return {};
      });
  files::MakeFolders(dir / "b/c");
  files::Rename(file, dir / "b/moved");
  files::Remove(dir / "b/moved");
  files::RemoveFolder(dir / "b/c");
  // A folder's path may end in a slash; what changes is still the folder that holds it.
  files::MakeFolders(dir / "b/d/");
  EXPECT_TRUE(files::RemoveFolder(dir / "b/d/"));
  files::SetFaultHook(previous);
  // In order: two for making b and c, two for the move, then one for each of the four other
  // changes. The move flushes the folder it goes to before the one it leaves, so a power cut
  // between the two is more likely to leave two names than none.
  EXPECT_THAT(flushed, ElementsAre(dir.Path(), dir / "b", dir / "b", dir / "a", dir / "b", dir / "b",
                                   dir / "b", dir / "b"));

  for (const auto& change : std::vector<std::function<void()>>{
           [&] { files::MakeFolders(dir / "d"); }, [&] { files::Rename(dir.Write("e", "x"), dir / "f"); },
           [&] { files::Remove(dir.Write("g", "x")); }, [&] { files::WriteSafely(dir / "h", "new"); }}) {
    const test::FileFault fault(files::Operation::Sync, dir.Path());
    EXPECT_THROW(change(), FileError);
    EXPECT_TRUE(fault.Reached());
  }
  // The calls failed, but their changes had been made: only the flush after them was refused.
  EXPECT_TRUE(files::FolderExists(dir / "d") && files::Exists(dir / "f") && !files::Exists(dir / "g"));
  EXPECT_EQ(files::Read(dir / "h"), "new");
}

// What a save leaves behind when the power goes: scratch files of another process go, and nothing else.
// A process that has ended, so that its number is free.
std::string EndedProcess() {
  const pid_t child = fork();
  // Leaves at once, without running the exit handlers or flushing the output buffers copied from
  // the parent.
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child keeps its number and would still look like a process.
  waitpid(child, nullptr, 0);
  return std::to_string(child);
}

// What a save leaves behind when the power goes: scratch files of a process that has ended go, and nothing
// else; those of a process that still runs, this one or another, may be mid-write.
TEST(Files, LeftoverScratchFilesGoAndADamagedFileIsSetAside) {
  const test::TempDir dir;
  // Of the names below, three go: this one, the number too large for any process, and 0. The rest
  // stay, as x is no number, one name does not begin with the scratch prefix, and one lies in a
  // subfolder, which is not searched.
  const std::string ended = ".scratch-" + EndedProcess() + "-1";
  const std::string ours = ".scratch-" + std::to_string(getpid()) + "-1";
  const std::string running = ".scratch-" + std::to_string(getppid()) + "-3";
  for (const std::string& name :
       {ended, std::string(".scratch-99999999999999999999-7"), std::string(".scratch-0-2"),
        std::string(".scratch-x-1"), std::string("a.scratch-1-1"), "sub/" + ended})
    dir.Write(name, "left");
  for (const std::string& name : {ours, running}) dir.Write(name, "being written");
  EXPECT_EQ(files::RemoveLeftoverScratch(dir.Path()), 3);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
    left.push_back(std::filesystem::relative(entry.path(), dir.Path()));
  // A directory iterator gives no fixed order, so both lists are sorted before they are compared.
  std::ranges::sort(left);
  std::vector<std::string> expected{ours, running, ".scratch-x-1", "a.scratch-1-1", "sub", "sub/" + ended};
  std::ranges::sort(expected);
  EXPECT_EQ(left, expected);

  const std::string damaged = dir.Write("save", "junk");
  // Setting aside moves the file away, whereas copying aside leaves it in place, which is why the
  // damaged path can still be read at the end.
  const std::string first = files::SetAside(damaged);
  dir.Write("save", "junk again");
  const std::string second = files::CopyAside(damaged);
  EXPECT_NE(first, second);
  EXPECT_EQ(files::Read(first), "junk");
  EXPECT_EQ(files::Read(second), "junk again");
  EXPECT_EQ(files::Read(damaged), "junk again");
  EXPECT_TRUE(files::IsSetAside(paths::FileName(first)) && files::IsSetAside(paths::FileName(second)));
  // A name counts as set aside only with something before the marker and a number after it.
  for (const char* name : {"save", "order.damaged-", ".damaged-1", "a.damaged-x"})
    EXPECT_FALSE(files::IsSetAside(name)) << name;
}

TEST(Files, AppendsAndReadsInPieces) {
  const test::TempDir dir;
  // The file object is a temporary, so it is closed before the next line reads the file.
  files::File(dir.Write("part", "abc"), files::File::Mode::Append).Write("def");
  std::string piece(4, '.');
  // Only two of the six bytes lie beyond offset 4. The read reports 2 and leaves the rest of the
  // buffer alone.
  EXPECT_EQ(files::File(dir / "part", files::File::Mode::Read).ReadAt(4, piece), 2u);
  EXPECT_EQ(piece, "ef..");
}

TEST(Files, TellsMissingFromUnreadable) {
  const test::TempDir dir;
  EXPECT_EQ(files::ReadIfExists(dir / "none"), std::nullopt);
  EXPECT_THAT([&] { files::Read(dir / "none"); }, ThrowsMessage<FileError>(HasSubstr(dir / "none")));
  const std::string path = dir.Write("file", "x");
  // A system call would stop at the zero byte and remove the file that does exist, so such a path
  // must be refused.
  EXPECT_THROW(files::Remove(path + '\0' + ".txt"), FileError);
  const test::FileFault fault(files::Operation::Read);
  // The file is there but cannot be read, which must not pass for a missing one.
  EXPECT_THROW(files::ReadIfExists(path), FileError);
}

// Whichever way each of them writes, the scratch files of two writers must never be one.
TEST(FilesThread, WritersOfOneFileNeverMix) {
  const test::TempDir dir;
  const std::string path = dir / "shared";
  const auto writeMany = [&path](const std::function<void(std::string_view)>& write, char fill) {
    for (int i = 0; i < 10; ++i) {
      write(std::string(5000, fill));
      const std::string read = files::Read(path);
      // Either writer may have written last, but the file must be whole and from one of them: 5000
      // copies of its first byte.
      EXPECT_EQ(read, std::string(5000, read[0]));
    }
  };
  const std::jthread other(
      writeMany, [&path](std::string_view bytes) { files::WriteSafely(path, bytes); }, 'a');
  writeMany([&path](std::string_view bytes) { files::WriteSafelyMakingFolders(path, bytes); }, 'b');
}

TEST(Paths, TakesPathsApartAndRefusesEscapes) {
  EXPECT_EQ(paths::Join("a/", "/b"), "a/b");
  EXPECT_EQ(paths::Folder("/a"), "/");
  EXPECT_EQ(paths::Stem("a.b/c.d.txt"), "c.d");
  EXPECT_EQ(paths::Extension("a.b/c"), "");
  // A name that merely begins with two dots does not lead upwards.
  EXPECT_TRUE(paths::StaysInside("a/..b/c"));
  // The last path is refused although its parts, read as folders, would lead back inside.
  for (const char* path : {"/a", "..", "a/../../b", "a\\..\\b"})
    EXPECT_FALSE(paths::StaysInside(path)) << path;
  for (const char* name : {"", ".", "..", "a/b", "a\\b"}) EXPECT_FALSE(paths::IsPlainName(name)) << name;
}

}  // namespace
}  // namespace zambro
