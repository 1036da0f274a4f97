// The pause panel's flows through the real game, as a player presses them:
// back to the game, home, restart from each place, a pause that is not
// taken, and a quit while paused with the next launch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameScripts.h"
#include "support/RunnerProcess.h"
#include "support/TestFiles.h"

namespace {

using Json = nlohmann::json;

// The tests press through the pause panel in a separate run of the game and judge it by its dumps
// and by the events in its log. Every Play is one launch, and the launches of a test share a data
// folder, so a second Play sees what the first one saved. Tests with several independent cases
// delete that folder between rows. The fixed date keeps the runs from depending on the day.
constexpr const char* kPause = "click Canvas/Board/HUD/PauseButton\nsettle\n";
constexpr const char* kContinue = "click Canvas/Panels/Pause/Dialog/Continue\nsettle\n";

// A classic game on a stored board, the tutorial done: column 1 holds 2 4,
// column 3 holds 64. The flags read BRICKCOUNT back into every dump.
constexpr const char* kStoredGame =
    "--start 0 --pref COURSE=i:1 --pref BRICKCOUNT=i:3 --pref 1=s:2:4 --pref 3=s:64 --pref SCORE=i:40";

class PauseFlowTest : public ::testing::Test {
 protected:
  struct Result {
    std::vector<Json> dumps;
    std::string log;
  };

  // Besides returning the dumps and the log, it fails the test on a non-zero exit code or any
  // "[error]" in the log, so a test need not check for these itself. Neither check is fatal, so
  // callers assert the number of dumps before indexing.
  Result Play(const std::string& script, const std::string& flags) {
    const auto run = runner_.Play(script, "--headless --date 2026-06-15T12:00:00 " + flags);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
    return {run.Dumps(), run.err};
  }

  // The search moves on by one character, so overlapping matches would count too; the event names
  // searched for here cannot overlap themselves.
  static int Count(const std::string& log, const std::string& text) {
    int count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

  // Has to stay above runner_, which is built from its path and destroyed before it. Each test
  // gets a new fixture and so an empty folder.
  qv::test::TempFolder folder_;
  qv::test::RunnerProcess runner_{folder_.path()};
};

TEST_F(PauseFlowTest, ContinueGoesBackToTheGameWhereItWasAndTheStackWaitsMeanwhile) {
  // Five dumps: paused, two seconds later, continued, paused again after a shot, continued again.
  // The same button is thus tried on both sides of the first shot, where it must lead back to
  // different states.
  const Result run = Play(std::string("settle\n") + kPause + "dump\nseconds 2\ndump\n" + kContinue +
                              "dump\n"
                              "next 4\nshoot 1\nsettle\n" +
                              kPause + "seconds 2\ndump\n" + kContinue + "dump\n",
                          kStoredGame);
  ASSERT_EQ(run.dumps.size(), 5u);
  const Json& paused = run.dumps[0];
  EXPECT_EQ(paused["state"], "Pause");
  EXPECT_EQ(paused["panels"], Json::parse(R"(["Pause"])"));
  EXPECT_EQ(run.dumps[1]["downValue"], paused["downValue"]) << "a paused stack does not creep";

  const Json& beforeFirstShot = run.dumps[2];
  EXPECT_EQ(beforeFirstShot["state"], "StartWait") << "the game waits for its first shot again";
  EXPECT_EQ(beforeFirstShot["panels"], Json::array());

  const Json& pausedInPlay = run.dumps[3];
  // Column 1 held 2 and 4; the 4 shot into it joins the 4 to make 8.
  EXPECT_EQ(pausedInPlay["columns"][1], Json::parse("[2,8]")) << "the shot merged before the pause";
  EXPECT_EQ(pausedInPlay["state"], "Pause");
  const Json& inPlay = run.dumps[4];
  EXPECT_EQ(inPlay["state"], "Handle") << "after the first shot the game goes straight on";
  EXPECT_EQ(inPlay["columns"], pausedInPlay["columns"]);
  EXPECT_EQ(inPlay["score"], pausedInPlay["score"]);

  // One event for each of the two pauses, and below one for each of the two continues.
  EXPECT_EQ(Count(run.log, "Button_2:Game_Stop"), 2);
  EXPECT_EQ(Count(run.log, "Button_2:Stop_continue"), 2);
}

TEST_F(PauseFlowTest, HomeGivesThePausedGameUpAndTheNextLaunchOpensTheHomeScreen) {
  // No settle follows the Home click, so the first dump catches the moment the pause panel is
  // leaving and the second, a second later, what has taken its place.
  const Result run =
      Play(std::string("settle\nnext 4\nshoot 1\nsettle\n") + kPause +
               "click Canvas/Panels/Pause/Dialog/Home\ndump\nseconds 1\ndump\n",
           kStoredGame);
  ASSERT_EQ(run.dumps.size(), 2u);
  const Json& leaving = run.dumps[0];
  EXPECT_EQ(leaving["state"], "None");
  EXPECT_EQ(leaving["panels"], Json::array()) << "the home screen waits for the pause panel to go";
  EXPECT_EQ(leaving["prefs"]["BRICKCOUNT"], 0) << "the board is stored as given up";
  EXPECT_EQ(run.dumps[1]["panels"], Json::parse(R"(["Home"])"));
  EXPECT_EQ(Count(run.log, "Button_2:Stop_BackToMain"), 1);

  // Without flags, the stored data alone decides what opens. The brick count of 0 saved above is
  // why the home screen comes up and not the unfinished-game pop-up.
  const Result relaunch = Play("settle\ndump\n", "");
  ASSERT_EQ(relaunch.dumps.size(), 1u);
  EXPECT_EQ(relaunch.dumps[0]["panels"], Json::parse(R"(["Home"])")) << "no unfinished game is offered";
}

// Restart pressed in three places; the tutorial is not done at the start
// of each, and every restart marks it done.
struct RestartCase {
  const char* name;
  std::string script;  // ends with the restart
  const char* event;   // the one restart event raised; nullptr: none
};

TEST_F(PauseFlowTest, RestartReportsWhereItWasPressedAndMarksTheTutorialDone) {
  const RestartCase cases[] = {
      {"the pause panel", std::string("settle\n") + kPause + "click Canvas/Panels/Pause/Dialog/Restart\n",
       "Button_2:Stop_restart"},
      {"the game-over panel",
       qv::test::PlayUntilTheStackCrossesTheLine() +
           "click Canvas/Panels/Continue/Dialog/NoThanks\nsettle\nclick Canvas/Panels/GameOver/Actions/Restart\n",
       "Button_2:End_Restart"},
      {"a game in play", "settle\ncall GameManager.GameRestart()\n", nullptr},
  };
  // Each row counts both events, so a restart reported under the other panel's name fails too.
  const char* const kEvents[] = {"Button_2:Stop_restart", "Button_2:End_Restart"};
  for (const RestartCase& row : cases) {
    SCOPED_TRACE(row.name);
    // Removes what the previous row saved, such as its tutorial mark.
    std::filesystem::remove_all(runner_.dataDir());
    // A script that presses Home/Play itself has to begin on the home screen; the others are put
    // straight into a classic game by --start 0.
    const bool fromHome = row.script.find("Home/Play") != std::string::npos;
    const Result run = Play(row.script + "settle\ndump\n",
                            std::string(fromHome ? "" : "--start 0 ") + "--pref userID=i:1 --pref COURSE=i:0");
    ASSERT_FALSE(run.dumps.empty());
    // The last dump is taken because the shared script that fills the stack may dump on its own
    // before the restart.
    const Json& restarted = run.dumps.back();
    EXPECT_EQ(restarted["prefs"]["COURSE"], 1) << "the tutorial is marked done";
    EXPECT_EQ(restarted["state"], "StartWait") << "a new game waits for its first shot";
    EXPECT_EQ(restarted["panels"], Json::array());
    EXPECT_EQ(restarted["score"], 0);
    for (const char* event : kEvents) {
      SCOPED_TRACE(event);
      // The null check comes first, as building a string from nullptr is undefined. The pause
      // panel's row expects 1 and 0, the game in play 0 and 0.
      EXPECT_EQ(Count(run.log, event), row.event && std::string(event) == row.event ? 1 : 0);
    }
  }
}

// The pause button does nothing while a panel covers the board or the
// mission banner plays before a level.
struct IgnoredCase {
  const char* name;
  std::string script;  // ends where the pause is pressed
  std::string flags;
  const char* state;
};

TEST_F(PauseFlowTest, APauseIsNotTakenUnderAPanelOrDuringTheMissionBanner) {
  const IgnoredCase cases[] = {
      {"the continue offer", qv::test::PlayUntilTheStackCrossesTheLine(), "", "ContinueWait"},
      {"the mission banner", "frames 180\n", "--start 2 --pref LEVELCOURSE=i:1", "LevelAnim"},
  };
  for (const IgnoredCase& row : cases) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(runner_.dataDir());
    // GamePause is called directly, so the game itself has to refuse; a click could fail merely
    // because a panel covers the button. The 30 frames give a wrongly opened panel time to show.
    const Result run = Play(row.script + "dump\ncall GameManager.GamePause()\nframes 30\ndump\n", row.flags);
    ASSERT_GE(run.dumps.size(), 2u);
    // Counted from the end, since the script before may have dumped as well; the size check above
    // keeps the subtraction from wrapping round.
    const Json& before = run.dumps[run.dumps.size() - 2];
    const Json& after = run.dumps.back();
    EXPECT_EQ(before["state"], row.state);
    EXPECT_EQ(after["state"], row.state) << "the board is not paused";
    EXPECT_EQ(after["panels"], before["panels"]) << "no pause panel";
    EXPECT_EQ(Count(run.log, "Button_2:Game_Stop"), 0);
  }
}

TEST_F(PauseFlowTest, AGameQuitWhilePausedIsOfferedAgainAtTheNextLaunch) {
  // The 4 merges in column 1 and the 16 lands in the empty column 4, so the board differs from the
  // one given by --pref. Finding it again at the next launch shows that the quit saved the played
  // board.
  const Result first = Play(std::string("settle\nnext 4\nshoot 1\nsettle\nnext 16\nshoot 4\nsettle\n") + kPause +
                                "dump\nquit\n",
                            kStoredGame);
  ASSERT_EQ(first.dumps.size(), 1u);
  const Json& quitting = first.dumps[0];
  ASSERT_EQ(quitting["state"], "Pause");

  // Launched without flags, because a --pref board would overwrite the saved one. The dumps are
  // taken before and after Continue is pressed, so the board is checked both behind the pop-up and
  // in the resumed game.
  const Result relaunch = Play("settle\ndump\nclick Canvas/Panels/Pop/Dialog/Continue\nsettle\ndump\n", "");
  ASSERT_EQ(relaunch.dumps.size(), 2u);
  const Json& offered = relaunch.dumps[0];
  EXPECT_EQ(offered["panels"], Json::parse(R"(["Pop"])"));
  EXPECT_EQ(offered["columns"], quitting["columns"]) << "the board comes back as it was";
  EXPECT_EQ(offered["score"], quitting["score"]);
  const Json& resumed = relaunch.dumps[1];
  EXPECT_EQ(resumed["panels"], Json::array());
  EXPECT_EQ(resumed["columns"], quitting["columns"]);
}

}  // namespace
