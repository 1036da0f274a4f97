#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunnerProcess.h"
#include "support/TestFiles.h"

namespace {

using Json = nlohmann::json;

// A level game left unfinished is taken up again from the pop-up at launch,
// played to its end through the runner, and the installation is launched
// once more. A level started afresh is the level select's (LevelSelectTest).
class LevelGameTest : public ::testing::Test {
 protected:
  static constexpr const char* kFlags = "--headless --date 2026-06-15T12:00:00 --pref COURSE=i:1 --pref LEVELCOURSE=i:1 "
                                        "--pref GAMEMODE=i:2 ";

  // The dumps of the game (the lines decide where), then of the next launch.
  void PlayAndRelaunch(const std::string& storedGame, const std::string& lines) {
    const auto played = runner_.Play("settle\nclick Canvas/Panels/Pop/Dialog/Continue\nsettle\n" + lines +
                                         "settle\ndump\n",
                                     std::string(kFlags) + storedGame);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    game_ = played.Dumps();
    const auto relaunched = runner_.Play("settle\ndump\n", "--headless --date 2026-06-15T12:00:00");
    ASSERT_EQ(relaunched.exitCode, 0) << relaunched.err;
    const std::vector<Json> after = relaunched.Dumps();
    ASSERT_EQ(after.size(), 1u) << relaunched.err;
    relaunch_ = after[0];
    store_ = runner_.OpenStore();
  }

  // What every ended game leaves: the game-over panel, then a launch to the
  // home screen with no unfinished board kept.
  void ExpectEndedAndCleared() {
    ASSERT_FALSE(game_.empty());
    EXPECT_EQ(game_.back()["state"], "GameOver");
    EXPECT_EQ(game_.back()["panels"], Json::parse(R"(["GameOver"])"));
    EXPECT_EQ(relaunch_["panels"], Json::parse(R"(["Home"])")) << "no unfinished-game pop-up";
    EXPECT_EQ(relaunch_["mode"], 2);
    EXPECT_EQ(store_->GetInt("BRICKCOUNT", -1), 0);
    for (const char* column : {"0", "1", "2", "3", "4"}) EXPECT_FALSE(store_->HasKey(column)) << "column " << column;
    EXPECT_EQ(store_->GetInt("BOOLCONTINUEGAME", -1), 0);
  }

  qv::test::TempFolder folder_;
  qv::test::RunnerProcess runner_{folder_.path()};
  std::vector<Json> game_;
  Json relaunch_;
  std::unique_ptr<qv::PreferenceStore> store_;
};

TEST_F(LevelGameTest, AWonLevelShowsTheBannerPaysItsRewardAndUnlocksTheNext) {
  // Level 1 asks for an 8 at the top of the middle column; a 4 shot onto
  // the 4 there makes it.
  PlayAndRelaunch("--pref GAMELEVEL=i:1 --pref GAMINGTIME=f:90 --pref MONEY=i:5 --pref BRICKCOUNT=i:1 --pref 2=s:4",
                  "next 4\nshoot 2\nframes 120\ndump\n");
  ASSERT_EQ(game_.size(), 2u);
  const Json& banner = game_[0];
  EXPECT_EQ(banner["state"], "GameOver");
  EXPECT_EQ(banner["gameWin"], true);
  EXPECT_EQ(banner["panels"], Json::parse(R"(["WinLose"])")) << "the won banner comes before the game-over panel";
  EXPECT_EQ(banner["money"], 15) << "the level's reward of 10 coins";
  EXPECT_EQ(game_.back()["gameWin"], true);
  ExpectEndedAndCleared();

  EXPECT_EQ(relaunch_["money"], 15);
  EXPECT_EQ(relaunch_["level"], 1) << "the next level is unlocked, not yet chosen";
  EXPECT_EQ(store_->GetInt("C_HARDUNLOCK"), 2);
  EXPECT_EQ(store_->GetInt("MONEY"), 15);
}

TEST_F(LevelGameTest, ALevelWhoseClockRunsOutAfterItsContinueIsLost) {
  // Level 3 with 2 s left and its continue used already: when the clock runs
  // out the game ends without an offer.
  PlayAndRelaunch("--pref GAMELEVEL=i:3 --pref GAMINGTIME=f:2 --pref BOOLCONTINUEGAME=i:1 --pref BRICKCOUNT=i:2 "
                  "--pref 2=s:8:4",
                  "dump\nshoot 0\nseconds 3\n");
  ASSERT_EQ(game_.size(), 2u);
  EXPECT_EQ(game_[0]["continueUsed"], true);
  EXPECT_FLOAT_EQ(game_[0]["clock"].get<float>(), 2) << "the clock waits for the first shot";
  EXPECT_LT(game_.back()["clock"].get<double>(), 0);
  EXPECT_EQ(game_.back()["gameWin"], false);
  ExpectEndedAndCleared();

  EXPECT_EQ(relaunch_["money"], 0);
  EXPECT_EQ(relaunch_["level"], 3);
  EXPECT_EQ(store_->GetInt("C_HARDUNLOCK", 1), 1) << "a lost level unlocks nothing";
}

}  // namespace
