// The continue offer as the game's scene lays it out: a revive for 50 coins
// or a video, over a countdown of 5 s whose last 2 s are marked.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "platform/ui/Text.h"
#include "support/GameDriver.h"
#include "ui/ContinuePanel.h"
#include "ui/GameUIManager.h"

namespace {

using State = GamePlayManager::GameState;

constexpr const char* kPanel = "Canvas/Panels/Continue";
constexpr const char* kReviveMoney = "Canvas/Panels/Continue/Dialog/ReviveMoney";
constexpr const char* kWatchAd = "Canvas/Panels/Continue/Dialog/WatchAd";
constexpr const char* kHurry = "Canvas/Panels/Continue/Dialog/Hurry";
constexpr const char* kTimerGlow = "Canvas/Panels/Continue/Dialog/Timer/Glow";

// A classic game whose first shot ends it: a stored column of seven bricks
// hangs below the game-over line, so the board offers the continue.
class ContinueOfferTest : public ::testing::Test {
 protected:
  void Start(int money, int reviveTimes = 0) {
    DriverOptions options;
    options.startMode = 0;
    options.storedData = [money](qv::PreferenceStore& prefs) {
      prefs.SetInt("COURSE", 1);
      prefs.SetInt("MONEY", money);
      prefs.SetInt("BRICKCOUNT", 7);
      prefs.SetString("0", "2:4:2:4:2:4:2");
    };
    driver_.emplace(options);
    ASSERT_TRUE(driver_->booted());
    ContinuePanel::m_ReviveTimes = reviveTimes;
    ASSERT_EQ(driver_->Play("settle\nshoot 4\nsettle"), "");
    ASSERT_TRUE(Panel().UIState) << "the game over offers the continue";
    ASSERT_EQ(GamePlayManager::Instance()->State(), State::ContinueWait);
  }

  bool Shown(const char* path) {
    qv::GameObject* object = driver_->Find(path);
    return object && object->activeInHierarchy();
  }
  ContinuePanel& Panel() { return *GameUIManager::Instance()->m_Continue; }

  std::optional<GameDriver> driver_;
};

struct CoinsCase {
  const char* name;
  int money;
  bool coinRevive;
};

const CoinsCase kCoinsCases[] = {
    {"exactly the price", 50, true},
    {"one coin short", 49, false},
    {"no coins", 0, false},
};

TEST_F(ContinueOfferTest, TheCoinReviveIsOfferedWithExactlyFiftyCoinsAndNotWithLess) {
  for (const CoinsCase& row : kCoinsCases) {
    SCOPED_TRACE(row.name);
    Start(row.money);
    EXPECT_EQ(Shown(kReviveMoney), row.coinRevive);
    EXPECT_EQ(Shown(kWatchAd), !row.coinRevive);
  }
}

// Each way out of the offer: the coin revive resumes the game without using
// up its continue; giving up, the video (not available yet) and the end of
// the countdown end the game. All but the coin revive clear the counter.
struct WayOutCase {
  const char* name;
  int money;
  int reviveTimes;     // before the offer
  const char* button;  // pressed under the dialog; none: the countdown runs out
  const char* coinsAfter;
  int reviveTimesAfter;
  bool gameOver;
  bool continueUsed;  // the video's revive uses up the game's continue
};

const WayOutCase kWayOutCases[] = {
    {"the coin revive", 80, 0, "ReviveMoney", "30", 1, false, false},
    {"giving up", 80, 1, "NoThanks", "80", 0, true, false},
    {"the video watched to the end", 80, 1, "WatchAd", "80", 0, false, true},
    {"the countdown running out", 80, 1, nullptr, "80", 0, true, false},
};

TEST_F(ContinueOfferTest, ARevivePaidOrWatchedResumesTheGameAndEveryOtherWayOutEndsIt) {
  for (const WayOutCase& row : kWayOutCases) {
    SCOPED_TRACE(row.name);
    Start(row.money, row.reviveTimes);
    if (row.button) {
      driver_->RunSeconds(0.5);
      EXPECT_EQ(driver_->Play(std::string("click ") + kPanel + "/Dialog/" + row.button), "");
    } else {
      driver_->RunSeconds(5.5);
    }
    // The revive clears the lower bricks on timers of its own before play goes on.
    EXPECT_EQ(driver_->Play("settle\nseconds 1\nsettle"), "");

    GamePlayManager& board = *GamePlayManager::Instance();
    GameUIManager& ui = *GameUIManager::Instance();
    EXPECT_FALSE(Panel().UIState);
    EXPECT_EQ(ContinuePanel::m_ReviveTimes, row.reviveTimesAfter);
    EXPECT_EQ(driver_->Get<qv::Text>("Canvas/Board/HUD/Coins/CoinsText")->text, row.coinsAfter);
    EXPECT_EQ(ui.m_GameOver->UIState, row.gameOver);
    EXPECT_EQ(board.State(), row.gameOver ? State::GameOver : State::Handle);
    EXPECT_EQ(board.m_ContinueGame, row.continueUsed);
    EXPECT_EQ(board.m_BricksDic[0].size(), row.gameOver ? 7u : 3u) << "a revive keeps the top three of a column";
  }
}

TEST_F(ContinueOfferTest, TheCountdownMarksItsLastTwoSecondsAndStandsStillWhileTheBoardSleeps) {
  Start(0);
  EXPECT_FALSE(Shown(kHurry));
  EXPECT_FALSE(Shown(kTimerGlow));
  driver_->RunSeconds(Panel().m_Timer - 2.05);
  EXPECT_FALSE(Shown(kHurry)) << "just before the last 2 s";
  EXPECT_FALSE(Shown(kTimerGlow));
  driver_->RunSeconds(0.1);
  EXPECT_TRUE(Shown(kHurry));
  EXPECT_TRUE(Shown(kTimerGlow));

  GamePlayManager::Instance()->SetEnabled(false);
  const float left = Panel().m_Timer;
  driver_->RunSeconds(10);
  EXPECT_FLOAT_EQ(Panel().m_Timer, left);
  EXPECT_TRUE(Panel().m_ShowTimer);

  GamePlayManager::Instance()->SetEnabled(true);
  driver_->RunSeconds(left - 0.1);
  EXPECT_TRUE(Panel().m_ShowTimer) << "the sleeping board's time was not counted";
  driver_->RunSeconds(0.2);
  EXPECT_FALSE(Panel().m_ShowTimer);
  EXPECT_EQ(Panel().m_Timer, 0);
}

}  // namespace
