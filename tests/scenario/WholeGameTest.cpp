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

// How the player lets the continue offer go.
struct Decline {
  const char* name;
  const char* lines;  // played on the continue offer
  const char* flags = "";  // beside the usual ones
  const char* error = "";   // the one error line the row deserves, if any
};

// Plays a fresh install's classic game to its end, declining the continue
// as the row says, then launches the same installation again.
void PlayToTheEndAndRelaunch(const Decline& row) {
  qv::test::TempFolder install;
  const qv::test::RunnerProcess runner(install.path());
  const auto played =
      runner.Play(qv::test::PlayUntilTheStackCrossesTheLine() + row.lines + "settle\ndump\n", std::string(kFlags) + row.flags);
  ASSERT_EQ(played.exitCode, 0) << played.err;
  const std::vector<Json> dumps = played.Dumps();
  ASSERT_EQ(dumps.size(), 3u) << played.err;

  const Json& sixRows = dumps[0];
  EXPECT_EQ(sixRows["columns"][4].size(), 6u);
  EXPECT_EQ(sixRows["state"], "Handle") << "six rows hang above the line: play goes on";
  EXPECT_EQ(sixRows["panels"], Json::array());

  const Json& offer = dumps[1];
  EXPECT_EQ(offer["columns"][4].size(), 7u);
  EXPECT_EQ(offer["state"], "ContinueWait");
  EXPECT_EQ(offer["panels"], Json::parse(R"(["Continue"])")) << "the continue is offered once the stack crosses the line";
  EXPECT_EQ(offer["score"], 4);
  EXPECT_EQ(offer["continueUsed"], false);

  const Json& over = dumps[2];
  EXPECT_EQ(over["state"], "GameOver");
  EXPECT_EQ(over["panels"], Json::parse(R"(["GameOver"])"));
  EXPECT_EQ(over["maxScore"], 4) << "the game's score is the new best";
  EXPECT_EQ(over["money"], 0);
  EXPECT_EQ(over["continueUsed"], false);
  const std::string deserved = std::string("[error] ") + row.error + "\n";
  const size_t error = played.err.find("[error]");
  if (*row.error) {
    EXPECT_EQ(played.err.substr(error, deserved.size()), deserved) << played.err;
    EXPECT_EQ(played.err.find("[error]", error + 1), std::string::npos) << played.err;
  } else {
    EXPECT_EQ(error, std::string::npos) << played.err;
  }

  // The next launch is the same installation: no unfinished board to
  // offer, so the home screen; the result is kept.
  const auto relaunched = runner.Play("settle\ndump\n", kFlags);
  ASSERT_EQ(relaunched.exitCode, 0) << relaunched.err;
  const std::vector<Json> after = relaunched.Dumps();
  ASSERT_EQ(after.size(), 1u) << relaunched.err;
  EXPECT_EQ(after[0]["panels"], Json::parse(R"(["Home"])")) << "no unfinished-game pop-up";
  EXPECT_EQ(after[0]["maxScore"], 4);
  EXPECT_EQ(after[0]["money"], 0);
  EXPECT_EQ(after[0]["getMoney"], 0);
  EXPECT_EQ(after[0]["columns"], Json::parse("[[],[],[],[],[]]"));

  const auto store = runner.OpenStore();
  EXPECT_EQ(store->GetInt("MAXSCORE"), 4);
  EXPECT_EQ(store->GetInt("SCORE", -1), 0) << "the ended game's score is not kept as unfinished";
  EXPECT_EQ(store->GetInt("MONEY", -1), 0);
  EXPECT_EQ(store->GetInt("GETMONEY", -1), 0);
  EXPECT_EQ(store->GetInt("BRICKCOUNT", -1), 0);
  for (const char* column : {"0", "1", "2", "3", "4"}) EXPECT_FALSE(store->HasKey(column)) << "column " << column;
  EXPECT_EQ(store->GetInt("BOOLCONTINUEGAME", -1), 0);
  EXPECT_EQ(store->GetInt("NORMALMAXGAMETIMES"), 1) << "one classic game finished, counted once";
  EXPECT_EQ(store->GetInt("GRADETIMERNEW"), 1);
}

TEST(WholeGameTest, AClassicGameEndsOnTheGameOverPanelAndTheNextLaunchKeepsItsResult) {
  const Decline table[] = {
      {"the countdown runs out", "seconds 6\n"},
      {"give up", "click Canvas/Panels/Continue/Dialog/NoThanks\n"},
      // With no coins the video is offered; the network fails to play it.
      {"the video fails", "click Canvas/Panels/Continue/Dialog/WatchAd\n", " --ads fail"},
      // No video comes: the overlay gives up after 21 s, and the countdown
      // it stopped runs out.
      {"no video comes", "click Canvas/Panels/Continue/Dialog/WatchAd\nseconds 28\n", " --ads nofill", "连接超时"},
  };
  for (const Decline& row : table) {
    SCOPED_TRACE(row.name);
    PlayToTheEndAndRelaunch(row);
  }
}

TEST(WholeGameTest, TheGameOverPanelLeadsToANewGameOrHome) {
  struct Way {
    const char* button;
    const char* state;  // the board's, once the game-over panel has gone
    Json panels;
    bool boardCleared;  // a new game clears the board; the way home leaves it as it was, hidden
  };
  const Way table[] = {
      // The tutorial was done with the first game's first shot: the new game waits for its first touch.
      {"Canvas/Panels/GameOver/Actions/Restart", "StartWait", Json::array(), true},
      {"Canvas/Panels/GameOver/Home", "None", Json::parse(R"(["Home"])"), false},
  };
  for (const Way& row : table) {
    SCOPED_TRACE(row.button);
    qv::test::TempFolder install;
    const qv::test::RunnerProcess runner(install.path());
    // The home panel opens a moment after the game-over panel has gone.
    const auto played = runner.Play(
        qv::test::PlayUntilTheStackCrossesTheLine() + "seconds 6\nsettle\nclick " + row.button + "\nseconds 1\nsettle\ndump\n",
        kFlags);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const std::vector<Json> dumps = played.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << played.err;
    const Json& after = dumps[2];
    EXPECT_EQ(after["state"], row.state);
    EXPECT_EQ(after["panels"], row.panels);
    EXPECT_EQ(after["maxScore"], 4);
    EXPECT_EQ(after["continueUsed"], false);
    if (row.boardCleared) {
      EXPECT_EQ(after["score"], 0);
      EXPECT_EQ(after["columns"], Json::parse("[[],[],[],[],[]]"));
    }
  }
}

TEST(WholeGameTest, ACoinReviveKeepsTheContinueAndTheNextOfferIsTheVideo) {
  qv::test::TempFolder install;
  const qv::test::RunnerProcess runner(install.path());
  // The revive leaves the top three of column 4, [8, 16, 8]; four more rows
  // that never merge bring the stack across the line again.
  std::string script = qv::test::PlayUntilTheStackCrossesTheLine() +
                       "click Canvas/Panels/Continue/Dialog/ReviveMoney\nsettle\ndump\n";
  for (const char* value : {"16", "8", "16", "8"}) script += "next " + std::string(value) + "\nshoot 4\nsettle\n";
  script += "dump\nclick Canvas/Panels/Continue/Dialog/WatchAd\nsettle\ndump\nquit\n";
  // Coins enough for two revives.
  const auto played = runner.Play(script, std::string(kFlags) + " --pref MONEY=i:100");
  ASSERT_EQ(played.exitCode, 0) << played.err;
  const std::vector<Json> dumps = played.Dumps();
  ASSERT_EQ(dumps.size(), 5u) << played.err;

  const Json& revived = dumps[2];
  EXPECT_EQ(revived["state"], "Handle");
  EXPECT_EQ(revived["columns"][4], Json::parse("[8,16,8]"));
  EXPECT_EQ(revived["money"], 50) << "the revive cost its 50 coins";
  EXPECT_EQ(revived["continueUsed"], false);

  const Json& again = dumps[3];
  EXPECT_EQ(again["state"], "ContinueWait") << "the continue is offered again";
  EXPECT_EQ(again["panels"], Json::parse(R"(["Continue"])"));

  // The video button was there to click: it shows exactly when the coins
  // button does not, and the coins are not offered twice running, however
  // many the player has. The video, watched to the end, revives the game
  // and uses up its continue.
  const Json& byVideo = dumps[4];
  EXPECT_EQ(byVideo["state"], "Handle");
  EXPECT_EQ(byVideo["panels"], Json::array());
  EXPECT_EQ(byVideo["continueUsed"], true);
  EXPECT_EQ(byVideo["money"], 50) << "the video costs nothing";

  // Quitting keeps the revived game for the next launch.
  const auto store = runner.OpenStore();
  EXPECT_EQ(store->GetInt("MONEY", -1), 50);
  EXPECT_GT(store->GetInt("BRICKCOUNT", -1), 0);
  EXPECT_EQ(store->GetInt("BOOLCONTINUEGAME", -1), 1);
}

}  // namespace
