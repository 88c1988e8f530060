/*
 * Makes file operations fail beneath the script's file functions, then checks the error that the
 * script sees and what is left on disk. The first test walks through a save one operation at a
 * time with a hook of its own. The second picks one kind of operation for each call through
 * `FileFault`. Both lift the fault before the next round.
 */
#include <gmock/gmock.h>

#include "platform/device/files.h"
#include "platform/text/format.h"
#include "support/file_fault.h"
#include "support/script_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using Operation = files::Operation;

using ScriptFiles = ScriptTest;

// Whichever file operation fails, a script's file holds its old text or its new one, never a mix of the two.
// A scrambled file that cannot be made is told apart, as scripts expect.
TEST_F(ScriptFiles, ASaveThatFailsAnywhereKeepsTheOldText) {
  const std::string path = mDataDir / "notes/a.txt";
  for (const std::string kind : {"", "Encrypt"}) {
    const auto save = [&kind](std::string_view text) {
      return Format("Venrik.Save{0}DataText('notes/a.txt', '{1}')", kind, text);
    };
    const std::string load = Format("Venrik.Load{0}DataText('notes/a.txt')", kind);
    Run(save("old text"));
    int operation = 1;
    // Each round fails one operation further into the save, the first, then the second, until a
    // save finishes before it reaches the chosen one.
    for (;; ++operation) {
      std::optional<Operation> failed;
      // `count` belongs to the hook and starts at 0 in each round; `failed` stays empty unless the
      // chosen operation was reached.
      const files::FaultHook previous =
          files::SetFaultHook([&, count = 0](Operation each, const std::string&) mutable -> std::error_code {
            if (++count != operation) return {};
            failed = each;
            return std::make_error_code(std::errc::io_error);
          });
      const std::string error = ErrorOf(save("new text"));
      // Lifted before the checks below, which read and write files themselves.
      files::SetFaultHook(previous);
      if (!failed) break;
      const bool creates =
          kind == "Encrypt" && (failed == Operation::OpenToWrite || failed == Operation::Rename ||
                                failed == Operation::MakeFolder);
      EXPECT_THAT(error, HasSubstr((creates ? "fail create file " : "fail save file ") + path))
          << kind << operation;
      // The folder is flushed after the rename.
      const bool isInPlace = error.find("was written") != std::string::npos;
      EXPECT_EQ(Eval(load), isInPlace ? "new text" : "old text") << kind << operation;
      // Puts the old text back, or the next round could not tell old from new.
      if (isInPlace) Run(save("old text"));
    }
    // The loop stops at the first number that is not reached, so more than 5 means that at least
    // five operations failed in turn.
    EXPECT_GT(operation, 5) << kind;
    // The last round met no fault, so its save went through.
    EXPECT_EQ(Eval(load), "new text") << kind;
  }
}

// A deletion that fails is logged and answered with false; a read or a folder that fails is a script error.
TEST_F(ScriptFiles, FailuresOfTheFileSystemAreErrorsOrAnswers) {
  const std::string path = mDataDir.Write("notes/a.txt", "\x80text");
  struct Case {
    Operation failing;
    std::string call, error;
  };
  for (const Case& c : {
           Case{Operation::Open, "Venrik.LoadDataText('notes/a.txt')", "fail load file notes/a.txt : "},
           Case{Operation::Open, "Venrik.LoadEncryptDataText('notes/a.txt')",
                "fail load file " + path + " : "},
           Case{Operation::OpenToWrite, "Venrik.SaveEncryptDataText('notes/b.txt', 'x')",
                "fail create file " + (mDataDir / "notes/b.txt")},
           Case{Operation::MakeFolder, "Venrik.VerifyDir(Venrik.CONST.dataPath .. 'new')", "new"},
           Case{Operation::MakeFolder, "Venrik.DeleteFileByType('new', '.txt')", "new"},
           Case{Operation::Remove, "assert(Venrik.DeleteFile('notes/a.txt') == false)", ""},
           Case{Operation::Remove, "assert(Venrik.DeleteFileByType('notes', '.txt') == false)", ""},
       }) {
    // Lives for one case only. Without the check of `Reached`, a call that never came to the
    // operation could pass unnoticed.
    const FileFault fault(c.failing);
    const std::string error = ErrorOf(c.call);
    EXPECT_TRUE(fault.Reached()) << c.call;
    if (c.error.empty()) {
      EXPECT_EQ(error, "") << c.call;
      // Taking the errors also removes them, so the next case counts from zero.
      EXPECT_THAT(mLog.TakeErrors(), SizeIs(1)) << c.call;
    } else {
      EXPECT_THAT(error, HasSubstr(c.error)) << c.call;
    }
  }
  EXPECT_EQ(files::Read(path), "\x80text");
  // The note names the file even though its removal failed.
  EXPECT_THAT(mLog.TakeNotes(), ElementsAre("DeleteFileByType:" + path));
}

}  // namespace
}  // namespace zambro::test
