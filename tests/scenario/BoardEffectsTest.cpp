// What a player sees and feels of a real game beyond the bricks: the merge
// effect on the brick that absorbs, the screen shake and the phone's buzz as
// a shot's merges begin, and the fireworks of a new best and of a won level.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio/EffectManager.h"
#include "audio/ShakeManager.h"
#include "data/GameDataManager.h"
#include "board/Next.h"
#include "data/GameLevelManger.h"
#include "platform/Engine.h"
#include "platform/device/Device.h"
#include "scenario/BoardGameFixture.h"
#include "ui/GameUIManager.h"

namespace qv::test {
namespace {

// Plays one shot or one won level and samples the scene frame by frame, because the effects come
// and go before the board settles and a single look at the end would miss them. The merge tests
// set the game up with BootTwoMerges, call Shoot and then step the driver; the last test calls the
// board's own check after StartLevel instead. A new Boot replaces the driver, so the buzzes and
// log lines counted in a case belong to that case alone. Display times are counted in frames at 60
// a second.
constexpr int kFireworksSteps = static_cast<int>(EffectManager::kFireworksSeconds * 60);

class BoardEffectsTest : public BoardGameFixture {
 protected:
  // Column 2 holds [8, 4]; a 4 shot into it merges twice: 4 + 4, then 8 + 8.
  void BootTwoMerges(int phoneShake, int maxScore, int reduceMotion = 0) {
    // The values are captured by copy, as Boot wraps this callback in one of its own that the
    // driver runs later.
    Boot([phoneShake, maxScore, reduceMotion](PreferenceStore& prefs) {
      prefs.SetInt("PHONESHAKE", phoneShake);
      prefs.SetInt("REDUCEMOTION", reduceMotion);
      prefs.SetInt("MAXSCORE", maxScore);
      // BRICKCOUNT is the total over all columns, here the 8 and the 4.
      prefs.SetInt("BRICKCOUNT", 2);
      prefs.SetString("2", "8:4");
    });
    // Must follow Boot, which sets board_ to the new game's board.
    board_->m_Next->Init(2, 4);
  }

  // Looked up on each call, because a Boot inside a test's loop replaces the scene and a kept
  // reference would dangle.
  GameObject& Board() { return *driver_->Find("Canvas/Board"); }
  GameObject& Fireworks() { return *driver_->Find("Canvas/Fireworks"); }

  // The bricks of the board that carry a merge effect now, as (column, index).
  std::set<std::pair<int, int>> BricksWithEffects() {
    std::set<std::pair<int, int>> found;
    for (auto& [column, bricks] : board_->m_BricksDic) {
      for (const auto& brick : bricks) {
        // The key is the brick's own column and index at this moment, so a brick that moved while
        // carrying its effect would be found under both places over several frames.
        if (brick->gameObject().FindChild("CombineEffect")) found.emplace(brick->m_Array, brick->m_Index);
      }
    }
    return found;
  }
};

// The 4 + 4 and the 8 + 8 fall into two passes, hence two buzzes with vibration on. The setting
// touches just the buzz: effects and shake are expected in both cases.
TEST_F(BoardEffectsTest, EachMergeShowsItsEffectAndEachPassThatMergesShakesTheBoardBackToRest) {
  const struct {
    const char* what;
    int phoneShake;
    size_t buzzes;
  } cases[] = {{"vibration on", 1, 2}, {"vibration off", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A best of 1000 is out of reach of these two merges, so no new best mixes into the case.
    BootTwoMerges(c.phoneShake, 1000);
    const Vec2 rest = Board().localPosition();
    Shoot(2);
    std::set<std::pair<int, int>> absorbed;
    float farthest = 0;
    for (int frame = 0; frame < 240; ++frame) {
      driver_->RunFrames(1);
      // Joins this frame's finds to the earlier ones; a brick seen in several frames stays one
      // entry.
      absorbed.merge(BricksWithEffects());
      // The peak is kept because the offset is back at zero by the time the board is checked.
      farthest = std::max(farthest, (Board().localPosition() - rest).Length());
    }
    RunUntilAiming();
    ASSERT_EQ(Column(2), (std::vector<int>{16}));
    EXPECT_EQ(driver_->CountLines("Combine Effect"), 2) << "one effect a merge";
    // 4 + 4 into the lower brick (the shot moves up into it), 8 + 8 into the upper.
    EXPECT_EQ(absorbed, (std::set<std::pair<int, int>>{{2, 1}, {2, 0}})) << "on the bricks that absorb";
    EXPECT_GT(farthest, 3) << "the shake is seen";
    EXPECT_EQ(Board().localPosition(), rest) << "and the board is back at rest, bit for bit";
    EXPECT_EQ(driver_->engine().device().vibrations().size(), c.buzzes);
    driver_->RunSeconds(2.5);
    EXPECT_TRUE(BricksWithEffects().empty()) << "an effect is gone two seconds after its merge";
  }
}

TEST_F(BoardEffectsTest, TheFirstNewBestOfAGameFiresTheFireworksForTheirTime) {
  const struct {
    const char* what;
    int maxScore;
    bool fireworks;
  } cases[] = {{"passing the best", 10, true}, {"short of the best", 1000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BootTwoMerges(1, c.maxScore);
    EXPECT_FALSE(Fireworks().activeSelf());
    Shoot(2);
    int shownSteps = 0;
    // Twice the display time leaves room for the merges before the fireworks start and still sees
    // them end.
    for (int frame = 0; frame < 2 * kFireworksSteps; ++frame) {
      driver_->RunFrames(1);
      if (Fireworks().activeSelf()) ++shownSteps;
    }
    EXPECT_EQ(shownSteps > 0, c.fireworks);
    // Fireworks started afresh by the 8 + 8 merge would push the count past one display.
    EXPECT_LE(shownSteps, kFireworksSteps);
    EXPECT_FALSE(Fireworks().activeSelf());
  }
}

// Uses the same best of 10 that fires the fireworks in the test above, so their absence here comes
// from the reduced motion setting.
TEST_F(BoardEffectsTest, WithReducedMotionAMergeOnANewBestLeavesTheBoardStillAndFiresNoFireworks) {
  BootTwoMerges(1, 10, 1);
  // Confirms that the stored key reached the manager before the zeros below are credited to it.
  ASSERT_TRUE(GameDataManager::Instance()->ReduceMotion());
  const Vec2 rest = Board().localPosition();
  Shoot(2);
  int moved = 0;
  int fireworks = 0;
  for (int frame = 0; frame < 2 * kFireworksSteps; ++frame) {
    driver_->RunFrames(1);
    if (Board().localPosition() != rest) ++moved;
    if (Fireworks().activeSelf()) ++fireworks;
  }
  RunUntilAiming();
  EXPECT_EQ(moved, 0) << "the board never left its rest";
  EXPECT_EQ(fireworks, 0);
  EXPECT_EQ(Column(2), (std::vector<int>{16})) << "the merges play as ever";
  EXPECT_EQ(driver_->CountLines("Combine Effect"), 2);
  EXPECT_EQ(driver_->engine().device().vibrations().size(), 2u) << "the phone still buzzes";
}

TEST_F(BoardEffectsTest, APanelCoveringTheBoardEndsTheFireworksOfANewBestAtOnce) {
  const struct {
    const char* what;
    // A member pointer lets one loop open all four panels, which share this signature.
    void (GameUIManager::*open)(GameUIManager::Action, float);
    bool stops;
  } cases[] = {
      {"the continue offer", &GameUIManager::OpenContinuePanel, true},
      {"the game-over panel", &GameUIManager::OpenGameOverPanel, true},
      {"the pause panel", &GameUIManager::OpenPasuePanel, true},
      {"the watch panel, which leaves the board in sight", &GameUIManager::OpenGameOverWatch, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BootTwoMerges(1, 10);
    Shoot(2);
    // Stops at the first frame that shows the fireworks, so nearly the whole display is still
    // ahead and their end one frame after the panel opens cannot be their natural end.
    for (int frame = 0; frame < kFireworksSteps && !Fireworks().activeSelf(); ++frame) driver_->RunFrames(1);
    ASSERT_TRUE(Fireworks().activeSelf());
    (GameUIManager::Instance()->*c.open)(nullptr, 0);
    driver_->RunFrames(1);
    EXPECT_EQ(Fireworks().activeSelf(), !c.stops);
  }
}

TEST_F(BoardEffectsTest, AWonLevelsFireworksFollowTheWinSoundAndTheirEndClosesTheBanner) {
  // Boot skips an empty callback, so just its own tutorial and user keys are stored.
  Boot(nullptr);
  StartLevel(1);
  GameUIManager& ui = *GameUIManager::Instance();
  // Level 1's board holds a 16: won at the first check.
  GameLevelManger::Instance()->m_CurMission = Missiontype::Existnum;
  // Set after StartLevel, which prepares the level's data itself, and before the check that reads
  // the mission.
  GameLevelManger::Instance()->m_MissionData = {{16, 1}};
  board_->GameStateToHandle();
  int bannerSteps = 0;
  int fireworksSteps = 0;
  bool fireworksAfterBanner = true;
  for (int frame = 0; frame < 2 * kFireworksSteps; ++frame) {
    driver_->RunFrames(1);
    const bool banner = ui.m_WinLosePanel->UIState;
    if (banner) ++bannerSteps;
    if (Fireworks().activeSelf()) {
      ++fireworksSteps;
      // One frame of fireworks without the banner turns this false for good. It would stay true if
      // none were shown, which the lower bound on fireworksSteps rules out.
      fireworksAfterBanner = fireworksAfterBanner && banner;
    }
  }
  // Shown from within one step to its end: the whole display less at most a step.
  EXPECT_GE(fireworksSteps, kFireworksSteps - 1);
  EXPECT_LE(fireworksSteps, kFireworksSteps);
  EXPECT_TRUE(fireworksAfterBanner) << "the fireworks play over the open banner";
  EXPECT_GE(bannerSteps, kFireworksSteps);
  EXPECT_LE(bannerSteps, kFireworksSteps + 2) << "the banner closes as the fireworks end";
  EXPECT_FALSE(ui.m_WinLosePanel->UIState);
  EXPECT_TRUE(ui.m_GameOver->UIState);
}

}  // namespace
}  // namespace qv::test
