/*
 * Plays whole shots on the real board and checks the stacks, merges, score, coins and tutorial
 * that come out of them. A test boots the board, often with a stored game written to the
 * preferences, picks the next brick through Next::Init, shoots a column and runs until the board
 * is aiming again. Columns and counters are read after that wait, since merges resolve only once
 * the shot has landed. Some tests write the fields of the board or of the data singleton directly,
 * to reach a state without playing up to it; this has to come after the boot.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "board/MoneyManager.h"
#include "board/Next.h"
#include "data/GameDataManager.h"
#include "platform/ui/Text.h"
#include "scenario/BoardGameFixture.h"
#include "support/GameDriver.h"

namespace {

class BoardPlayTest : public qv::test::BoardGameFixture {};

TEST_F(BoardPlayTest, ARestoredBoardStandsInItsSlotsWithFiveColumns) {
  Boot([](qv::PreferenceStore& prefs) {
    // BRICKCOUNT is the total over all columns: two bricks in column 0 and one in column 2 make 3.
    // Each column has its index as key and its values from the top down, and a column without a
    // key comes up empty.
    prefs.SetInt("BRICKCOUNT", 3);
    prefs.SetString("0", "2:16");
    prefs.SetString("2", "64");
    prefs.SetInt("SCORE", 120);
  });
  EXPECT_EQ(board_->m_BricksDic.size(), 5u);
  EXPECT_EQ(Column(0), (std::vector<int>{2, 16}));
  EXPECT_EQ(Column(1), std::vector<int>{});
  EXPECT_EQ(Column(2), (std::vector<int>{64}));
  // Column 0 lies two steps of 118 units left of the middle, hence x = -236. Index 1 is the second
  // brick from the top.
  EXPECT_EQ(board_->m_BricksDic[0][1]->gameObject().localPosition(), (qv::Vec2{-236, -175}));
  EXPECT_EQ(board_->m_BrickNumDic.size(), 13u) << "an empty stored merge map gives all thirteen values";
  EXPECT_EQ(board_->m_Score, 120);
  EXPECT_EQ(score_->text, "120");
  EXPECT_EQ(board_->State(), State::StartWait);
}

TEST_F(BoardPlayTest, AShotFliesUpAndMergesIntoAChain) {
  // Column 2 holds [8, 4]; a 4 shot into it merges into the 4, and the new 8
  // then merges into the 8 above it: 16 at the top for 8 + 16 points.
  Boot([](qv::PreferenceStore& prefs) {
    prefs.SetInt("BRICKCOUNT", 2);
    prefs.SetString("2", "8:4");
  });
  // The second argument is the value of the brick to be shot. Setting it makes the merges below
  // certain whatever brick the game would have dealt.
  board_->m_Next->Init(2, 4);
  Shoot(2);
  EXPECT_EQ(board_->State(), State::Tween) << "the shot flies up";
  EXPECT_EQ(board_->m_LasetSelect, 2);
  RunUntilAiming();
  EXPECT_EQ(Column(2), (std::vector<int>{16}));
  EXPECT_EQ(board_->m_Score, 24);
  EXPECT_EQ(score_->text, "24");
  // A merge is counted under the value it makes: 4 + 4 counts for 8 and 8 + 8 for 16, so the chain
  // adds two to the merge counter.
  EXPECT_EQ(board_->m_BrickNumDic[8], 1);
  EXPECT_EQ(board_->m_BrickNumDic[16], 1);
  EXPECT_EQ(board_->m_CombineTimes, 2);
}

TEST_F(BoardPlayTest, ThePreviewFollowsThePointerAndReturnsToTheMiddleAfterAShot) {
  Boot(nullptr);
  Next* next = board_->m_Next.get();
  // The touch columns lie over the brick columns, 118 design units apart.
  driver_->Press({-236, -560});
  driver_->RunFrames(1);
  EXPECT_EQ(next->Index(), 0);
  driver_->Move({236, -560});
  // A frame runs after each change of the pointer so that the board sees the press, the move and
  // the release as separate steps.
  driver_->RunFrames(1);
  EXPECT_EQ(next->Index(), 4);
  driver_->Release();
  driver_->RunFrames(1);
  EXPECT_EQ(board_->m_LasetSelect, 4);
  EXPECT_EQ(next->Index(), 2);
  EXPECT_EQ(Column(4).size(), 1u);
}

TEST_F(BoardPlayTest, APressInTheTopFifthNeverShoots) {
  Boot(nullptr);
  driver_->Press({0, 600});  // viewport y 0.97
  driver_->RunFrames(1);
  driver_->Release();
  // The second frame gives a shot that came late the chance to show itself before the columns are
  // checked.
  driver_->RunFrames(2);
  EXPECT_FALSE(board_->m_Press);
  EXPECT_EQ(board_->State(), State::StartWait);
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(Column(c).empty());
}

TEST_F(BoardPlayTest, TheStackCreepsWhileAimingAndAShotPushesItBack) {
  Boot(nullptr);
  Shoot(1);
  RunUntilAiming();
  // The first shot takes the board out of its starting wait and its landing is over by now, so the
  // second that follows measures the creep alone.
  const float before = board_->m_DownValue;
  driver_->RunSeconds(1);
  EXPECT_NEAR(board_->m_DownValue - before, 14.4f, 0.01f) << "2.4 speed: 14.4 units a second";
  const float crept = board_->m_DownValue;
  Shoot(3);
  RunUntilAiming();
  EXPECT_LT(board_->m_DownValue, crept) << "the landing pushes the stack back 12 units";
}

TEST_F(BoardPlayTest, AfterFifteenMergesACoinWaitsUnderAColumnAndTheNextShotThereCollectsIt) {
  Boot([](qv::PreferenceStore& prefs) {
    prefs.SetInt("BRICKCOUNT", 2);
    prefs.SetString("0", "2:4");
    prefs.SetInt("MONEY", 40);
  });
  MoneyManager& coin = *MoneyManager::Instance();
  // The counter is set one short of the limit. The 64 goes into an empty column beside another
  // empty one and merges with nothing, so the count stays at fourteen and no coin may appear.
  board_->m_CombineTimes = GamePlayManager::GiveMoneyForCombineTimes - 1;
  board_->m_Next->Init(2, 64);
  Shoot(4);
  RunUntilAiming();
  EXPECT_FALSE(coin.State()) << "fourteen merges are not enough";

  board_->m_CombineTimes = GamePlayManager::GiveMoneyForCombineTimes;
  // A 128 under the 64 merges with nothing either, so the move ends with the full count and no
  // merge of its own.
  board_->m_Next->Init(2, 128);
  Shoot(4);
  RunUntilAiming();
  ASSERT_TRUE(coin.State()) << "a move that merged nothing offers the coin";
  // The test does not know beforehand which column gets the coin, so it asks and aims the next
  // shot there.
  const int column = coin.Array();
  // Slots count from 0, so the size of a column is also the index of its first free slot: below
  // two bricks the coin lies in slot 2.
  EXPECT_EQ(coin.Index(), static_cast<int>(Column(column).size())) << "in the slot below the column's last brick";
  ASSERT_TRUE(coin.m_Money);
  EXPECT_EQ(coin.m_Money->localPosition(), Brick::SlotOf(column, coin.Index()));

  // No brick on the board is a 256, so the shot merges with nothing in whichever column holds the
  // coin and simply lands in the coin's slot.
  board_->m_Next->Init(2, 256);
  Shoot(column);
  RunUntilAiming();
  EXPECT_FALSE(coin.State());
  EXPECT_EQ(GameDataManager::Instance()->m_Money, 41);
  EXPECT_EQ(GameDataManager::Instance()->m_getMoney, 1);
  EXPECT_EQ(board_->GetMoney, 1);
  EXPECT_EQ(board_->m_CombineTimes, 0) << "the next coin needs fifteen merges more";
  // The total is already 41 when the shot has landed, but the text waits for the flying coin, so
  // the counter is read only after its flight.
  driver_->RunSeconds(1.5);
  ASSERT_NE(board_->CoinsText.get(), nullptr);
  EXPECT_EQ(board_->CoinsText->text, "41") << "the counter shows the total once the flying coin arrives";
}

TEST_F(BoardPlayTest, ACoinFollowsItsColumnUpWhenBricksOfItMergeAway) {
  // Column 3 holds [2, 16]; a 2 shot into column 4 pulls column 3's 2 to the
  // right, so column 3 shrinks to one brick and the coin rises one slot.
  Boot([](qv::PreferenceStore& prefs) {
    prefs.SetInt("BRICKCOUNT", 2);
    prefs.SetString("3", "2:16");
  });
  MoneyManager& coin = *MoneyManager::Instance();
  // Slot 2 is the first free one below the two stored bricks.
  coin.Show(3, 2);
  board_->m_Next->Init(2, 2);
  Shoot(4);
  RunUntilAiming();
  EXPECT_EQ(Column(3), (std::vector<int>{16}));
  EXPECT_EQ(Column(4), (std::vector<int>{4}));
  EXPECT_TRUE(coin.State()) << "a shot elsewhere leaves the coin on the board";
  EXPECT_EQ(coin.Array(), 3);
  EXPECT_EQ(coin.Index(), 1);
  // Index names the slot the coin belongs to, while its position gets there by a tween, so the
  // place is compared only after the rise has had its second.
  driver_->RunSeconds(1);
  EXPECT_FALSE(coin.Tween()) << "the coin rises in one second";
  EXPECT_EQ(coin.m_Money->localPosition(), Brick::SlotOf(3, 1));
}

TEST_F(BoardPlayTest, LevelGamesNeverOfferACoin) {
  Boot(nullptr);
  GameDataManager::Instance()->m_GameMode = 2;
  // Forty merges are well over the fifteen a coin takes, so it is not the count that holds the
  // coin back.
  board_->m_CombineTimes = 40;
  board_->GiveMoney();
  EXPECT_FALSE(MoneyManager::Instance()->State());
}

TEST_F(BoardPlayTest, TheTutorialShotTakesOnlyAPressInTheMiddleAndCompletesTheTutorial) {
  Boot(nullptr, /*tutorialDone=*/false);
  ASSERT_EQ(board_->State(), State::CourseHandle);
  EXPECT_EQ(board_->m_Next->Value(), 2) << "every tutorial brick is a 2";
  // The middle fifth spans 0.4 to 0.6 of the width, so 0.15 is clearly beside it; the height of
  // 0.2 is well below the top fifth where presses never shoot.
  driver_->Press(driver_->ViewportToDesign({0.15f, 0.2f}));
  driver_->RunFrames(1);
  driver_->Release();
  driver_->RunFrames(1);
  EXPECT_EQ(board_->State(), State::CourseHandle) << "a press beside the middle fifth is no shot";
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(Column(c).empty());

  Shoot(2);
  EXPECT_EQ(Column(2).size(), 1u);
  EXPECT_TRUE(GameDataManager::Instance()->m_Course);
  // The preference is read while the shot is still under way, so the tutorial must be stored by
  // the shot and not by its landing.
  EXPECT_EQ(driver_->prefs().GetInt("COURSE"), 1) << "stored at once";
  RunUntilAiming();
}

TEST_F(BoardPlayTest, TheRebuildTakesTheMergeCountsItIsGivenAndOnlyThose) {
  Boot([](qv::PreferenceStore& prefs) {
    prefs.SetInt("BRICKCOUNT", 1);
    prefs.SetString("1", "2");
    // The thirteen fields stand for the values 2, 4, 8 and so on, doubling up to 8192, so the
    // first field is the count for 2 and the last the count for 8192.
    prefs.SetString("BRICKNUMDIC", "5:0:0:0:0:0:0:0:0:0:0:0:7");
  });
  EXPECT_EQ(board_->m_BrickNumDic.size(), 13u);
  EXPECT_EQ(board_->m_BrickNumDic[2], 5);
  EXPECT_EQ(board_->m_BrickNumDic[8192], 7);

  // A map that lacks values leaves them out; a merge to one is reported and
  // not counted.
  GameDataManager::Instance()->m_BrickNumDic = {{2, 3}, {8, 1}};
  // The rebuild takes the map from the data manager, so the map must be replaced before this call.
  // The board then has to be started again before it can take a shot.
  board_->RefreshInitInfo();
  EXPECT_EQ(board_->m_BrickNumDic, (std::map<int, int>{{2, 3}, {8, 1}}));
  board_->GameStartForWait();
  board_->m_Next->Init(2, 2);
  Shoot(1);
  RunUntilAiming();
  // The merge itself goes through although its count has no entry: the column holds the 4, and
  // only the counting is refused.
  EXPECT_EQ(Column(1), (std::vector<int>{4}));
  EXPECT_TRUE(driver_->HasError("GamePlayManger.AddBrickNumDic error key4"));
  EXPECT_EQ(board_->m_BrickNumDic, (std::map<int, int>{{2, 3}, {8, 1}}));
}

}  // namespace
