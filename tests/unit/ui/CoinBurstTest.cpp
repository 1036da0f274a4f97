// The coin burst after a video paid coins: the coins fly one after another to
// the game-over panel's coin icon while the coin display counts up.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "ui/GameOverPanel.h"
#include "ui/HomePanel.h"
#include "unit/ui/RouterFixture.h"

namespace qv::test {
namespace {

constexpr Vec2 kStart{100, 31.8f};
constexpr Vec2 kIcon{-250, 500};

class CoinBurstTest : public RouterFixture {
 protected:
  // The burst moves the children of this object, so the three coins hang under it and start
  // hidden. The game-over panel opens last, once its coin icon is set, so each test begins with
  // that panel settled.
  CoinBurstTest() : coins_(MakeChild(*canvas_, "Coins")) {
    for (int i = 0; i < 3; ++i) {
      GameObject& coin = MakeChild(coins_, "Coin" + std::to_string(i), {7, 7});
      coin.SetActive(false);
    }
    ui_->m_CoinImage = &coins_;
    GameOverPanel& panel = *ui_->m_GameOver;
    panel.starMoneyIcon = &MakeChild(*canvas_, "CoinIcon", kIcon);
    OpenAndSettle({"m_GameOver"});
  }

  GameObject& Coin(size_t i) { return *coins_.Child(i); }
  // Compares each axis within 0.01, since positions that were animated or computed as floats need
  // not match the constants bit for bit.
  static bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }

  GameObject& coins_;
};

TEST_F(CoinBurstTest, EachCoinFliesFromTheStartToTheIconAfterTheOneBeforeIt) {
  data_->m_Money = 25;
  ui_->ShowGameOverMoneyAnim(false, 25);
  // The count mode is set by the call itself, before a coin has moved. False counts the balance
  // alone; true counts the game's earned coins too.
  EXPECT_EQ(ui_->m_GameOver->m_isPlayingNumAnim, GameOverPanel::kBalance);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Coin(i).activeSelf());
    EXPECT_TRUE(Near(Coin(i).localPosition(), kStart));
    EXPECT_EQ(Coin(i).localScale(), (Vec2{1, 1}));
  }
  // Measured from the call, the checks fall at 0.5, 1.05 and 1.25 s. The first coin must land
  // before the second check, and the third between the last two.
  Seconds(0.5);
  EXPECT_LT(Coin(0).localScale().x, 1) << "shrinking on its way";
  EXPECT_GT(Coin(0).localScale().x, 0.5f);
  EXPECT_GT(Coin(0).localPosition().y, kStart.y) << "on its way up to the icon";
  EXPECT_LT(Coin(2).localPosition().y, Coin(0).localPosition().y) << "the later coins leave later";

  Seconds(0.55);  // the first coin has landed, the third not yet
  EXPECT_FALSE(Coin(0).activeSelf());
  EXPECT_TRUE(Near(Coin(0).localPosition(), kStart)) << "a landed coin waits at the start again";
  EXPECT_TRUE(Coin(2).activeSelf());
  Seconds(0.2);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Coin(i).activeSelf());
  }
}

TEST_F(CoinBurstTest, ASecondBurstTakesTheCoinsOverFromTheFirst) {
  ui_->ShowGameOverMoneyAnim(false, 25);
  Seconds(0.5);
  // The second burst starts at 0.5 s. At 1.1 s the first flight would be over, but the second is
  // only 0.6 s old, so a landing left over from the first would hide the coin too early.
  ui_->ShowGameOverMoneyAnim(true, 7);
  EXPECT_TRUE(Near(Coin(0).localPosition(), kStart));
  Seconds(0.6);  // the first burst's landing time has passed
  EXPECT_TRUE(Coin(0).activeSelf()) << "the first burst does not land the second's coin";
  EXPECT_LT(Coin(0).localScale().x, 1);
  Seconds(0.5);
  EXPECT_FALSE(Coin(0).activeSelf());
}

TEST_F(CoinBurstTest, WithoutCoinsOnlyTheDisplayCounts) {
  // A missing coin parent skips the flight only; the count mode must still be set.
  ui_->m_CoinImage = nullptr;
  ui_->ShowGameOverMoneyAnim(true, 7);
  EXPECT_EQ(ui_->m_GameOver->m_isPlayingNumAnim, GameOverPanel::kBalanceAndEarned);
}

TEST_F(CoinBurstTest, WithTheHomePanelOpenTheCoinsFlyToItsCoinIconAndItCounts) {
  constexpr Vec2 kHomeStart{100, 56.9f};
  constexpr Vec2 kHomeIcon{226, 574};
  HomePanel& home = *ui_->m_Home;
  // The game-over panel stays open from the constructor, so both panels could take the coins here
  // and the home panel has to win.
  home.m_coin = &MakeChild(*canvas_, "HomeCoin", kHomeIcon);
  OpenAndSettle({"m_Home"});
  data_->m_Money = 25;
  ui_->ShowGameOverMoneyAnim(false, 25);
  EXPECT_TRUE(home.m_isNumAnim);
  EXPECT_EQ(ui_->m_GameOver->m_isPlayingNumAnim, GameOverPanel::kNoCount) << "the game-over panel is left alone";
  EXPECT_TRUE(Near(Coin(0).localPosition(), kHomeStart));
  Seconds(0.9);
  EXPECT_LT(Coin(0).localScale().x, 1);
  Seconds(0.15);
  EXPECT_FALSE(Coin(0).activeSelf()) << "landed on the home panel's icon";
  EXPECT_TRUE(Near(Coin(0).localPosition(), kHomeStart)) << "and waits at its start again";

  // Where the coin flew: a burst stopped just before landing stands next to the icon.
  ui_->ShowGameOverMoneyAnim(false, 25);
  // A landed coin returns to its start, so its target shows only in flight. World positions are
  // compared because the coin's local position is relative to the coin parent, while the icon
  // hangs under the canvas.
  Seconds(0.99);
  EXPECT_LT(std::abs(Coin(0).worldPosition().x - kHomeIcon.x), 5);
  EXPECT_LT(std::abs(Coin(0).worldPosition().y - kHomeIcon.y), 5);
}

}  // namespace
}  // namespace qv::test
