#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RunnerProcess.h"
#include "support/TestFiles.h"

namespace {

// Plays scripts on the real executable, as a bug report or an outside check would.
class RunnerTest : public ::testing::Test {
 protected:
  using Run = qv::test::RunnerProcess::Run;

  // Flags passed here replace the default instead of adding to it, so a caller with flags of its
  // own must repeat --headless.
  Run Play(const std::string& script, const std::string& flags = "--headless") { return runner_.Play(script, flags); }

  qv::test::TempFolder folder_;
  // Must stay declared after folder_: members are built in order of declaration and destroyed in
  // reverse, so the folder exists before the runner takes its path and outlives it.
  qv::test::RunnerProcess runner_{folder_.path()};
};

TEST_F(RunnerTest, PlaysAScriptAndPrintsTheState) {
  const Run run = Play(
      "# two frames, a look, a second more\n"
      "frames 2\n"
      "dump\n"
      "seconds 1\n"
      "dump\n"
      "quit\n"
      "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // A fatal check, since run.out[0] and run.out[1] are indexed below. The script asks for three
  // dumps, and the one after quit must not appear.
  ASSERT_EQ(run.out.size(), 2u) << "one line a dump, none after quit; stderr:\n" << run.err;
  const auto first = nlohmann::json::parse(run.out[0]);
  EXPECT_EQ(first["frame"], 2);
  // Game time moves by 1/60 s a frame, so two frames give 2/60 s. The script's later "seconds 1"
  // adds 60 frames, hence frame 62 in the second dump.
  EXPECT_DOUBLE_EQ(first["time"].get<double>(), 2.0 / 60);
  for (const char* field : {"mode", "maxScore", "money", "getMoney", "score", "combineTimes", "level", "milestone"}) {
    EXPECT_TRUE(first[field].is_number_integer()) << field;
  }
  EXPECT_TRUE(first["downValue"].is_number());
  EXPECT_TRUE(first["clock"].is_number());
  EXPECT_EQ(first["level"], 1) << "a fresh install plays from level 1";
  EXPECT_EQ(first["gameWin"], false);
  EXPECT_EQ(first["continueUsed"], false);
  EXPECT_EQ(first["panels"], nlohmann::json::parse(R"(["Loading"])"));
  EXPECT_EQ(first["state"], "None");
  EXPECT_EQ(first["columns"], nlohmann::json::parse("[[],[],[],[],[]]"));
  EXPECT_EQ(first["next"]["index"], 2);
  EXPECT_EQ(first["coin"], nlohmann::json::parse(R"({"state":false,"array":0,"index":0})"));
  EXPECT_EQ(nlohmann::json::parse(run.out[1])["frame"], 62);
  EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
}

// Paced in a window, a script plays the game it plays headless, one fixed
// step a frame whatever each frame took to draw: the same dumps, each run on
// a data folder of its own.
TEST_F(RunnerTest, APacedScriptPlaysTheGameItPlaysHeadless) {
  const std::string script = "frames 30\ndump\nsettle\nshoot 2\nsettle\nshoot 0\nsettle\ndump\n";
  const std::string flags = " --seed 5 --start 0 --pref COURSE=i:1 --pref BRICKCOUNT=i:2 --pref 2=s:8:4";
  const Run headless = Play(script, "--headless" + flags);
  qv::test::TempFolder pacedFolder;
  const Run paced = qv::test::RunnerProcess(pacedFolder.path()).Play(script, "--paced --redraw always" + flags);
  ASSERT_EQ(headless.exitCode, 0) << headless.err;
  ASSERT_EQ(paced.exitCode, 0) << paced.err;
  ASSERT_EQ(paced.out.size(), 2u) << paced.err;
  EXPECT_DOUBLE_EQ(nlohmann::json::parse(paced.out[0])["time"].get<double>(), 0.5) << "30 frames, 30 steps";
  EXPECT_EQ(paced.out, headless.out);
}

TEST_F(RunnerTest, AStoredBoardIsShotAtAndSettles) {
  // Column 2 holds [8, 4]: a 4 shot into it makes 8, which merges into the
  // 8 above: 16 at the top, for 8 + 16 points.
  const Run run = Play(
      "settle  # through loading and the developer start\n"
      "dump\n"
      "next 4\n"
      "shoot 2\n"
      "settle\n"
      "dump\n",
      "--headless --start 0 --pref COURSE=i:1 --pref BRICKCOUNT=i:2 --pref 2=s:8:4");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.out.size(), 2u) << run.err;
  const auto before = nlohmann::json::parse(run.out[0]);
  EXPECT_EQ(before["state"], "StartWait") << "the developer start began the stored game";
  // At 60 frames a second the 2.4 s of loading and exit take about 144 frames, so 180 leaves some
  // slack without hiding a settle that waits too long.
  EXPECT_LT(before["frame"].get<int>(), 180) << "loading takes 2 s and the home screen's exit 0.4 s";
  EXPECT_EQ(before["columns"], nlohmann::json::parse("[[],[],[8,4],[],[]]"));
  const auto after = nlohmann::json::parse(run.out[1]);
  EXPECT_EQ(after["state"], "Handle");
  EXPECT_EQ(after["columns"], nlohmann::json::parse("[[],[],[16],[],[]]"));
  EXPECT_EQ(after["score"], 24);
  // One shot makes two merges: 4 with 4 gives 8, then 8 with 8 gives 16.
  EXPECT_EQ(after["combineTimes"], 2);
  EXPECT_EQ(after["next"]["index"], 2) << "the preview is back under the middle column";
  // The allowance of 600 frames is 10 s, while a settle that ran to its 30 s limit would take
  // 1800.
  EXPECT_LT(after["frame"].get<int>() - before["frame"].get<int>(), 2 + 600)
      << "settle stops once the board aims again, long before its 30 s";
  EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
}

TEST_F(RunnerTest, StoredKeysGivenOnTheCommandLineReachTheStore) {
  runner_.ageGatePassed = false;  // the dump lists exactly the keys given here
  const Run run = Play("dump\n", "--headless --pref MONEY=i:700 --pref SPEED=f:1.5 --pref 0=s:2,4 --pref MONEY=i:800");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.out.size(), 1u) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out[0])["prefs"],
            nlohmann::json::parse(R"({"MONEY":800,"SPEED":1.5,"0":"2,4"})"));

  // They were saved: the store file the next launch opens holds them.
  const auto store = runner_.OpenStore();
  EXPECT_EQ(store->GetInt("MONEY"), 800);
  EXPECT_FLOAT_EQ(store->GetFloat("SPEED"), 1.5f);
  EXPECT_EQ(store->GetString("0"), "2,4");
}

TEST_F(RunnerTest, MistakesExitWithTwoBeforeAnythingRuns) {
  struct Row {
    std::string script;
    std::string flags;
    std::string message;
  };
  const Row table[] = {
      {"frames 2\ndump\nfly 3\n", "--headless", "line 3: unknown command: fly 3"},
      {"dump\ntap 0.5\n", "--headless", "line 2: tap needs X Y"},
      {"dump\ncall Nope.Open()\n", "--headless", "line 2: unknown handler Nope.Open"},
      {"shoot 7\n", "--headless", "line 1: shoot needs a column from 0 to 4"},
      {"dump\n", "--headless --start 3", "bad value for --start: 3"},
      {"dump\n", "", "--script needs --headless"},
      {"dump\n", "--headless --pref MONEY=i:x", "bad value for --pref: MONEY=i:x"},
      {"dump\n", "--headless --pref MONEY", "bad value for --pref: MONEY"},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.message);
    const Run run = Play(row.script, row.flags);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << "no dump ran";
  }
}

TEST_F(RunnerTest, AClickFindsItsButtonAtAnySizeAndOneThatCannotLandExitsWithTwo) {
  const Run played = Play("settle\nclick Canvas/Panels/Home/Play\nsettle\ndump\n", "--headless --size 450x800");
  ASSERT_EQ(played.exitCode, 0) << played.err;
  ASSERT_EQ(played.out.size(), 1u) << played.err;
  const auto after = nlohmann::json::parse(played.out[0]);
  EXPECT_EQ(after["state"], "CourseHandle") << "the play button began the first game";
  EXPECT_EQ(after["panels"], nlohmann::json::array());

  // The pop-up is hidden without a stored board: the script stops there,
  // keeping what it printed before, and the screenshot shows where it stopped.
  const auto shot = folder_.path() / "stopped.png";
  // Unlike an unknown command, a hidden button is found out when the click is reached, so the
  // first dump has already been printed. The message quotes the command without its trailing
  // script comment.
  const Run stopped = Play("settle\ndump\nclick Canvas/Panels/Pop/Dialog/Continue  # not there\ndump\n",
                           "--headless --screenshot " + shot.string());
  EXPECT_EQ(stopped.exitCode, 2);
  EXPECT_EQ(stopped.out.size(), 1u) << "the dump before the click, none after";
  EXPECT_NE(stopped.err.find("quorvex: " + runner_.scriptFile().string() +
                             " line 3: Canvas/Panels/Pop/Dialog/Continue is not shown: "
                             "click Canvas/Panels/Pop/Dialog/Continue\n"),
            std::string::npos)
      << stopped.err;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(RunnerTest, SettleWaitsOutTheBonusClear) {
  // Two 8192s make more than the top value: the bonus clear sinks every
  // numbered brick and leaves the bonus brick (-1) alone at the top. The
  // milestones are shown already, so no panel stops the clear.
  const Run run = Play("settle\nnext 8192\nshoot 2\nsettle\ndump\n",
                       "--headless --start 0 --pref COURSE=i:1 --pref C_ISOPENACHIEVE=i:3 --pref BRICKCOUNT=i:5 "
                       "--pref 1=s:4:2:8 --pref 2=s:8192 --pref 3=s:16");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.out.size(), 1u) << run.err;
  const auto after = nlohmann::json::parse(run.out[0]);
  EXPECT_EQ(after["columns"], nlohmann::json::parse("[[],[],[-1],[],[]]"));
  EXPECT_EQ(after["state"], "Handle") << "the clear has run to its end: play goes on";
}

}  // namespace
