// The child process the monkey runs every launch in: what it reports comes
// back whole, however long; how it ended is told apart (an exit code, a
// signal, and in a sanitizer build a leak), so a crash is a failure of its
// own and never the caller's end.
#include "app/ChildRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

namespace {

TEST(ChildRunTest, TheReportAndTheExitCodeComeBack) {
  // Far more than a pipe holds: the child must not wait for a reader.
  const std::string longReport(1 << 20, 'x');
  const ChildOutcome outcome = RunInChild(
      [&longReport](int report) {
        WriteAll(report, "first\n");
        WriteAll(report, longReport);
        return 7;
      },
      true);
  EXPECT_EQ(outcome.report, "first\n" + longReport);
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.code, 7);
  EXPECT_FALSE(outcome.clean());
  EXPECT_EQ(outcome.HowItEnded(), "exit code 7");
}

TEST(ChildRunTest, ACrashIsToldByItsSignalWithWhatWasReportedBefore) {
  const ChildOutcome outcome = RunInChild(
      [](int report) {
        WriteAll(report, "before the crash\n");
        std::abort();
        return 0;
      },
      true);
  EXPECT_EQ(outcome.report, "before the crash\n");
  EXPECT_FALSE(outcome.exited);
  EXPECT_EQ(outcome.code, SIGABRT);
  EXPECT_EQ(outcome.HowItEnded().rfind("signal " + std::to_string(SIGABRT), 0), 0u) << outcome.HowItEnded();
}

TEST(ChildRunTest, ANormalEndIsClean) {
  const ChildOutcome outcome = RunInChild([](int) { return 0; }, true);
  EXPECT_TRUE(outcome.clean());
  EXPECT_EQ(outcome.report, "");
}

#if defined(__SANITIZE_ADDRESS__)
// The child ends with _exit, which skips the leak check of a normal exit; it
// asks for the check itself, so a leak is a failure too.
TEST(ChildRunTest, ALeakInASanitizerBuildIsAFailure) {
  const ChildOutcome outcome = RunInChild(
      [](int) {
        for (int i = 0; i < 8; ++i) static_cast<void>(new int[64]);  // each lost at once
        return 0;
      },
      true);
  EXPECT_TRUE(outcome.exited);
  EXPECT_NE(outcome.code, 0) << "the leak was not found";
}
#endif

}  // namespace
