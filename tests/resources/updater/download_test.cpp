/*
 * Downloads a file from a local UpdateServer through StartDownloadFile and checks what ends up on
 * disk, in the task's state and in the server's list of requests. A download passes through more
 * than one task: mCurrent holds the one at work, and mCopy is the copy task that writes the file.
 * Tests set a misbehaviour on the server or a fault on the file system first, then call Fetch,
 * often twice to see how the second download builds on the first.
 */
#include "resources/updater/download.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/device/files.h"
#include "resources/updater/update_server.h"
#include "support/engine_log_capture.h"
#include "support/file_fault.h"
#include "support/temp_dir.h"

namespace zambro::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr auto kPatience = std::chrono::seconds(20);

std::string SomeBytes(size_t size) {
  std::string bytes(size, '\0');
  // The values run 0, 138, 25 and so on and repeat only after 251 bytes, so bytes missing from the
  // middle or written in the wrong place show up in a comparison.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) % 251);
  return bytes;
}

class Download : public ::testing::Test {
 protected:
  Download() { mServer.Put("/file", mBytes); }
  // Stops the copy before the members go, while the server and the folder it works with still
  // exist.
  ~Download() override { mCopy->Dispose(); }

  // Starts the download and waits, as the update loop does, until its current task stops.
  AsyncTask::State Fetch(int64_t expected) {
    StartDownloadFile(mServer.Url("/file"), mTarget, expected, mCurrent);
    const auto end = std::chrono::steady_clock::now() + kPatience;
    // The task is asked for anew in each round because another one can take its place during the
    // download.
    while (mCurrent->Get()->IsRunning()) {
      if (std::chrono::steady_clock::now() > end) throw std::runtime_error("the download never ended");
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return mCurrent->Get()->Read();
  }

  std::string Target() const { return files::ReadIfExists(mTarget).value_or("(none)"); }
  int64_t Size() const { return static_cast<int64_t>(mBytes.size()); }

  EngineLogCapture mEngineLog;
  UpdateServer mServer;
  TempDir mDir;
  const std::string mBytes = SomeBytes(100'000);
  const std::string mTarget = mDir / "file";
  std::shared_ptr<CurrentTask> mCurrent = std::make_shared<CurrentTask>();
  std::shared_ptr<StreamCopyHelper> mCopy = StreamCopyHelper::Create();
};

TEST_F(Download, ACutIsResumedWithARangeFromWhereTheFileEnds) {
  // The server drops this setting after one answer, so the second Fetch gets all it asks for.
  mServer.cutAfter = 30'000;
  const AsyncTask::State cut = Fetch(Size());
  EXPECT_TRUE(cut.hasError);
  // The state carries an empty text here, and the reason goes to the engine log instead.
  EXPECT_EQ(cut.errstr, "");
  EXPECT_THAT(mEngineLog.TakeProblems(), ElementsAre(StartsWith("[StreamCopy]got error, ")));
  const std::string part = Target();
  // How much reaches the file before the cut is not fixed, so any true prefix will do.
  ASSERT_GT(part.size(), 0U);
  ASSERT_LT(part.size(), mBytes.size());
  EXPECT_EQ(part, mBytes.substr(0, part.size()));

  const AsyncTask::State resumed = Fetch(Size());
  EXPECT_FALSE(resumed.hasError);
  EXPECT_EQ(Target(), mBytes);
  // Bytes from the earlier attempt count as finished too. Had 30,000 arrived, the second request
  // would read "bytes=30000-" and the count would still end at 100,000.
  EXPECT_EQ(mCopy->countOfFinished(), Size());
  EXPECT_THAT(mServer.TakeRequests(),
              ElementsAre("/file bytes=0-", "/file bytes=" + std::to_string(part.size()) + "-"));
}

TEST_F(Download, AWholeAnswerToARangeStartsTheFileAgain) {
  // The server now sends status 200 and the whole file although a range was asked for. Appending
  // that would leave the stale bytes in front.
  mServer.ignoreRanges = true;
  mDir.Write("file", "stale bytes of another file");
  EXPECT_FALSE(Fetch(Size()).hasError);
  EXPECT_EQ(Target(), mBytes);
  EXPECT_EQ(mCopy->countOfFinished(), Size());
}

TEST_F(Download, APartialAnswerFromElsewhereLeavesTheFileAlone) {
  // The request starts at 1000 but the answer claims to start at 0, so it is refused before
  // anything is written.
  mServer.misplaceRanges = true;
  mDir.Write("file", mBytes.substr(0, 1000));
  const AsyncTask::State state = Fetch(Size());
  EXPECT_TRUE(state.hasError);
  EXPECT_THAT(state.errstr.value_or(""), StartsWith("the server sent the bytes from 0 on"));
  EXPECT_EQ(Target(), mBytes.substr(0, 1000));
}

TEST_F(Download, TheStatusSaysHowItEnded) {
  // Expecting one byte more than there is forces a request from 100,000, the very end, which the
  // server answers with 416. That counts as success.
  mDir.Write("file", mBytes);
  const AsyncTask::State pastTheEnd = Fetch(Size() + 1);  // All the server has is here already.
  EXPECT_FALSE(pastTheEnd.hasError);
  EXPECT_EQ(Target(), mBytes);

  mServer.Refuse("/file", 404);
  const AsyncTask::State missing = Fetch(Size() + 1);
  EXPECT_TRUE(missing.hasError);
  EXPECT_EQ(missing.errstr, "http error:(NotFound)Not Found");
  mServer.cutAfter = 10;  // Only the status counts, not how much of its page arrived.
  EXPECT_EQ(Fetch(Size() + 1).errstr, "http error:(NotFound)Not Found");
  EXPECT_EQ(Target(), mBytes);
}

TEST_F(Download, AWholeFileAsksForNothingAndNoSizeAsksForAll) {
  mDir.Write("file", mBytes);
  EXPECT_FALSE(Fetch(Size()).hasError);
  EXPECT_THAT(mServer.TakeRequests(), IsEmpty());

  // An expected size of 0 means that the size is unknown, so the old bytes are dropped and the
  // request starts at 0.
  mDir.Write("file", "old");
  EXPECT_FALSE(Fetch(0).hasError);
  EXPECT_EQ(Target(), mBytes);
  EXPECT_THAT(mServer.TakeRequests(), ElementsAre("/file bytes=0-"));
}

TEST_F(Download, AFailedWriteIsAFailedReadAndKeepsThePart) {
  for (const files::Operation failing : {files::Operation::Write, files::Operation::Sync}) {
    mDir.Write("file", "");
    {
      // The fault lasts until the end of this block, so the Fetch after it can complete the file.
      const FileFault full(failing, "/file", std::errc::no_space_on_device);
      const AsyncTask::State failed = Fetch(Size());
      EXPECT_TRUE(failed.hasError) << static_cast<int>(failing);
      EXPECT_EQ(failed.errstr, "");
    }
    EXPECT_THAT(mEngineLog.TakeProblems(), ElementsAre(AllOf(StartsWith("[StreamCopy]got error, "),
                                                             HasSubstr("No space left on device"))));
    EXPECT_FALSE(Fetch(Size()).hasError);
    EXPECT_EQ(Target(), mBytes);
  }
}

TEST_F(Download, AnAddressThatIsNotHttpFailsTheCopyTask) {
  StartDownloadFile("ftp://127.0.0.1/file", mTarget, -1, mCurrent);
  // The failure is there as soon as the call returns, so there is nothing to wait for.
  EXPECT_EQ(mCurrent->Get(), mCopy);
  EXPECT_TRUE(mCopy->hasError());
  EXPECT_THAT(mCopy->errstr().value_or(""), StartsWith("not an HTTP address"));
}

TEST_F(Download, ThreadOfADisposedCopyWritesNoMore) {
  // At 512 bytes every 10 milliseconds the file takes about two seconds. A thread still writing
  // would therefore add several pieces during the 50 milliseconds of sleep below.
  mServer.isSlow = true;
  StartDownloadFile(mServer.Url("/file"), mTarget, Size(), mCurrent);
  while (mCurrent->Get() != mCopy || mCopy->countOfFinished() == 0) std::this_thread::yield();
  mCopy->Dispose();
  const std::string written = Target();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Target(), written);
  EXPECT_LT(written.size(), mBytes.size());
  EXPECT_FALSE(mCopy->IsRunning());
}

}  // namespace
}  // namespace zambro::test
