// The tutorial overlay in the real scene: the first game's finger over the
// launcher, the level help tour with its copies over the HUD, the result
// steps, and the acknowledge button that clears it all away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BricksFactoryManager.h"
#include "board/GamePlayManager.h"
#include "board/Next.h"
#include "data/GameDataManager.h"
#include "data/StoredKeys.h"
#include "flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "scenario/BoardGameFixture.h"
#include "ui/Course.h"
#include "ui/GameUIManager.h"
#include "ui/MessageBox.h"

namespace qv::test {
namespace {

class CourseTest : public BoardGameFixture {
 protected:
  Course& Overlay() { return *GameUIManager::Instance()->m_Course; }
  bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }
  template <class Widget>
  bool Shown(const Ref<Widget>& widget) {
    return widget && widget->gameObject().activeInHierarchy();
  }
  bool FingerUp() { return Shown(&Overlay().m_Finger->gameObject()); }
  // The names of the copies on the backdrop, in the order they were made.
  std::vector<std::string> Copies() {
    std::vector<std::string> names;
    for (const auto& copy : Overlay().m_Bg->children()) {
      if (!copy->IsDestroyed()) names.push_back(copy->name());
    }
    return names;
  }
  // A level game waiting for its first shot, the level tutorial not done.
  // The developer start would open level 1's help first: it starts past the
  // tutorial, which the test then sets back before level 1 is prepared.
  void BootLevel() {
    Boot([](PreferenceStore& prefs) { prefs.SetInt(StoredKeys::C_LEVELCOURSE, 1); }, true, 2);
    GameDataManager::Instance()->m_LevelCourse = 0;
    StartLevel(1);
  }
  void ClickKnow() { ASSERT_EQ(driver_->Play("click Canvas/Panels/Course/Know\n"), ""); }
};

TEST_F(CourseTest, TheFirstGameShowsTheFingerOverTheLauncherUntilItsShot) {
  Boot(nullptr, /*tutorialDone=*/false);
  ASSERT_EQ(board_->State(), State::CourseHandle);
  EXPECT_TRUE(Overlay().m_Play);
  EXPECT_TRUE(FingerUp());
  EXPECT_FALSE(Shown(Overlay().m_Bg.get())) << "the finger alone, no backdrop";
  EXPECT_FALSE(GameUIManager::Instance()->UIState()) << "the finger covers nothing";
  EXPECT_FALSE(Shown(board_->m_TextTweener)) << "the finger takes the hint's place";
  // Over the middle launcher, whatever the finger's own tap does.
  const Vec2 finger = Overlay().m_Finger->gameObject().worldPosition();
  const Vec2 launcher = board_->m_Next->gameObject().worldPosition();
  EXPECT_NEAR(finger.x, launcher.x, 1);
  EXPECT_NEAR(finger.y, launcher.y, 1);

  driver_->Tap(driver_->ViewportToDesign({0.2f, 0.3f}));
  EXPECT_TRUE(FingerUp()) << "a press beside the middle is no tutorial shot";

  Shoot(2);
  EXPECT_FALSE(FingerUp());
  EXPECT_FALSE(Overlay().m_Play);
  EXPECT_EQ(driver_->prefs().GetInt(StoredKeys::C_COURSE), 1);
  driver_->Settle();
  EXPECT_FALSE(Shown(&Overlay().gameObject()));
}

TEST_F(CourseTest, AGameAfterTheTutorialShowsNoFinger) {
  Boot(nullptr, /*tutorialDone=*/true);
  EXPECT_FALSE(Overlay().m_Play);
  EXPECT_FALSE(Shown(&Overlay().gameObject()));
}

TEST_F(CourseTest, APauseDuringTheTutorialShotComesBackToItOrLeavesItBehind) {
  struct Row {
    const char* name;
    const char* button;
    State after;
    bool fingerAfter;
  };
  const Row rows[] = {
      {"continue", "Canvas/Panels/Pause/Dialog/Continue", State::CourseHandle, true},
      {"home", "Canvas/Panels/Pause/Dialog/Home", State::None, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Boot(nullptr, /*tutorialDone=*/false);
    ASSERT_EQ(driver_->Play("click Canvas/Board/HUD/PauseButton\nsettle\n"), "");
    ASSERT_EQ(board_->State(), State::Pause) << "the finger does not keep the pause button from working";
    ASSERT_EQ(driver_->Play(std::string("click ") + row.button + "\nsettle\n"), "");
    EXPECT_EQ(board_->State(), row.after);
    EXPECT_EQ(FingerUp(), row.fingerAfter);
    EXPECT_EQ(Overlay().m_Play, row.fingerAfter);
  }
}

TEST_F(CourseTest, ClosingTheFirstLevelsHelpLeadsToTheFingerAndItsShot) {
  BootLevel();
  ASSERT_EQ(driver_->Play("call GameUIManager.OnclickOpenMessionHelp()\nsettle\n"
                          "click Canvas/Panels/MessageBox/Dialog/Close\nsettle\n"),
            "");
  EXPECT_EQ(board_->State(), State::LevelCourse) << "after the mission banner";
  EXPECT_TRUE(FingerUp());
  EXPECT_EQ(MessageBox::HaveOpen, 1);

  Shoot(2);
  EXPECT_FALSE(FingerUp());
  EXPECT_EQ(MessageBox::HaveOpen, 2) << "the level tutorial was stopped";
  EXPECT_EQ(board_->State(), State::Tween) << "the guided shot flies";
  EXPECT_EQ(board_->m_LasetSelect, 2) << "into the middle";
}

TEST_F(CourseTest, APauseDuringTheLevelTutorialShotComesBackToIt) {
  BootLevel();
  ASSERT_EQ(driver_->Play("call GameUIManager.OnclickOpenMessionHelp()\nsettle\n"
                          "click Canvas/Panels/MessageBox/Dialog/Close\nsettle\n"),
            "");
  ASSERT_EQ(board_->State(), State::LevelCourse);
  ASSERT_EQ(driver_->Play("click Canvas/Board/HUD/PauseButton\nsettle\n"
                          "click Canvas/Panels/Pause/Dialog/Continue\nsettle\n"),
            "");
  EXPECT_EQ(board_->State(), State::LevelCourse);
  EXPECT_TRUE(FingerUp());
}

TEST_F(CourseTest, PlayWhileTheOverlayIsInUseChangesNothing) {
  BootLevel();
  Course& course = Overlay();
  course.Play();
  course.Play();
  EXPECT_TRUE(FingerUp());
  EXPECT_FALSE(course.UIState) << "still only the finger";

  GameUIManager::Instance()->ShowLevelOneCourse();
  driver_->RunSeconds(0.5);
  ASSERT_TRUE(Shown(course.m_Bg.get()));
  course.Play();
  EXPECT_TRUE(Shown(course.m_Bg.get())) << "the tour keeps its backdrop";
  EXPECT_FALSE(FingerUp());
  EXPECT_EQ(Copies().size(), 1u);

  course.Stop();
  EXPECT_FALSE(course.m_Play);
  course.Play();
  EXPECT_TRUE(course.m_Play) << "free again once stopped";
}

// The help tour, step by step: what is lit and what has been copied.
TEST_F(CourseTest, TheLevelHelpTourLightsTheTargetTheTimeAndTheHelpButtonInTurn) {
  BootLevel();
  Course& course = Overlay();
  GameUIManager::Instance()->ShowLevelOneCourse();
  EXPECT_EQ(board_->State(), State::Pause) << "the board waits under the tour";
  EXPECT_TRUE(GameUIManager::Instance()->UIState()) << "the tour covers the board";

  struct Step {
    double at;  // seconds since the tour began
    bool target, time, help, know;
    std::vector<std::string> copies;
  };
  const Step steps[] = {
      {0.9, true, false, false, false, {"NumberImage"}},
      {2.7, false, true, false, false, {"NumberImage", "Clock", "LevelTime"}},
      {4.5, false, false, true, false, {"NumberImage", "Clock", "LevelTime", "MissionType"}},
      {6.5, false, false, false, true, {"NumberImage", "Clock", "LevelTime", "MissionType"}},
  };
  double now = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.at);
    driver_->RunSeconds(step.at - now);
    now = step.at;
    EXPECT_TRUE(Shown(course.m_Bg.get()));
    EXPECT_FALSE(FingerUp());
    EXPECT_EQ(Shown(course.m_TargetText), step.target);
    EXPECT_EQ(Shown(course.m_TargetArrows), step.target);
    EXPECT_EQ(Shown(course.m_TimeText), step.time);
    EXPECT_EQ(Shown(course.m_TimeArrows), step.time);
    EXPECT_EQ(Shown(course.m_HelpText), step.help);
    EXPECT_EQ(Shown(course.m_HelpArrows), step.help);
    EXPECT_EQ(Shown(course.m_onclick), step.know);
    EXPECT_EQ(Copies(), step.copies);
  }
  for (const auto& copy : course.m_Bg->children()) EXPECT_TRUE(copy->activeSelf()) << copy->name();
  // Each copy sits over its HUD item; the help button's copy cannot be pressed.
  const GameObject* copy = course.m_Bg->FindChild("MissionType/Icon");
  const GameObject* real = course.m_prefabHelp->FindChild("Icon");
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(real, nullptr);
  EXPECT_NEAR(copy->worldPosition().x, real->worldPosition().x, 0.01);
  EXPECT_NEAR(copy->worldPosition().y, real->worldPosition().y, 0.01);
  EXPECT_FALSE(copy->GetComponent<Button>()->enabled());
  EXPECT_TRUE(real->GetComponent<Button>()->enabled()) << "the real button still works";
}

TEST_F(CourseTest, ATourCutShortLeavesNoLaterStepAndTheNextStartsAfresh) {
  BootLevel();
  Course& course = Overlay();
  GameUIManager::Instance()->ShowLevelOneCourse();
  driver_->RunSeconds(2.7);
  GameUIManager::Instance()->StopCourse();
  driver_->RunSeconds(5);
  EXPECT_FALSE(Shown(&course.gameObject()));
  EXPECT_FALSE(course.m_onclick->gameObject().activeSelf()) << "no step ran after the stop";

  GameUIManager::Instance()->ShowLevelOneCourse();
  driver_->RunSeconds(0.5);
  EXPECT_EQ(Copies(), std::vector<std::string>{"NumberImage"}) << "no copy of the cut tour is left";
}

// The acknowledge button after a tour and after the result steps that end on
// it: no copy is left, the finger and the captions are back in place, the
// level tutorial is done and play goes on.
TEST_F(CourseTest, TheAcknowledgeButtonLeavesNoCopiesBehind) {
  struct Row {
    const char* name;
    int result;  // 0: the help tour
    double seconds;
    size_t copies;
  };
  const Row rows[] = {
      {"the help tour", 0, 7, 4},
      {"the result with the grid", 5, 4, 2},
      {"the result of the target", 3, 4, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    BootLevel();
    Course& course = Overlay();
    if (row.result == 0) {
      GameUIManager::Instance()->ShowLevelOneCourse();
    } else {
      GameUIManager::Instance()->ShowCourseResult(row.result);
    }
    driver_->RunSeconds(row.seconds);
    ASSERT_TRUE(Shown(course.m_onclick));
    ASSERT_EQ(Copies().size(), row.copies);

    ClickKnow();
    EXPECT_EQ(course.m_Bg->childCount(), 0u);
    EXPECT_FALSE(course.m_Bg->activeSelf());
    EXPECT_TRUE(course.m_Finger->gameObject().activeSelf());
    EXPECT_EQ(course.m_Finger->gameObject().localPosition(), Vec2(0, 0));
    EXPECT_EQ(course.trargeRoot->localPosition(), Vec2(0, 0));
    EXPECT_EQ(course.m_TargetText->gameObject().localPosition(), Vec2(0, 200));
    EXPECT_FALSE(course.m_onclick->gameObject().activeSelf());
    EXPECT_FALSE(course.m_Play);
    EXPECT_EQ(board_->State(), State::Handle);
    EXPECT_EQ(GameDataManager::Instance()->m_LevelCourse, 1);
    EXPECT_EQ(driver_->prefs().GetInt(StoredKeys::C_LEVELCOURSE), 1);
    driver_->Settle();
    EXPECT_FALSE(Shown(&course.gameObject())) << "the overlay has closed";
  }
}

// The result steps that lead back to the guided shot: the copies go, the
// finger comes back (one column on for id 4) and the board waits for the shot.
TEST_F(CourseTest, AResultThatLeadsOnReturnsToTheGuidedShot) {
  struct Row {
    int id;
    float fingerX;
  };
  const Row rows[] = {{4, BricksFactoryManager::BrickSize}, {1, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    BootLevel();
    Course& course = Overlay();
    GameUIManager::Instance()->ShowCourseResult(row.id);
    EXPECT_TRUE(course.m_Play);
    EXPECT_TRUE(GameUIManager::Instance()->UIState());
    driver_->RunSeconds(1);
    EXPECT_TRUE(Shown(course.m_TargetText));
    EXPECT_FALSE(FingerUp());
    EXPECT_TRUE(Shown(course.m_effect));
    driver_->RunSeconds(3);
    EXPECT_EQ(course.m_Bg->childCount(), 0u);
    EXPECT_FALSE(Shown(course.m_Bg.get()));
    EXPECT_FALSE(Shown(course.m_onclick));
    EXPECT_FALSE(Shown(course.m_effect));
    EXPECT_TRUE(FingerUp());
    EXPECT_EQ(course.m_Finger->gameObject().localPosition(), Vec2(row.fingerX, 0));
    EXPECT_EQ(board_->State(), State::LevelCourse);
  }
}

}  // namespace
}  // namespace qv::test
