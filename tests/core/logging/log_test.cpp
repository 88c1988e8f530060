/*
 * Sends lines through the logger and compares what the captures receive, covering formatting, its
 * failures, the switch to the engine's log, listeners and two threads at once. A capture hears
 * only what is logged during its lifetime, so each test creates its own first.
 */
#include "core/logging/log.h"

#include <thread>

#include <gmock/gmock.h>

#include "support/engine_log_capture.h"
#include "support/log_capture.h"

namespace zambro {
namespace {

using GM_TOOL::LOG_TYPE;
using test::LogLine;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Log, FormatsOnlyMessagesWithArguments) {
  test::LogCapture log;
  // Without arguments the text is not a format, so its braces stay as they are. With one, the
  // doubled braces shrink to a single pair. The text of an exception is not formatted either.
  FWDebugUtil::Log("{0} {{}}");
  FWDebugUtil::LogWarning("{0} {{}}", 1);
  FWDebugUtil::Exception(std::runtime_error("{0}"));
  FWDebugUtil::Exception(std::runtime_error("why"), "where");
  EXPECT_THAT(log.Take(), ElementsAre(LogLine{LOG_TYPE::Note, "{0} {{}}"}, LogLine{LOG_TYPE::Warning, "1 {}"},
                                      LogLine{LOG_TYPE::Error, "std::runtime_error: {0}"},
                                      LogLine{LOG_TYPE::Error, "where\nstd::runtime_error: why"}));
}

TEST(Log, ABadFormatGivesTheFailureAndThenTheLineAsItIs) {
  test::LogCapture log;
  FWDebugUtil::LogError("bad {q}", 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("FormatError"), "bad {q}"));
}

TEST(Log, AResultMayHave8192Characters) {
  test::LogCapture log;
  // The limit counts characters, the size counts bytes: 8191 spaces and the two bytes of "é" make
  // 8193. One character more and the format comes back unchanged, with an error logged.
  EXPECT_EQ(FWStringBuilder::FormatString("{0,8192}", "é").size(), 8193u);
  EXPECT_THAT(log.Take(), ElementsAre());
  EXPECT_EQ(FWStringBuilder::FormatString("{0,8193}", "é"), "{0,8193}");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("8192")));
}

TEST(Log, EnableLogSendsLinesToTheEngineInstead) {
  test::LogCapture log;
  test::EngineLogCapture engineLog;
  FWDebugUtil::EnableLog = true;
  FWDebugUtil::Log("no problem");
  FWDebugUtil::LogWarning("problem {0}", 1);
  // The flag is static, so it must be reset for the tests that follow.
  FWDebugUtil::EnableLog = false;
  // The plain note went to the engine too, but it does not count as a problem.
  EXPECT_THAT(engineLog.TakeProblems(), ElementsAre("problem 1"));
  EXPECT_THAT(log.Take(), ElementsAre());
}

TEST(Log, AListenerMayRemoveItselfAndLog) {
  std::optional<LogListener> once;
  once.emplace([&once](LOG_TYPE, std::string_view text) {
    // This destroys the listener during its own call, so afterwards only the parameter is used and
    // no capture.
    once.reset();
    FWDebugUtil::Log("heard {0}", text);
  });
  test::LogCapture log;
  FWDebugUtil::Log("{0}", "a");
  FWDebugUtil::Log("b");
  // The listener was registered before the capture, so its own line arrives ahead of the "a" that
  // caused it. It is gone by the time "b" is logged.
  EXPECT_THAT(log.TakeNotes(), ElementsAre("heard a", "a", "b"));
}

TEST(LogThread, LinesOfTwoThreadsStayWhole) {
  test::LogCapture log;
  const auto write = [](const char* word) {
    for (int i = 0; i < 500; ++i) FWDebugUtil::Log("{0}-{0}", word);
  };
  std::thread other(write, "left");
  write("right");
  // The lines are counted only after the other thread has ended. A mixed line would be missing
  // from both counts.
  other.join();
  const std::vector<std::string> lines = log.TakeNotes();
  EXPECT_EQ(std::ranges::count(lines, "left-left"), 500);
  EXPECT_EQ(std::ranges::count(lines, "right-right"), 500);
}

}  // namespace
}  // namespace zambro
