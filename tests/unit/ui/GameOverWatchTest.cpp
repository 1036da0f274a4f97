/*
 * Builds the watch panel and the router by hand in a test scene, opens the panel over different
 * screens, and checks what is visible, how far the spinner has turned and when the close button
 * appears. The constructor wires the scene for each test; a test then opens a screen below, calls
 * the router, lets time pass with Seconds and reads the outcome. Table rows share one scene, so a
 * row closes what it opened and lets the exits end before the next row starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/scene/Handlers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/GameOverWatch.h"
#include "ui/GameUIManager.h"
#include "ui/PanelTypes.h"
#include "unit/ui/PanelFixture.h"

namespace {

using qv::GameObject;

// The watch panel with its loader, spinner, tip and close button, behind the
// router, with a home, a game-over and a pause panel to open it over.
class GameOverWatchTest : public qv::test::PanelFixture {
 protected:
  GameOverWatchTest() {
    ui_ = scene_->CreateObject("UI").AddComponent<GameUIManager>();
    ui_->m_Home = Screen<HomePanel>("Home");
    ui_->m_GameOver = Screen<GameOverPanel>("GameOver");
    ui_->m_Pause = Screen<GameShow>("Pause");
    watch_ = MakePanel<GameOverWatch>("Watch");
    GameObject& root = watch_->gameObject();
    loading_ = &MakeChild(root, "Loading");
    spinner_ = &MakeChild(*loading_, "Chrysanthemum");
    close_ = MakeChild(root, "Close").AddComponent<qv::Button>();
    tip_ = MakeChild(root, "Tip").AddComponent<qv::Text>();
    watch_->m_loading = loading_;
    watch_->m_chrysanthemum = spinner_;
    watch_->m_close = close_;
    watch_->m_fetchTip = tip_;
    // The move has to be listed before Init, which puts a panel's items at their hidden values. At
    // 0.2 s the entrance is over before a test opens the panel again 0.3 s later, so that second
    // opening is not refused as one made during an entrance.
    AddMove(*watch_, 0.2f);
    watch_->Init();
    ui_->m_gameOverWatch = watch_;
  }

  template <class P>
  P* Screen(const std::string& name) {
    P* panel = MakePanel<P>(name);
    AddMove(*panel, 0.2f);
    panel->Init();
    return panel;
  }

  // Opens the panel of the router's field and lets its entrance end.
  void OpenScreen(const char* field) {
    // A std::string makes == compare characters instead of pointers. Any name other than m_Home
    // and m_GameOver picks the pause panel.
    const std::string name = field;
    GameShow* screen = name == "m_Home"       ? static_cast<GameShow*>(ui_->m_Home.get())
                       : name == "m_GameOver" ? static_cast<GameShow*>(ui_->m_GameOver.get())
                                              : ui_->m_Pause.get();
    // Opened directly, because the router's own operations for the home and game-over screens also
    // close the watch panel.
    screen->Open(nullptr, 0);
    Seconds(0.5);
  }

  // The spinner's angle in [0, 360).
  float Angle() const {
    // fmod keeps the sign of its first argument, and the spinner turns towards negative angles:
    // after 2.5 s it is at -450, fmod gives -90, and adding 360 gives 270.
    const float angle = std::fmod(spinner_->localRotation(), 360.0f);
    return angle < 0 ? angle + 360 : angle;
  }
  bool CloseShown() const { return close_->gameObject().activeSelf(); }

  GameUIManager* ui_ = nullptr;
  GameOverWatch* watch_ = nullptr;
  GameObject* loading_ = nullptr;
  GameObject* spinner_ = nullptr;
  qv::Button* close_ = nullptr;
  qv::Text* tip_ = nullptr;
};

// It opens only over the home or game-over screen, and never runs the
// action it was handed.
struct OverCase {
  const char* name;
  const char* open;  // the router's field of the screen open below; none
  bool opens;
};

const OverCase kOverCases[] = {
    {"over the home screen", "m_Home", true},
    {"over the game-over screen", "m_GameOver", true},
    {"over the pause panel", "m_Pause", false},
    {"over nothing", nullptr, false},
};

TEST_F(GameOverWatchTest, ItOpensOnlyOverTheHomeOrGameOverScreenAndDropsTheAction) {
  for (const OverCase& row : kOverCases) {
    SCOPED_TRACE(row.name);
    if (row.open) OpenScreen(row.open);
    // The loader and the tip get known values before the call, so that a refused opening can be
    // told from one that sets them: after a refusal the loader is still off and the tip still
    // reads "fetching".
    loading_->SetActive(false);
    tip_->text = "fetching";
    int runs = 0;
    ui_->OpenGameOverWatch([&runs] { ++runs; }, 0);
    EXPECT_EQ(watch_->UIState, row.opens);
    EXPECT_EQ(watch_->gameObject().activeSelf(), row.opens);
    EXPECT_EQ(loading_->activeSelf(), row.opens) << "the loader shows with the panel";
    EXPECT_EQ(tip_->text, row.opens ? "" : "fetching");
    Seconds(1);
    EXPECT_EQ(runs, 0);

    ui_->CloseGameOverWatch([&runs] { ++runs; }, 0);
    // The watch panel is not among those this closes, hence the separate call before it. Without
    // this one the pause panel's row would still have the game-over screen open below.
    ui_->CloseCurrentPanel(nullptr, 0);
    Seconds(1);
    EXPECT_EQ(runs, 0) << "nor on the way out";
    EXPECT_FALSE(watch_->gameObject().activeSelf());
  }
}

// One turn backwards every 2 s, endlessly, always the whole turn.
struct SpinCase {
  const char* name;
  qv::Ease ease;
  double seconds;
  float angle;  // in [0, 360)
};

const SpinCase kSpinCases[] = {
    {"a quarter turn", qv::Ease::Linear, 0.5, 270},
    {"half a turn, not the short way back to 0", qv::Ease::Linear, 1, 180},
    {"into the second turn", qv::Ease::Linear, 2.5, 270},
    {"many turns later", qv::Ease::Linear, 20.5, 270},
    {"the scene's ease over each turn", qv::Ease::InQuad, 1, 270},
};

TEST_F(GameOverWatchTest, TheLoaderTurnsBackwardsOnceEveryTwoSecondsForEver) {
  for (const SpinCase& row : kSpinCases) {
    SCOPED_TRACE(row.name);
    OpenScreen("m_Home");
    watch_->ease = row.ease;
    // A tilt left on the spinner shows that opening resets the angle; without it the first row
    // could pass on a spinner that was upright already.
    spinner_->SetLocalRotation(45);
    ui_->OpenGameOverWatch(nullptr, 0);
    EXPECT_FLOAT_EQ(spinner_->localRotation(), 0) << "every opening starts from upright";
    Seconds(row.seconds);
    EXPECT_NEAR(Angle(), row.angle, 0.5);
    EXPECT_TRUE(watch_->loadingTweener.IsActive());
    ui_->CloseCurrentPanel(nullptr, 0);
    ui_->CloseGameOverWatch(nullptr, 0);
    Seconds(1);
  }
}

TEST_F(GameOverWatchTest, ClosingStopsTheLoaderEvenAfterTwoOpenings) {
  OpenScreen("m_GameOver");
  ui_->OpenGameOverWatch(nullptr, 0);
  Seconds(0.3);
  ui_->OpenGameOverWatch(nullptr, 0);
  Seconds(0.3);
  ui_->CloseGameOverWatch(nullptr, 0);
  EXPECT_FALSE(watch_->loadingTweener.IsActive());
  // Read after the close. A spin left over from the first opening would go on changing this angle
  // even though loadingTweener, which is one handle, reports itself inactive.
  const float stopped = spinner_->localRotation();
  Seconds(1);
  EXPECT_FLOAT_EQ(spinner_->localRotation(), stopped) << "no spin of an earlier opening outlives the close";
}

TEST_F(GameOverWatchTest, TheCloseButtonComesUpThreeSecondsAfterEachOpeningAndNotAfterAClose) {
  OpenScreen("m_Home");
  // Switched on beforehand so that the check after opening sees the panel hide it.
  close_->gameObject().SetActive(true);
  ui_->OpenGameOverWatch(nullptr, 0);
  EXPECT_FALSE(CloseShown()) << "hidden as it opens";
  // 2.9 s and then 0.2 s more bracket the 3 s mark, which leaves room for the length of an update
  // step.
  Seconds(2.9);
  EXPECT_FALSE(CloseShown());
  Seconds(0.2);
  EXPECT_TRUE(CloseShown());

  // Opened again while it is up: the button goes and its 3 s start again.
  ui_->OpenGameOverWatch(nullptr, 0);
  EXPECT_FALSE(CloseShown());
  Seconds(2.9);
  EXPECT_FALSE(CloseShown());
  Seconds(0.2);
  EXPECT_TRUE(CloseShown());

  // Closed 1 s into an opening: the button never comes up.
  ui_->CloseGameOverWatch(nullptr, 0);
  // Lets the 0.2 s exit finish, so the next opening starts from a hidden panel.
  Seconds(0.5);
  ui_->OpenGameOverWatch(nullptr, 0);
  Seconds(1);
  ui_->CloseGameOverWatch(nullptr, 0);
  Seconds(5);
  EXPECT_FALSE(CloseShown());
}

TEST_F(GameOverWatchTest, ItsCloseButtonClosesItThroughTheRouter) {
  qv::Handlers handlers(engine_.log);
  RegisterPanelHandlers(handlers);
  OpenScreen("m_GameOver");
  ui_->OpenGameOverWatch(nullptr, 0);
  Seconds(3.5);
  // The handler is looked up by its text name, the way a button's stored call would be. ASSERT
  // ends the test if the name is unknown, since the checks below would then say nothing about the
  // close.
  ASSERT_TRUE(handlers.Call("GameOverWatch.OnClickCloseWatch()"));
  EXPECT_FALSE(watch_->UIState);
  EXPECT_TRUE(ui_->m_GameOver->UIState) << "the screen below stays";
  Seconds(1);
  EXPECT_FALSE(watch_->gameObject().activeSelf());
}

}  // namespace
