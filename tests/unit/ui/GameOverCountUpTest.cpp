/*
 * Tests the count-up of the coin figures on the open game-over panel after a video has paid. The
 * balance and the earned coins are raised in the data first; NumAnim then moves the displayed
 * texts towards them coin by coin, while a tap or an amount of zero or less shows the final
 * figures at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "unit/ui/GameOverPanelFixture.h"

namespace {

// The panel open on a balance of 100 coins of which this game earned 7.
class GameOverCountUpTest : public qv::test::GameOverPanelFixture {
 protected:
  GameOverCountUpTest() {
    // Both figures are set before the opening, because the panel copies them into its texts when
    // it opens.
    data_->m_Money = kStartBalance;
    board_->GetMoney = kStartEarned;
    OpenPanel();
  }
  // A video paid `coins`: the balance (and, doubled, the game's coins) grew
  // before the count-up starts, as the coin burst finds them.
  void Paid(int coins, bool doubled) {
    data_->m_Money += coins;
    if (doubled) board_->GetMoney += coins;
  }

  static constexpr int kStartBalance = 100;
  static constexpr int kStartEarned = 7;
};

TEST_F(GameOverCountUpTest, TheBalanceCountsUpCoinByCoinAndTheEarnedCoinsOnlyWhenDoubled) {
  struct Case {
    const char* name;
    bool doubled;
    const char* earnedAtEnd;
  };
  for (const Case& row : {Case{"a coin video", false, "+7"}, Case{"the doubled coins", true, "+14"}}) {
    SCOPED_TRACE(row.name);
    // The previous row ended at 107, so the data and the texts are put back to 100 and +7 before
    // the next payment.
    data_->m_Money = kStartBalance;
    board_->GetMoney = kStartEarned;
    panel_->setMoneyText();
    Paid(kStartEarned, row.doubled);
    panel_->NumAnim(row.doubled, kStartEarned);
    EXPECT_EQ(MoneyText(), "101") << "the first coin counts at once";
    EXPECT_EQ(EarnedText(), row.doubled ? "+8" : "+7");
    int lastShown = 101;
    bool rose = true;
    for (int step = 0; step < StepsOf(2); ++step) {
      Steps(1);
      // Parsing works because the balance stays below 1,000; a grouped text would be read only up
      // to its comma.
      const int shown = std::stoi(MoneyText());
      // From one frame to the next the figure may stay or rise by one; a skipped coin or a step
      // back clears the flag for good.
      rose = rose && (shown == lastShown || shown == lastShown + 1);
      lastShown = shown;
    }
    EXPECT_TRUE(rose) << "one coin at a time";
    EXPECT_EQ(MoneyText(), "107");
    EXPECT_EQ(EarnedText(), row.earnedAtEnd);
    EXPECT_EQ(panel_->m_isPlayingNumAnim, row.doubled ? 2 : 1) << "the mode stays once the count ends by itself";
  }
}

TEST_F(GameOverCountUpTest, ABalanceOfThousandsIsCountedGrouped) {
  data_->m_Money = 999;
  panel_->setMoneyText();
  Paid(2, false);
  panel_->NumAnim(false, 2);
  EXPECT_EQ(MoneyText(), "1,000");
  Seconds(1);
  EXPECT_EQ(MoneyText(), "1,001");
}

TEST_F(GameOverCountUpTest, ATapAnywhereShowsTheFinalFiguresAtOnceAndStopsTheCount) {
  Paid(25, true);
  panel_->NumAnim(true, 25);
  Steps(3);
  ASSERT_NE(MoneyText(), "125") << "still counting";
  TapAnywhere();
  EXPECT_EQ(MoneyText(), "125");
  EXPECT_EQ(EarnedText(), "+32");
  EXPECT_EQ(panel_->m_isPlayingNumAnim, 0);
  Paid(5, false);  // a later change is not counted: the count-up has stopped
  Seconds(1);
  EXPECT_EQ(MoneyText(), "125");
}

TEST_F(GameOverCountUpTest, ATapAfterTheCountEndedByItselfRewritesTheTexts) {
  // A count that ends by itself keeps its mode, so the first tap afterwards still rewrites the
  // texts (+9) and resets the mode to 0. The second tap finds mode 0 and leaves +9 standing
  // although the data says 11.
  Paid(3, false);
  panel_->NumAnim(false, 3);
  Seconds(2);
  ASSERT_EQ(MoneyText(), "103");
  board_->GetMoney = 9;
  TapAnywhere();
  EXPECT_EQ(EarnedText(), "+9");
  EXPECT_EQ(panel_->m_isPlayingNumAnim, 0);
  board_->GetMoney = 11;
  TapAnywhere();
  EXPECT_EQ(EarnedText(), "+9") << "with no count-up a tap changes nothing";
}

TEST_F(GameOverCountUpTest, ANewCountUpReplacesTheRunningOne) {
  Paid(50, false);
  panel_->NumAnim(false, 50);
  Steps(2);
  panel_->NumAnim(true, 1);  // one coin a second from here
  // The new count has shown its first coin and owes no other within half a second, so a change in
  // that time could come only from the count of 50.
  const std::string after = MoneyText();
  Seconds(0.5);
  EXPECT_EQ(MoneyText(), after) << "the fast count-up no longer runs";
}

TEST_F(GameOverCountUpTest, AnAmountOfZeroOrLessShowsTheFinalFiguresAtOnce) {
  for (const int amount : {0, -5}) {
    SCOPED_TRACE(amount);
    panel_->setMoneyText();
    // The payments add up over the loop: the texts must read 104 and +11 for amount 0, then 108
    // and +15 for -5. The two steps afterwards show that no count goes on past the final figures.
    Paid(4, true);
    panel_->NumAnim(true, amount);
    EXPECT_EQ(MoneyText(), std::to_string(data_->m_Money));
    EXPECT_EQ(EarnedText(), "+" + std::to_string(board_->GetMoney));
    Steps(2);
    EXPECT_EQ(MoneyText(), std::to_string(data_->m_Money));
  }
}

}  // namespace
