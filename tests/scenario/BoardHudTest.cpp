// The displays around the board on the real scene: the hard mode's speed-up
// banner, the level tutorial's guided shots and the mission display.
#include <gtest/gtest.h>

#include <string>

#include "board/GamePlayManager.h"
#include "board/TextTweener.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "data/GameMode.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenario/BoardGameFixture.h"

namespace qv::test {
namespace {

// The helpers go through board_ on each call, so they need a Boot first and follow the new board
// when a test boots again inside a loop.
class BoardHudTest : public BoardGameFixture {
 protected:
  GameObject& Banner() const { return board_->m_levelBg->gameObject(); }
  bool BannerShown() const { return Banner().activeSelf(); }
  TextTweener& BannerPulse() const { return *board_->m_LevelUpTweenr; }
};

TEST_F(BoardHudTest, TheSpeedUpBannerShowsAtTheFirstShotOfAHardGamePulsesThenFades) {
  Boot(nullptr, true, kHardMode);
  // With true the call only arms the banner: the flag goes up and the text is emptied, but nothing
  // shows until a shot. The next test passes false, which shows the banner at once in a hard game
  // past the milestone.
  board_->SetLevelUpContent(true);
  EXPECT_TRUE(board_->m_isOpenLevelUpTip);
  EXPECT_EQ(board_->m_LevelUpText->text, "");
  EXPECT_FALSE(BannerShown()) << "armed, it waits for the first shot";

  // The times below add up from this shot: pulsing at 1 s, fading with the pulse stopped at 3 s,
  // hidden at 4.5 s. A change to the banner's durations has to keep these three samples inside
  // their phases.
  Shoot(2);
  EXPECT_TRUE(BannerShown());
  EXPECT_FALSE(board_->m_isOpenLevelUpTip) << "one banner for one speed-up";
  driver_->RunSeconds(1);
  EXPECT_TRUE(BannerPulse().m_Play);
  EXPECT_TRUE(BannerPulse().gameObject().activeSelf());
  EXPECT_FLOAT_EQ(board_->m_levelBg->color.a, 1);

  driver_->RunSeconds(2);  // three seconds in: fading, the text stands still
  EXPECT_FALSE(BannerPulse().m_Play);
  EXPECT_TRUE(BannerShown());
  EXPECT_LT(board_->m_levelBg->color.a, 1);
  EXPECT_GT(board_->m_levelBg->color.a, 0);

  // The fade works on the colour of the same image that the next banner uses, so alpha must be
  // back at 1 once the banner is hidden, or that banner would come up invisible.
  driver_->RunSeconds(1.5);
  EXPECT_FALSE(BannerShown());
  EXPECT_FLOAT_EQ(board_->m_levelBg->color.a, 1) << "ready for the next banner";
}

TEST_F(BoardHudTest, TheSpeedUpBannerBelongsToHardGames) {
  struct Case {
    const char* name;
    int mode;
    int stage;  // the milestone stage when the banner is armed
    bool shownAtOnce;
    bool shownAtFirstShot;
  };
  const Case cases[] = {
      {"hard, past the 4096 milestone: at once", kHardMode, 2, true, true},
      {"classic: never, and it stays armed", kClassicMode, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(nullptr, true, c.mode);
    // The stage has to be in place before the banner is armed, because the arming call decides by
    // it whether to show at once.
    GameDataManager::Instance()->m_isOpenAchieve = c.stage;
    board_->SetLevelUpContent(false);
    EXPECT_EQ(BannerShown(), c.shownAtOnce);
    Shoot(2);
    EXPECT_EQ(BannerShown(), c.shownAtFirstShot);
    // The flag falls exactly when the banner has been shown. In the classic row nothing is shown,
    // so it is still up after the shot.
    EXPECT_EQ(board_->m_isOpenLevelUpTip, !c.shownAtFirstShot);
  }
}

TEST_F(BoardHudTest, TheLevelTutorialTakesItsShotInTheMiddleOrAtOneStepOfLevelFiveInTheNextColumn) {
  struct Case {
    const char* name;
    int level;
    int step;
    float pressX;  // viewport fraction
    int shotColumn;  // -1: no shot
  };
  const Case cases[] = {
      {"a press in the middle shoots the middle column", 1, 0, 0.5f, 2},
      {"a press beside the middle is ignored", 1, 0, 0.7f, -1},
      {"level 5, step 3: the lane moves right", 5, 3, 0.7f, 3},
      {"level 5, step 3: the middle is ignored", 5, 3, 0.5f, -1},
      {"level 5 at another step: the middle", 5, 2, 0.5f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(nullptr);
    StartLevel(c.level);
    // The step is set by hand before the board enters the course state, so a row reaches its step
    // without playing the earlier ones.
    GameLevelManger::Instance()->m_courseProcess = c.step;
    board_->GameStateToLevelCourse();
    // A level may start with bricks on the board, so the shot is recognised by a column's growth
    // and not by its size.
    std::vector<size_t> before;
    for (int column = 0; column < 5; ++column) before.push_back(Column(column).size());
    driver_->Press(driver_->ViewportToDesign({c.pressX, 0.3f}));
    driver_->RunFrames(1);
    driver_->Release();
    driver_->RunFrames(1);
    for (int column = 0; column < 5; ++column) {
      SCOPED_TRACE(column);
      // With a shotColumn of -1 no column matches, so all five must have kept their size.
      // Otherwise just the named column gains one brick.
      EXPECT_EQ(Column(column).size(), before[static_cast<size_t>(column)] + (column == c.shotColumn ? 1 : 0));
    }
    // Only two frames have run since the press, so a shot taken is still in flight, while an
    // ignored press leaves the tutorial waiting.
    EXPECT_EQ(board_->State(), c.shotColumn < 0 ? State::LevelCourse : State::Tween);
  }
}

TEST_F(BoardHudTest, TheMissionDisplayShowsTheFirstValueTheLevelAsksFor) {
  Boot(nullptr);
  StartLevel(59);  // 128 made once, then 64 twice
  EXPECT_EQ(board_->GetMissionNum(), 128);
  // The count is found as the third child of the number image, so reordering those children in the
  // scene breaks this line. It reads 1 because 128 is asked for once; the 64 asked for twice comes
  // later.
  EXPECT_EQ(board_->m_NumberImage->gameObject().Child(2)->GetComponent<Text>()->text, "1");
}

TEST_F(BoardHudTest, TheHintHidesWhenTheTutorialHandOrTheMissionHelpTakesItsPlace) {
  Boot(nullptr);
  // The hint must be showing first, or the check after the hide would pass without proving
  // anything.
  ASSERT_TRUE(board_->m_TextTweener->gameObject().activeSelf());
  board_->HideHitTextTweener();
  EXPECT_FALSE(board_->m_TextTweener->gameObject().activeSelf());
}

}  // namespace
}  // namespace qv::test
