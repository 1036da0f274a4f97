#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameScripts.h"
#include "support/RunnerProcess.h"
#include "support/TestFiles.h"

namespace {

using Json = nlohmann::json;

// The HUD's pause button is pressed through the pointer while the board
// runs one of its own end-of-game steps. The step runs to its end behind the
// pause panel, the board stays paused there, and once the panel's continue
// button is pressed the game goes on, taking the next shot.
constexpr const char* kPause = "click Canvas/Board/HUD/PauseButton\n";
constexpr const char* kResume = "click Canvas/Panels/Pause/Dialog/Continue\nsettle\ndump\n";
// The same spot as a bare tap, for when a panel covers the button.
constexpr const char* kPauseUnderAPanel = "tap 0.0917 0.9484\n";

// A shot into the empty column 0 after the step: it lands and stays.
constexpr const char* kShotAfterwards = "next 2\nshoot 0\nsettle\ndump\n";

class PausePressedAtTheEndTest : public ::testing::Test {
 protected:
  std::vector<Json> Play(const std::string& script, const std::string& flags) {
    const auto run = runner_.Play(script, "--headless --date 2026-06-15T12:00:00 " + flags);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
    return run.Dumps();
  }

  qv::test::TempFolder folder_;
  qv::test::RunnerProcess runner_{folder_.path()};
};

TEST_F(PausePressedAtTheEndTest, DuringTheBonusClear) {
  // Two 8192s in column 2 make more than the top value: the bonus clear
  // sinks the numbered bricks, lower rows later, and the bonus brick slides
  // to the top. The milestones are shown already, so no panel opens.
  const std::vector<Json> dumps =
      Play("settle\nnext 8192\nshoot 2\nframes 95\ndump\n" + std::string(kPause) + "dump\nsettle\ndump\n" + kResume +
               kShotAfterwards,
           "--start 0 --pref COURSE=i:1 --pref C_ISOPENACHIEVE=i:3 --pref BRICKCOUNT=i:5 --pref 1=s:4:2:8 "
           "--pref 2=s:8192 --pref 3=s:16");
  ASSERT_EQ(dumps.size(), 5u);
  const Json& during = dumps[0];
  EXPECT_EQ(during["state"], "Pause") << "the press comes while the clear runs";
  EXPECT_EQ(during["columns"][2][0], -1);
  EXPECT_EQ(during["panels"], Json::array());
  EXPECT_EQ(dumps[1]["panels"], Json::parse(R"(["Pause"])")) << "the press opens the pause panel";

  const Json& cleared = dumps[2];
  EXPECT_EQ(cleared["columns"], Json::parse("[[],[],[-1],[],[]]")) << "the clear ran to its end";
  EXPECT_EQ(cleared["state"], "Pause") << "behind the pause panel the board waits";
  EXPECT_EQ(cleared["panels"], Json::parse(R"(["Pause"])"));

  const Json& resumed = dumps[3];
  EXPECT_EQ(resumed["state"], "Handle");
  EXPECT_EQ(resumed["panels"], Json::array());

  const Json& shot = dumps[4];
  EXPECT_EQ(shot["columns"], Json::parse("[[2],[],[-1],[],[]]")) << "the game goes on";
}

TEST_F(PausePressedAtTheEndTest, DuringTheContinue) {
  // Pressed twice: while the offer covers the board, and after the coin
  // revive, while the lower bricks sink and the stack returns to the top.
  const std::vector<Json> dumps = Play(qv::test::PlayUntilTheStackCrossesTheLine() + kPauseUnderAPanel +
                                           "dump\n"
                                           "click Canvas/Panels/Continue/Dialog/ReviveMoney\n"
                                           "frames 24\n"
                                           "dump\n" +
                                           kPause + "settle\ndump\n" + kResume + kShotAfterwards,
                                       "--pref MONEY=i:50");
  ASSERT_EQ(dumps.size(), 7u);
  const Json& offered = dumps[2];
  EXPECT_EQ(offered["state"], "ContinueWait") << "a pause under the continue offer does nothing";
  EXPECT_EQ(offered["panels"], Json::parse(R"(["Continue"])"));

  const Json& returning = dumps[3];
  EXPECT_EQ(returning["panels"], Json::array()) << "the offer has gone";
  EXPECT_EQ(returning["columns"][4].size(), 7u) << "the press comes before the lower bricks sink";
  EXPECT_EQ(returning["money"], 0) << "the revive cost the 50 coins";

  const Json& paused = dumps[4];
  EXPECT_EQ(paused["columns"][4], Json::parse("[8,16,8]")) << "each column keeps its top three";
  EXPECT_EQ(paused["state"], "Pause") << "the stack returned behind the pause panel";
  EXPECT_EQ(paused["panels"], Json::parse(R"(["Pause"])"));
  EXPECT_EQ(paused["continueUsed"], false) << "a coin revive does not use up the continue";

  const Json& resumed = dumps[5];
  EXPECT_EQ(resumed["state"], "Handle");
  EXPECT_EQ(resumed["panels"], Json::array());

  const Json& shot = dumps[6];
  EXPECT_EQ(shot["columns"][0], Json::parse("[2]")) << "the game goes on";
}

}  // namespace
