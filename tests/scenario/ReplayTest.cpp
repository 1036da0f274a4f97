// Replays: a run given its seed, its --date, its stored keys and its script
// prints the same dump lines and the same log, byte for byte, on any machine
// and any day; and the pinned date is the day the game keeps, advancing with
// game time across midnight.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameDriver.h"
#include "support/TestFiles.h"

namespace {

// Runs the real executable of the build folder (beside the test binary),
// each run in a data folder of its own that no earlier run has touched.
class ReplayTest : public ::testing::Test {
 protected:
  struct Run {
    int exitCode = -1;
    std::string out;  // standard output: the dump lines
    std::string err;  // standard error: the log
    std::vector<nlohmann::json> dumps;
  };

  // zone: the machine's time zone for the run (TZ), as a POSIX rule so that
  // no zone database is needed.
  Run Play(const std::string& script, const std::string& flags, const std::string& zone = "UTC0") {
    const auto dir = folder_.path() / ("run" + std::to_string(++runs_));
    std::filesystem::create_directories(dir);
    const auto file = dir / "play.txt";
    const auto out = dir / "out.txt";
    const auto err = dir / "err.txt";
    qv::test::WriteBytes(file, script);
    const std::string command = "TZ='" + zone + "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                                qv::test::ShellWord(qv::test::GameExecutable()) + " --headless " + flags +
                                " --data-dir " + qv::test::ShellWord(dir / "data") + " --script " +
                                qv::test::ShellWord(file) + " >" + qv::test::ShellWord(out) + " 2>" +
                                qv::test::ShellWord(err);
    const int status = std::system(command.c_str());
    Run run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = qv::test::ReadBytes(out);
    run.err = qv::test::ReadBytes(err);
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) run.dumps.push_back(nlohmann::json::parse(line));
    return run;
  }

  qv::test::TempFolder folder_;
  int runs_ = 0;
};

// A few shots into a stored board, settled and dumped along the way, then
// back to the home screen, which stores the day's counters.
const char* const kGame =
    "settle  # loading and the developer start\n"
    "dump\n"
    "next 4\n"
    "shoot 2\n"
    "settle\n"
    "dump\n"
    "shoot 1\n"
    "settle\n"
    "shoot 3\n"
    "settle\n"
    "dump\n"
    "seconds 3\n"
    "shoot 0\n"
    "settle\n"
    "shoot 4\n"
    "settle\n"
    "dump\n"
    "call GameManager.PopGameHome()\n"
    "settle\n"
    "dump\n";

// The first day stored is two weeks before the pinned one: the login day
// (and so the log) depends on the date.
const std::string kGameFlags =
    "--seed 5 --start 0 --pref COURSE=i:1 --pref MONEY=i:300 --pref BRICKCOUNT=i:2 --pref 2=s:8:4 "
    "--pref GAMEDAY=i:20260602 --pref DAY=i:0";

TEST_F(ReplayTest, TheSameSeedDateKeysAndScriptReplayByteForByte) {
  const std::string flags = kGameFlags + " --date 2026-06-15T12:00:00";
  // The second run is on a machine in another zone, with another data folder.
  const Run first = Play(kGame, flags, "UTC0");
  const Run second = Play(kGame, flags, "JST-9");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(second.exitCode, 0) << second.err;
  ASSERT_EQ(first.dumps.size(), 5u) << first.err;
  EXPECT_EQ(first.out, second.out) << "the dump lines";
  EXPECT_EQ(first.err, second.err) << "the log";

  // The run played: the stored board took shots and scored.
  EXPECT_EQ(first.dumps[0]["columns"], nlohmann::json::parse("[[],[],[8,4],[],[]]"));
  EXPECT_EQ(first.dumps[1]["columns"][2], nlohmann::json::parse("[16]"));
  EXPECT_GT(first.dumps[3]["score"].get<int>(), 0);
  EXPECT_NE(first.dumps[3]["columns"], first.dumps[1]["columns"]);
  // The pinned date reached the game: the log names it, the login is the
  // fourteenth day since 2026-06-02 and the home screen stored the day.
  EXPECT_NE(first.err.find("[info] seed 5\n"), std::string::npos) << first.err;
  EXPECT_NE(first.err.find("[info] date 2026-06-15T12:00:00 "), std::string::npos) << first.err;
  EXPECT_NE(first.err.find("[info] event_login_14\n"), std::string::npos) << first.err;
  EXPECT_EQ(first.dumps[4]["prefs"]["DAY"], 20260615);
  EXPECT_EQ(first.err.find("[error]"), std::string::npos) << first.err;

  // Another date is another run: the comparison above is not of lines that
  // never change.
  const Run later = Play(kGame, kGameFlags + " --date 2026-06-16T12:00:00");
  ASSERT_EQ(later.exitCode, 0) << later.err;
  EXPECT_NE(later.err, first.err);
  EXPECT_EQ(later.err.find("event_login_14"), std::string::npos) << "day 15 is not a reported login day";
  ASSERT_EQ(later.dumps.size(), 5u);
  EXPECT_EQ(later.dumps[4]["prefs"]["DAY"], 20260616);
}

TEST_F(ReplayTest, AGameThatCrossesMidnightSeesTheNextDay) {
  // The home screen stores the day seen; a new day resets the day's counters
  // (here the classic games played today).
  const char* const script =
      "settle\n"
      "call GameManager.PopGameHome()\n"
      "dump\n"
      "seconds 10\n"
      "call GameManager.PopGameHome()\n"
      "dump\n";
  struct Row {
    std::string date;
    int before;
    int after;
  };
  const Row rows[] = {
      {"2026-06-15T23:59:50", 20260615, 20260616},
      {"2026-12-31T23:59:50", 20261231, 20270101},
      {"2024-02-28T23:59:50", 20240228, 20240229},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.date);
    const std::string day = std::to_string(row.before);
    // A zone east of UTC by more than the seconds left would see the next
    // day at once if the pinned moment were read as local time elsewhere.
    const Run run = Play(script,
                         "--seed 5 --start 0 --pref COURSE=i:1 --pref GAMEDAY=i:0 --pref DAY=i:" + day +
                             " --pref NORMALMAXGAMETIMES=i:5 --date " + row.date,
                         "XST-14");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u) << run.err;
    const auto& before = run.dumps[0];
    EXPECT_LT(before["time"].get<double>(), 10.0) << "still before midnight";
    EXPECT_EQ(before["prefs"]["GAMEDAY"], row.before) << "the first day is the pinned one";
    EXPECT_EQ(before["prefs"]["DAY"], row.before);
    EXPECT_EQ(before["prefs"]["NORMALMAXGAMETIMES"], 5) << "the same day keeps its counters";
    const auto& after = run.dumps[1];
    EXPECT_GT(after["time"].get<double>(), 10.0);
    EXPECT_EQ(after["prefs"]["GAMEDAY"], row.before) << "the first day stays";
    EXPECT_EQ(after["prefs"]["DAY"], row.after) << "game time passed midnight";
    EXPECT_EQ(after["prefs"]["NORMALMAXGAMETIMES"], 0) << "a new day resets the day's counters";
  }
}

TEST_F(ReplayTest, AMalformedDateExitsWithTwoBeforeAnythingRuns) {
  for (const char* date : {"2026-02-30T00:00:00", "2026-06-15T24:00:00", "2026-06-15", "2026-06-15T12:00:00x"}) {
    SCOPED_TRACE(date);
    const Run run = Play("dump\n", std::string("--date ") + date);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(std::string("quorvex: bad value for --date: ") + date), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

bool Same(const qv::DateTime& a, const qv::DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
         a.second == b.second;
}

TEST(ReplayDriverTest, TheDriverPinsTheWallClockByDefault) {
  GameDriver driver;
  ASSERT_TRUE(driver.booted());
  const qv::WallClock& clock = driver.engine().wallClock;
  ASSERT_TRUE(clock.pinned());
  EXPECT_TRUE(Same(clock.NowUtc(), DriverOptions::kDefaultDate));
  EXPECT_TRUE(Same(clock.Now(), DriverOptions::kDefaultDate));
  driver.RunSeconds(90);
  EXPECT_TRUE(Same(clock.NowUtc(), {2026, 6, 15, 12, 1, 30})) << "the pin advances with game time";
  EXPECT_EQ(driver.prefs().GetInt("GAMEDAY"), 20260615) << "the game stored the pinned day as its first";
}

TEST(ReplayDriverTest, ATestChoosesItsDateOrTheRealClock) {
  DriverOptions options;
  options.date = qv::DateTime{2030, 1, 2, 8, 0, 0};
  GameDriver pinned(options);
  ASSERT_TRUE(pinned.booted());
  pinned.RunSeconds(3);
  EXPECT_EQ(pinned.prefs().GetInt("GAMEDAY"), 20300102);

  options.date = std::nullopt;
  GameDriver real(options);
  ASSERT_TRUE(real.booted());
  EXPECT_FALSE(real.engine().wallClock.pinned());
}

TEST(ReplayDriverTest, TwoDriversPlayingOneScriptPrintAndLogTheSame) {
  DriverOptions options;
  options.startMode = 0;
  options.storedData = [](qv::PreferenceStore& prefs) {
    prefs.SetInt("COURSE", 1);
    prefs.SetInt("GAMEDAY", 20260602);
  };
  auto play = [&](std::string& out, std::vector<std::string>& log) {
    GameDriver driver(options);
    ASSERT_TRUE(driver.booted());
    out = driver.Play("settle\nshoot 1\nsettle\nshoot 3\nsettle\ndump\nseconds 2\ndump\n");
    for (const qv::LogLine& line : driver.log()) log.push_back(line.text);
  };
  std::string firstOut, secondOut;
  std::vector<std::string> firstLog, secondLog;
  play(firstOut, firstLog);
  play(secondOut, secondLog);
  EXPECT_FALSE(firstOut.empty());
  EXPECT_EQ(firstOut, secondOut);
  EXPECT_EQ(firstLog, secondLog);
  EXPECT_NE(std::find(firstLog.begin(), firstLog.end(), "event_login_14"), firstLog.end())
      << "the fourteenth day since 2026-06-02 is the driver's 2026-06-15";
}

}  // namespace
