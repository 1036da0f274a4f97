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

constexpr const char* kPanel = "Canvas/Panels/Continue";
constexpr const char* kReviveMoney = "Canvas/Panels/Continue/Dialog/ReviveMoney";
constexpr const char* kWatchAd = "Canvas/Panels/Continue/Dialog/WatchAd";
constexpr const char* kHurry = "Canvas/Panels/Continue/Dialog/Hurry";
constexpr const char* kTimerGlow = "Canvas/Panels/Continue/Dialog/Timer/Glow";

// A classic game in play with this many coins, the continue offer just put
// up over it as the board puts it up.
class ContinueOfferTest : public ::testing::Test {
 protected:
  void Start(int money) {
    ContinuePanel::m_ReviveTimes = 0;
    DriverOptions options;
    options.startMode = 0;
    options.storedData = [money](qv::PreferenceStore& prefs) {
      prefs.SetInt("COURSE", 1);
      prefs.SetInt("MONEY", money);
    };
    driver_.emplace(options);
    ASSERT_TRUE(driver_->booted());
    driver_->Settle();
    GamePlayManager::Instance()->WaitGameContinue();
    GameUIManager::Instance()->OpenContinuePanel(nullptr, 0);
  }
  ~ContinueOfferTest() override { ContinuePanel::m_ReviveTimes = 0; }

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
    ASSERT_TRUE(Panel().UIState);
    EXPECT_EQ(Shown(kReviveMoney), row.coinRevive);
    EXPECT_EQ(Shown(kWatchAd), !row.coinRevive);
  }
}

TEST_F(ContinueOfferTest, PressingTheCoinRevivePaysFiftyCoinsAndUsesTheCoinRevive) {
  Start(80);
  driver_->RunSeconds(0.5);
  EXPECT_EQ(driver_->Play("click " + std::string(kReviveMoney)), "");
  EXPECT_EQ(GameDataManager::Instance()->m_Money, 30);
  EXPECT_EQ(ContinuePanel::m_ReviveTimes, 1);
  qv::GameObject* coins = driver_->Find("Canvas/Board/HUD/Coins/CoinsText");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->GetComponent<qv::Text>()->text, "30") << "the board's counter shows what is left";
}

TEST_F(ContinueOfferTest, TheCountdownMarksItsLastTwoSecondsAndStandsStillWhileTheBoardSleeps) {
  Start(0);
  driver_->RunSeconds(2.9);
  EXPECT_FALSE(Shown(kHurry));
  EXPECT_FALSE(Shown(kTimerGlow));
  driver_->RunSeconds(0.2);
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
