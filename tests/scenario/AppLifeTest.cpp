// The app's life through the real game, as the runner drives it: going to
// the background and quitting keep the game in progress for the next launch
// (and close any other), the return to the foreground, and the ads that the
// simulated network plays or fails to play around a continue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameScripts.h"
#include "support/RunnerProcess.h"
#include "support/TestFiles.h"

namespace {

using Json = nlohmann::json;

constexpr const char* kFlags = "--headless --date 2026-06-15T12:00:00";
// A classic game on a stored board, the tutorial done: column 1 holds 2 4,
// column 3 holds 64.
constexpr const char* kStoredBoard = " --pref COURSE=i:1 --pref BRICKCOUNT=i:3 --pref 1=s:2:4 --pref 3=s:64 --pref SCORE=i:40";
constexpr const char* kAShot = "settle\nnext 16\nshoot 0\nsettle\n";

int Count(const std::string& log, const std::string& text) {
  int count = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
  return count;
}

// One installation of the game, launched as often as a test likes.
class Install {
 public:
  qv::test::RunnerProcess::Run Play(const std::string& script, const std::string& flags) const {
    auto run = runner_.Play(script, std::string(kFlags) + flags);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run;
  }
  // The next launch, at rest.
  Json Relaunch() const {
    const std::vector<Json> dumps = Play("settle\ndump\n", "").Dumps();
    return dumps.empty() ? Json() : dumps.back();
  }
  const qv::test::RunnerProcess& runner() const { return runner_; }

 private:
  qv::test::TempFolder folder_;
  qv::test::RunnerProcess runner_{folder_.path()};
};

TEST(AppLifeTest, LeavingKeepsTheGameInProgressAndClosesAnyOther) {
  struct Row {
    const char* name;
    std::string script;
    std::string flags;
    int storedBricks;         // BRICKCOUNT at the next launch
    Json panelsNextLaunch;
  };
  const Row rows[] = {
      // The phone may end a paused app without a word: the run ends right there.
      {"to the background during play", std::string(kAShot) + "background\n", std::string(" --start 0") + kStoredBoard,
       4, Json::parse(R"(["Pop"])")},
      {"quit during play", std::string(kAShot) + "quit\n", std::string(" --start 0") + kStoredBoard, 4,
       Json::parse(R"(["Pop"])")},
      {"quit while paused", std::string(kAShot) + "click Canvas/Board/HUD/PauseButton\nsettle\nquit\n",
       std::string(" --start 0") + kStoredBoard, 4, Json::parse(R"(["Pop"])")},
      {"quit on the continue offer", qv::test::PlayUntilTheStackCrossesTheLine() + "quit\n", "", 0,
       Json::parse(R"(["Home"])")},
      {"to the background on the home screen", "settle\nbackground\n", "", 0, Json::parse(R"(["Home"])")},
      // Start-up has not finished: nothing is saved, the stored board stays as it was.
      {"quit behind the loading bar", "frames 3\nquit\n", kStoredBoard, 3, Json::parse(R"(["Pop"])")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Install install;
    const auto run = install.Play(row.script, row.flags);
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
    EXPECT_EQ(install.runner().OpenStore()->GetInt("BRICKCOUNT", 0), row.storedBricks);
    EXPECT_EQ(install.Relaunch()["panels"], row.panelsNextLaunch);
  }
}

TEST(AppLifeTest, TheReturnRestartsTheWaitingBoardAndAsksForTheResumePlacementUnlessSomethingIsInTheWay) {
  struct Row {
    const char* name;
    std::string script;
    std::string flags;
    const char* state;  // the board's, after the return
    int resumePlacements;
  };
  const std::string kAway = "background\nforeground\nframes 2\n";
  const Row rows[] = {
      {"during play", kAShot + kAway + "dump\n", std::string(" --start 0") + kStoredBoard, "StartWait", 1},
      {"on the home screen", "settle\n" + kAway + "dump\n", "", "None", 1},
      {"with the unfinished-game pop-up open", "settle\n" + kAway + "dump\n", kStoredBoard, "Pause", 0},
      // The leaderboard keeps exactly one return from asking.
      {"after the leaderboard", std::string(kAShot) + "call GameManager.GameRank\n" + kAway + kAway + "dump\n",
       std::string(" --start 0") + kStoredBoard, "StartWait", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto run = Install().Play(row.script, row.flags);
    const std::vector<Json> dumps = run.Dumps();
    ASSERT_FALSE(dumps.empty()) << run.err;
    EXPECT_EQ(dumps.back()["state"], row.state);
    EXPECT_EQ(Count(run.err, "Ads_03:Resume(all)"), row.resumePlacements) << run.err;
    EXPECT_GE(Count(run.err, "Ads_03:Resume(O)"), 1);
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
  }
}

TEST(AppLifeTest, AContinueVideoThatComesTooLateNeverRevivesTheGameItLetEnd) {
  // The overlay gives up after 21 s and the offer goes on; the video's
  // reward comes at 25 s.
  const std::string kWatch = qv::test::PlayUntilTheStackCrossesTheLine() +
                             "click Canvas/Panels/Continue/Dialog/WatchAd\nframes 2\ndump\nseconds 22\n";
  // The player gives up before it comes: it reaches nobody.
  const auto gaveUp = Install().Play(kWatch + "click Canvas/Panels/Continue/Dialog/NoThanks\nseconds 5\nsettle\ndump\n",
                                     " --ads late");
  std::vector<Json> dumps = gaveUp.Dumps();
  ASSERT_EQ(dumps.size(), 4u) << gaveUp.err;
  EXPECT_EQ(dumps[2]["state"], "Pause") << "the offer waits for the video";
  EXPECT_EQ(dumps[3]["state"], "GameOver");
  EXPECT_EQ(dumps[3]["panels"], Json::parse(R"(["GameOver"])"));
  EXPECT_EQ(dumps[3]["continueUsed"], false);
  EXPECT_EQ(Count(gaveUp.err, "连接超时"), 1);
  EXPECT_EQ(Count(gaveUp.err, "Button_2:Continuing_Skip"), 1) << "the game ended once";

  // The offer still stands when it comes: the reward is the player's.
  const auto waited = Install().Play(kWatch + "seconds 4\nsettle\ndump\n", " --ads late");
  dumps = waited.Dumps();
  ASSERT_EQ(dumps.size(), 4u) << waited.err;
  EXPECT_EQ(dumps[3]["state"], "Handle");
  EXPECT_EQ(dumps[3]["continueUsed"], true);
}

TEST(AppLifeTest, TheHostsMessagesAreTakenByNameAndAnythingElseIsOneErrorLine) {
  const auto run = Install().Play(
      "settle\nhost OnBigAdStartCallBack\nhost OnRewardedVideoFinishCallBack rewardAD\nhost OnDanceCallBack x\nframes 2\n",
      "");
  EXPECT_EQ(Count(run.err, "--------OnBigAdStartCallBack---------"), 1);
  EXPECT_EQ(Count(run.err, "SDKCallback.OnRewardedVideoFinishCallBack 未知的VideoTypeunknow"), 1)
      << "a result nobody waits for";
  EXPECT_EQ(Count(run.err, "takes no message OnDanceCallBack"), 1);
  EXPECT_EQ(Count(run.err, "[error]"), 2) << run.err;
}

TEST(AppLifeTest, AnInterstitialClosedIsCountedAndRestartsThePacing) {
  const auto run = Install().Play("settle\nhost OnBigAdCloseCallBack\nframes 2\n", "");
  EXPECT_EQ(Count(run.err, "--------OnBigAdCloseCallBack---------"), 1);
  EXPECT_EQ(Count(run.err, "Process_1:Cover"), 1);
  // No placement's show action runs, so no placement is on record.
  EXPECT_EQ(Count(run.err, "GameManger.BigVideoEnd error 未知的m_BigADType0"), 1);
}

}  // namespace
