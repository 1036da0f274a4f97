/*
 * Runs the continue offer, a panel that gives the player a few seconds to revive for coins or by
 * watching a video. The tests open it directly or through the router, advance time by steps and
 * read its public timer, fill and markers. What links one offer to the next is the static
 * m_ReviveTimes: a coin revive sets it to 1, which turns the next offer into the video, and giving
 * up, choosing the video or running out of time puts it back to 0. The countdown also depends on
 * others: it halts while the loading cover disables the board and while the game flow switches the
 * timer off.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow/FlowHooks.h"
#include "flow/GameManager.h"
#include "platform/scene/Handlers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ContinuePanel.h"
#include "ui/GameUIManager.h"
#include "ui/LoadingPanel.h"
#include "ui/PanelTypes.h"
#include "unit/ui/PanelFixture.h"

namespace {

using qv::GameObject;

// The continue offer as the scene lays it out (a revive for 50 coins, 5 s
// with the last 2 s marked), behind the router, with the game flow and the
// board's coin counter present.
class ContinuePanelTest : public qv::test::PanelFixture {
 protected:
  static constexpr int kPrice = 50;

  // Builds the game flow and the router before the hooks are installed, then wires the panel,
  // gives it its move and calls Init before the router holds it. Tests can therefore open it
  // either way.
  ContinuePanelTest() {
    scene_->CreateObject("Flow").AddComponent<GameManager>();
    ui_ = scene_->CreateObject("UI").AddComponent<GameUIManager>();
    InstallFlowHooks();
    panel_ = MakePanel<ContinuePanel>("Continue");
    GameObject& root = panel_->gameObject();
    duckEyes_ = &MakeChild(root, "DuckEyes");
    returnTime_ = &MakeChild(root, "ReturnTime");
    revive_ = MakeChild(root, "ReviveMoney").AddComponent<qv::Button>();
    video_ = MakeChild(root, "WatchAd").AddComponent<qv::Button>();
    // Placed away from the origin on purpose, so that a test can see an opening move it there.
    timer_ = MakeChild(root, "Timer", {30, -20}).AddComponent<qv::Image>();
    timer_->fill = qv::Image::Fill::Radial360;
    panel_->m_DuckEyes = duckEyes_;
    panel_->m_ReturnTimeImage = returnTime_;
    panel_->m_ReviveMoney = revive_;
    panel_->m_WatchAd = video_;
    panel_->m_TimerImage = timer_;
    panel_->m_MoneyNeed = kPrice;
    // Tests wait 0.5 s after a close, longer than this 0.3 s move, before they open the panel
    // again.
    AddMove(*panel_, 0.3f);
    panel_->Init();
    ui_->m_Continue = panel_;
    coins_ = MakeChild(*canvas_, "Coins").AddComponent<qv::Text>();
    board_->CoinsText = coins_;
    // Drops what the setup logged, so that later log checks see the test's own messages.
    engine_.log.ClearCaptured();
  }

  bool CoinReviveOffered() const { return revive_->gameObject().activeSelf(); }
  bool VideoOffered() const { return video_->gameObject().activeSelf(); }
  bool LastSecondsMarked() const { return duckEyes_->activeSelf() && returnTime_->activeSelf(); }
  // Not the opposite of LastSecondsMarked: with just one of the two markers shown, both helpers
  // return false.
  bool LastSecondsUnmarked() const { return !duckEyes_->activeSelf() && !returnTime_->activeSelf(); }
  // A stopped timer is not enough. A panel closed with 3 s left has m_ShowTimer false too, but its
  // m_Timer is still 3.
  bool Ended() const { return !panel_->m_ShowTimer && panel_->m_Timer == 0 && timer_->fillAmount == 0; }

  GameUIManager* ui_ = nullptr;
  ContinuePanel* panel_ = nullptr;
  GameObject* duckEyes_ = nullptr;
  GameObject* returnTime_ = nullptr;
  qv::Button* revive_ = nullptr;
  qv::Button* video_ = nullptr;
  qv::Image* timer_ = nullptr;
  qv::Text* coins_ = nullptr;
};

// Each opening offers the coin revive only with coins, at least the price,
// and no coin revive since the last video, give-up or timeout; otherwise
// the video.
struct OfferCase {
  const char* name;
  int money;
  int price;
  int reviveTimes;
  bool coinRevive;
};

// Coins at or above the price are needed, and more than none: 0 coins would cover a price of 0 or
// -10, yet the video is offered. With 900 coins and one coin revive already used it is the video
// as well.
const OfferCase kOfferCases[] = {
    {"exactly the price", 50, 50, 0, true},
    {"one coin short", 49, 50, 0, false},
    {"well above the price", 900, 50, 0, true},
    {"no coins, a revive priced 0", 0, 0, 0, false},
    {"no coins, a revive priced below 0", 0, -10, 0, false},
    {"enough coins, after a coin revive", 900, 50, 1, false},
};

TEST_F(ContinuePanelTest, EachOpeningOffersTheCoinReviveOrTheVideoAndUnmarksTheLastSeconds) {
  for (const OfferCase& row : kOfferCases) {
    SCOPED_TRACE(row.name);
    data_->m_Money = row.money;
    panel_->m_MoneyNeed = row.price;
    ContinuePanel::m_ReviveTimes = row.reviveTimes;
    // As the last offer left them.
    duckEyes_->SetActive(true);
    returnTime_->SetActive(true);
    // Both buttons start in the opposite of the expected state, so an opening that changed nothing
    // would fail.
    revive_->gameObject().SetActive(!row.coinRevive);
    video_->gameObject().SetActive(row.coinRevive);

    ui_->OpenContinuePanel(nullptr, 0);
    EXPECT_EQ(CoinReviveOffered(), row.coinRevive);
    EXPECT_EQ(VideoOffered(), !row.coinRevive);
    EXPECT_TRUE(LastSecondsUnmarked());
    ui_->CloseCurrentPanel(nullptr, 0);
    Seconds(0.5);
  }
}

TEST_F(ContinuePanelTest, OpeningStartsAFreshCountdownWithItsTimerAtTheOrigin) {
  timer_->gameObject().SetLocalPosition({30, -20});
  // A leftover of an earlier countdown; the opening must replace it with the full 5 s.
  panel_->m_Timer = 1.5f;
  panel_->Open(nullptr, 0);
  EXPECT_EQ(timer_->gameObject().localPosition(), (qv::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(panel_->m_Timer, 5);
  EXPECT_TRUE(panel_->m_ShowTimer);
}

// The countdown takes a step's time a frame; the fill shows the share left
// and the last m_ReturnTime seconds are marked.
struct CountdownCase {
  const char* name;
  float waitTime;
  float returnTime;
};

const CountdownCase kCountdownCases[] = {
    {"the scene's 5 s with 2 s marked", 5, 2},
    {"8 s with the last 3 s marked", 8, 3},
};

TEST_F(ContinuePanelTest, TheCountdownRunsDownTheFillAndMarksOnlyTheLastSeconds) {
  for (const CountdownCase& row : kCountdownCases) {
    SCOPED_TRACE(row.name);
    panel_->m_WaitTime = row.waitTime;
    panel_->m_ReturnTime = row.returnTime;
    panel_->Open(nullptr, 0);

    Seconds(1);
    EXPECT_NEAR(panel_->m_Timer, row.waitTime - 1, 1e-3);
    // After one second the fill is 4/5 = 0.8 for the 5 s row and 7/8 = 0.875 for the 8 s row.
    EXPECT_NEAR(timer_->fillAmount, (row.waitTime - 1) / row.waitTime, 1e-3);

    // The marks are due after 5 - 2 = 3 s in the first row and 8 - 3 = 5 s in the second. This is
    // one frame less, counted from the opening, so the second already run is taken off below. The
    // two steps that follow pass the threshold, and the frame right on it, where float rounding
    // decides, is not checked.
    const int unmarkedUntil = StepsOf(row.waitTime - row.returnTime) - 1;
    Steps(unmarkedUntil - StepsOf(1));
    EXPECT_TRUE(LastSecondsUnmarked()) << "a frame before the last seconds";
    Steps(2);
    EXPECT_TRUE(LastSecondsMarked()) << "a frame into the last seconds";
    EXPECT_NEAR(timer_->fillAmount, panel_->m_Timer / row.waitTime, 1e-3);
    EXPECT_TRUE(panel_->m_ShowTimer);

    panel_->Close(nullptr, 0);
    Seconds(0.5);
  }
}

TEST_F(ContinuePanelTest, TheCountdownRunningOutClearsTheCoinReviveAndEndsOnce) {
  data_->m_Money = 0;
  // A coin revive was used, so the video is offered and there is a counter for the timeout to
  // clear.
  ContinuePanel::m_ReviveTimes = 1;
  ui_->OpenContinuePanel(nullptr, 0);
  // One frame short of the 5 s, where nothing may have ended yet.
  Steps(StepsOf(5) - 1);
  EXPECT_GT(panel_->m_Timer, 0);
  EXPECT_TRUE(panel_->m_ShowTimer);
  EXPECT_EQ(ContinuePanel::m_ReviveTimes, 1);

  Steps(3);
  EXPECT_TRUE(Ended());
  EXPECT_EQ(ContinuePanel::m_ReviveTimes, 0) << "the next offer may take coins again";
  EXPECT_TRUE(LastSecondsMarked());
  EXPECT_EQ(board_->State(), GamePlayManager::GameState::GameOver) << "the game flow ends the game";
  EXPECT_FALSE(panel_->UIState) << "and closes the offer";

  // Ended, it stays ended: nothing counts on while the panel leaves.
  ContinuePanel::m_ReviveTimes = 1;
  Seconds(2);
  EXPECT_TRUE(Ended());
  EXPECT_EQ(ContinuePanel::m_ReviveTimes, 1);
}

// A length the scene sets that cannot run (0 or less) would end the offer
// at its first frame: it means the default 5 s.
struct LengthCase {
  const char* name;
  float waitTime;
  float runs;  // seconds
};

const LengthCase kLengthCases[] = {
    {"5 s", 5, 5},
    {"3 s", 3, 3},
    {"0 s", 0, 5},
    {"below 0", -2, 5},
};

TEST_F(ContinuePanelTest, ACountdownLengthOfZeroOrLessRunsFiveSeconds) {
  for (const LengthCase& row : kLengthCases) {
    SCOPED_TRACE(row.name);
    panel_->m_WaitTime = row.waitTime;
    panel_->Open(nullptr, 0);
    EXPECT_FLOAT_EQ(panel_->m_Timer, row.runs);
    Seconds(row.runs - 0.5);
    EXPECT_TRUE(panel_->m_ShowTimer) << "still running half a second before its end";
    // Half a second is left, so the fill is 0.5/5 = 0.1 for the rows that run 5 s and 0.5/3, about
    // 0.167, for the 3 s row.
    EXPECT_NEAR(timer_->fillAmount, 0.5 / row.runs, 1e-3);
    Seconds(0.5);
    Steps(2);
    EXPECT_TRUE(Ended());
    panel_->Close(nullptr, 0);
    Seconds(0.5);
  }
}

TEST_F(ContinuePanelTest, TheCountdownStandsStillUnderTheLoadingCoverAndGoesOnWhereItWas) {
  auto* cover = MakePanel<LoadingPanel>("Cover");
  cover->m_ShowTime = 3;
  cover->Init();
  panel_->Open(nullptr, 0);
  Seconds(1);
  const float left = panel_->m_Timer;
  EXPECT_NEAR(left, 4, 1e-3);

  cover->Show(nullptr, 0);
  // Just short of the cover's 3 s, so the board is still disabled.
  Seconds(2.9);
  EXPECT_FLOAT_EQ(panel_->m_Timer, left) << "frozen while the board is disabled";
  EXPECT_TRUE(panel_->m_ShowTimer);
  EXPECT_TRUE(LastSecondsUnmarked());
  // Now 3.1 s after the cover was shown. The countdown may already have run for a few frames,
  // which is why the checks below give a range and go on from the resumed value.
  Seconds(0.2);
  ASSERT_TRUE(board_->enabled()) << "the cover has gone";
  const float resumed = panel_->m_Timer;
  EXPECT_LE(resumed, left);
  EXPECT_GT(resumed, left - 0.2f) << "at most the frames since the cover went were counted";
  Seconds(1);
  EXPECT_NEAR(panel_->m_Timer, resumed - 1, 1e-3);
  // Leaves about 0.2 s: with 3.9 s at the resumption, 1 s and then 2.7 s have run. The last 0.3 s
  // carries it past zero.
  Seconds(resumed - 1.2);
  EXPECT_TRUE(panel_->m_ShowTimer) << "the cover's 3 s were not counted";
  Seconds(0.3);
  EXPECT_TRUE(Ended());
}

TEST_F(ContinuePanelTest, TheGameFlowPausesTheCountdownAndClosingStopsIt) {
  panel_->Open(nullptr, 0);
  Seconds(1);
  // Ten seconds pass with the timer off and 4 s stay on it; one second after it is switched on
  // again, 3 s are left.
  ui_->TimerState(false);
  Seconds(10);
  EXPECT_NEAR(panel_->m_Timer, 4, 1e-3) << "paused while a revive video plays";
  ui_->TimerState(true);
  Seconds(1);
  EXPECT_NEAR(panel_->m_Timer, 3, 1e-3);

  panel_->Close(nullptr, 0);
  EXPECT_FALSE(panel_->m_ShowTimer);
  Seconds(0.5);
  // Even with the timer switched on from outside, the closed panel must not count, or 10 s would
  // run the remaining 3 s out and end the game.
  ui_->TimerState(true);
  Seconds(10);
  EXPECT_NEAR(panel_->m_Timer, 3, 1e-3) << "a hidden panel counts nothing";
  EXPECT_FALSE(Ended());
}

// The buttons by the names the scene binds; each reaches the panel through
// the router.
struct ButtonCase {
  const char* name;
  const char* call;
  int money;
  int reviveTimes;
  int reviveTimesAfter;
  int moneyAfter;
  const char* coinsAfter;  // the board's coin counter
  const char* error;       // empty: none
};

// A paid revive takes the price and refreshes the board's counter: 1234 - 50 = 1184, shown as
// "1,184". With 30 coins nothing is taken and the revive counter stays 0. Where "before" is
// expected, the board's coin text must not have been written at all.
const ButtonCase kButtonCases[] = {
    {"the coin revive with enough coins", "ContinuePanel.ReviveByMoney()", 1234, 0, 1, 1184, "1,184", ""},
    {"the coin revive with exactly the price", "ContinuePanel.ReviveByMoney()", 50, 0, 1, 0, "0", ""},
    {"the coin revive without enough coins", "ContinuePanel.ReviveByMoney()", 30, 0, 0, 30, "before",
     "ContinuePanel.ReviveByMoney the revive is not paid"},
    {"giving up after a coin revive", "ContinuePanel.NoThanks()", 900, 1, 0, 900, "before", ""},
    {"the video after a coin revive", "ContinuePanel.WatchAd()", 900, 1, 0, 900, "before", ""},
};

TEST_F(ContinuePanelTest, TheButtonsSetTheReviveCounterAndTheCoinRevivePaysThePrice) {
  qv::Handlers handlers(engine_.log);
  RegisterPanelHandlers(handlers);
  for (const ButtonCase& row : kButtonCases) {
    SCOPED_TRACE(row.name);
    data_->m_Money = row.money;
    ContinuePanel::m_ReviveTimes = row.reviveTimes;
    coins_->text = "before";
    // Clears the messages of earlier rows, so an error found below was logged by this row's call.
    engine_.log.ClearCaptured();

    ASSERT_TRUE(handlers.Call(row.call));
    EXPECT_EQ(ContinuePanel::m_ReviveTimes, row.reviveTimesAfter);
    EXPECT_EQ(data_->m_Money, row.moneyAfter);
    EXPECT_EQ(coins_->text, row.coinsAfter);
    EXPECT_EQ(engine_.log.Contains(row.error), *row.error != '\0');
  }
}

// Follows the counter over three offers. The first takes 50 of the 200 coins and sets it to 1, so
// the second is the video although 150 coins would pay. Its timeout clears the counter, and the
// third offers coins again.
TEST_F(ContinuePanelTest, AfterACoinReviveTheNextOfferIsTheVideoAndTheOneAfterMayTakeCoinsAgain) {
  data_->m_Money = 200;
  ui_->OpenContinuePanel(nullptr, 0);
  ASSERT_TRUE(CoinReviveOffered());
  panel_->ReviveByMoney();
  ui_->CloseCurrentPanel(nullptr, 0);
  Seconds(0.5);

  ui_->OpenContinuePanel(nullptr, 0);
  EXPECT_FALSE(CoinReviveOffered()) << "150 coins left, but a coin revive was just used";
  EXPECT_TRUE(VideoOffered());
  // Slightly more than the 5 s countdown, so this offer ends by timeout and not by a button.
  Seconds(5.1);
  ASSERT_TRUE(Ended());
  ui_->CloseCurrentPanel(nullptr, 0);
  Seconds(0.5);

  ui_->OpenContinuePanel(nullptr, 0);
  EXPECT_TRUE(CoinReviveOffered());
}

}  // namespace
