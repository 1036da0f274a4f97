// The game flow's rewarded videos: what an outcome grants, the videos handed
// on behind the loading cover, and the doubled coins of a game.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/ADScript.h"
#include "ui/GameOverPanel.h"
#include "unit/flow/GameFlowFixture.h"

namespace qv::test {
namespace {

using EAdName = GAEvent::EAdName;
using State = GamePlayManager::GameState;

class VideoFlowTest : public GameFlowFixture {
 protected:
  // Reaches the game-over panel by its own type, for its counting fields. The pointer is followed
  // unchecked, so the panel must be set in the router.
  GameOverPanel& GameOver() { return *ui_->m_GameOver; }
};

// Hands the outcome straight to the flow, with no ad wrapper between. The timer must stop at once,
// while the panel gets a second to close. Continuing adds 60 to the game time, so 10 becomes 70.
TEST_F(VideoFlowTest, AContinueVideoWatchedToTheEndContinuesAndIsCounted) {
  OpenAndSettle({"m_Continue"});
  board_->m_gameTime = 10;
  flow_->RewardVideoEnd(true);
  EXPECT_FALSE(ui_->m_Continue->m_ShowTimer);
  Seconds(1);
  EXPECT_FALSE(Open("m_Continue"));
  EXPECT_EQ(board_->m_gameTime, 70) << "the continue went through";
  EXPECT_EQ(Lines("Ads_03:Continue"), 1);
  EXPECT_EQ(Lines("Button_2:Continuing_Video"), 1);
  EXPECT_EQ(Lines("Video:Day:1001:Continue:10001"), 1);
  EXPECT_EQ(data_->m_ContinueVideo, 1);
  EXPECT_EQ(Lines("Button_2:Continuing_Skip"), 0);
}

// The board is in GameOver as soon as the call returns; the panel follows within the second. The
// skip is reported in place of the continue, and the video count stays 0.
TEST_F(VideoFlowTest, AContinueVideoAbandonedEndsTheGame) {
  OpenAndSettle({"m_Continue"});
  flow_->RewardVideoEnd(false);
  EXPECT_EQ(board_->State(), State::GameOver);
  Seconds(1);
  EXPECT_TRUE(Open("m_GameOver"));
  EXPECT_EQ(Lines("Button_2:Continuing_Skip"), 1);
  EXPECT_EQ(Lines("Ads_03:Continue"), 0);
  EXPECT_EQ(data_->m_ContinueVideo, 0);
}

// Takes the whole route: WatchAD() pauses the board, then the network's report decides between
// going on and game over. ShowAd() is true only from the request until the result.
TEST_F(VideoFlowTest, TheContinuePanelsVideoRevivesOnlyWhenWatchedToTheEnd) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "abandoned");
    OpenAndSettle({"m_Continue"});
    data_->m_Money = 10;
    ADScript::Instance()->InitCallBack();
    flow_->WatchAD();
    EXPECT_EQ(board_->State(), State::Pause) << "paused while the video plays";
    EXPECT_FALSE(ui_->m_Continue->m_ShowTimer);
    EXPECT_TRUE(flow_->ShowAd());
    // The network's reports arrive at the next step.
    if (watched) {
      ADScript::Instance()->ActionForSdkRewardDidGiven();
    } else {
      ADScript::Instance()->ActionForSdkRewardDidAbandon();
    }
    EXPECT_FALSE(flow_->ShowAd());
    Seconds(1);
    EXPECT_EQ(Open("m_GameOver"), !watched);
    EXPECT_EQ(board_->State() == State::GameOver, !watched);
    // A continue paid for with a video must leave the coins alone, whichever way the video ended.
    EXPECT_EQ(data_->m_Money, 10);
    // A second report of the same video reaches nobody.
    ADScript::Instance()->ActionForSdkRewardDidGiven();
    // The repeated report is a reward even in the abandoned round. If it got through there, it
    // could undo a game that has already ended, so the game-over panel must still be open.
    Seconds(1);
    EXPECT_EQ(Open("m_GameOver"), !watched) << "one result a video";
  }
}

// A watched video pays 25 coins, 100 to 125, and starts the count on the display. An abandoned one
// leaves the balance, the report and the display as they were.
TEST_F(VideoFlowTest, AVideoForCoinsPaysOnlyWhenWatchedToTheEnd) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "abandoned");
    OpenAndSettle({"m_GameOver"});
    data_->m_Money = 100;
    engine_.log.ClearCaptured();
    flow_->RewardVideoGetMoney(watched);
    EXPECT_EQ(data_->m_Money, watched ? 125 : 100);
    EXPECT_EQ(Lines("Ads_03:Income"), watched ? 1 : 0);
    EXPECT_EQ(GameOver().m_isPlayingNumAnim, watched ? GameOverPanel::kBalance : GameOverPanel::kNoCount)
        << "the coin display counts up to the new balance";
    // Put back by hand, or the abandoned round would find kBalance left over from the watched one.
    GameOver().m_isPlayingNumAnim = GameOverPanel::kNoCount;
  }
  // Through the wrapper: paid when the network reports the reward.
  data_->m_Money = 100;
  // Asking for the video must not pay: the balance stays at 100 until the reward is reported, then
  // becomes 125.
  flow_->WatchVideoGetMoney();
  EXPECT_EQ(data_->m_Money, 100);
  ADScript::Instance()->ActionForSdkRewardDidGiven();
  EXPECT_EQ(data_->m_Money, 125);
}

// With 30 coins held and 7 earned, the 7 are paid once more: the balance becomes 37, the game's
// earnings 14, and the display is told to add 7. A negative amount changes neither number.
TEST_F(VideoFlowTest, DoubledCoinsPayTheGamesCoinsAgainAndCountThemUp) {
  OpenAndSettle({"m_GameOver"});
  data_->m_Money = 30;
  board_->GetMoney = 7;
  flow_->DoubleMoney();
  EXPECT_EQ(data_->m_Money, 37);
  EXPECT_EQ(board_->GetMoney, 14);
  EXPECT_EQ(GameOver().m_isPlayingNumAnim, GameOverPanel::kBalanceAndEarned);
  EXPECT_EQ(GameOver().m_addMoney, 7);

  board_->GetMoney = -3;  // never so, but it must not take coins away
  flow_->DoubleMoney();
  EXPECT_EQ(data_->m_Money, 37);
  EXPECT_EQ(board_->GetMoney, -3);
}

TEST_F(VideoFlowTest, AVideoHandedOnWaitsForTheLoadingCover) {
  struct Case {
    const char* name;
    std::function<void(GameManager&)> ask;
    // The video this row asks for; it also decides whether the watch panel has to close.
    EAdName type;
  };
  const Case cases[] = {
      {"double coins", [](GameManager& flow) { flow.ShowVideo(EAdName::doubleVideo); }, EAdName::doubleVideo},
      {"the watch panel", [](GameManager& flow) { flow.GameOvertoWatch(); }, EAdName::overVideo},
      {"the offer to watch", [](GameManager& flow) { EXPECT_TRUE(flow.GameOverWatch()); }, EAdName::overVideo},
      {"the watch button", [](GameManager& flow) { flow.OnClickOpenWatch(); }, EAdName::overVideo},
  };
  // Each way of asking ends in the same sequence. After 0.2 seconds the loading cover is up and
  // the network has not been called; within 2 more the cover is gone and exactly one video was
  // requested.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenAndSettle({"m_GameOver", "m_gameOverWatch"});
    engine_.log.ClearCaptured();
    c.ask(*flow_);
    Seconds(0.2);
    EXPECT_TRUE(Open("m_Loading")) << "the cover is up";
    EXPECT_EQ(Lines("AdNetwork.ShowRewardedVideo"), 0);
    Seconds(2);
    EXPECT_FALSE(Open("m_Loading"));
    EXPECT_EQ(Lines("AdNetwork.ShowRewardedVideo"), 1);
    // Both panels were open at the start. Only the doubleVideo row leaves the watch panel
    // standing; the three overVideo rows close it.
    EXPECT_EQ(Open("m_gameOverWatch"), c.type != EAdName::overVideo) << "the watch panel gives way to its video";
  }
}

// The press writes one line and nothing else: the panel stays open and its countdown keeps
// running.
TEST_F(VideoFlowTest, ThePictureOnTheContinuePanelIsOnlyReported) {
  OpenAndSettle({"m_Continue"});
  ui_->OnClickContinueHeart();
  EXPECT_EQ(Lines("Ads_03:Continue(PIC)"), 1);
  EXPECT_TRUE(Open("m_Continue"));
  EXPECT_TRUE(ui_->m_Continue->m_ShowTimer);
}

}  // namespace
}  // namespace qv::test
