/*
 * Plays scripts against a running game and checks what they did to it. The text goes through
 * ParseScript, then ScriptRunner's Check, which refuses bad calls before a frame has run, and then
 * its Run, which steps the app and stops at the first line that cannot be carried out. The tests
 * read the effect from the number of game starts, the board's state, the frame counter and the
 * state lines written by dump. Several frame counts are compared exactly, so a change in how many
 * frames a command takes shows up here.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "board/GamePlayManager.h"
#include "platform/ui/RectTransform.h"
#include "support/GameDriver.h"

namespace {

// Records the app's quit notification.
class QuitProbe : public qv::Component {
 public:
  bool notified = false;

 protected:
  void OnAppQuit() override { notified = true; }
};

// Each test gets a new fixture, and so a new driver and empty output. Within a test several Play
// calls go on in the same game, though each makes its own runner.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  // Parses, checks and plays the script; the state lines it printed.
  std::vector<std::string> Play(const std::string& text) {
    std::string error;
    EXPECT_TRUE(Run(text, error)) << error;
    // out_ is not cleared here, so a later Play also returns the lines of earlier ones; a test
    // that needs only the new lines empties it first.
    std::vector<std::string> lines;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Plays a script that stops at a line it cannot run; that line's error.
  std::string Failure(const std::string& text) {
    std::string error;
    EXPECT_FALSE(Run(text, error)) << "the script ran to its end";
    return error;
  }
  // False with the error when the script stopped at a line it could not run.
  bool Run(const std::string& text, std::string& error) {
    const auto script = ParseScript(text, error);
    EXPECT_TRUE(script) << error;
    // EXPECT_TRUE does not end the function, so this return keeps the code below from
    // dereferencing a missing script.
    if (!script) return false;
    ScriptRunner runner(driver_.app(), out_, StateDump());
    EXPECT_TRUE(runner.Check(*script, error)) << error;
    return runner.Run(*script, error);
  }
  // The home screen's play button, at design (0, -200) on the 720 x 1280 canvas.
  std::string PlayButton() const { return "0.5 " + std::to_string((640.0 - 200.0) / 1280.0); }
  std::string BoardState() { return GamePlayManager::StateName(GamePlayManager::Instance()->State()); }
  int Starts() { return driver_.CountLines("Button_2:Start"); }

  GameDriver driver_;
  std::ostringstream out_;
};

TEST_F(ScriptRunnerTest, TapsPressesAndCallsReachTheGame) {
  // Loading takes its seconds; the home screen is then up.
  Play("seconds 3");
  ASSERT_EQ(BoardState(), "None");
  const int64_t before = driver_.engine().clock.frameCount();
  // A press that slides off the button before the release is no click.
  Play("press " + PlayButton() + "\nframes 1\nmove 0.5 0.9\nframes 1\nrelease\nframes 1\n");
  EXPECT_EQ(Starts(), 0);
  const auto lines = Play("tap " + PlayButton() + "\nseconds 1\n");
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(Starts(), 1) << "the play button started a game";
  EXPECT_EQ(BoardState(), "CourseHandle") << "the first game opens with the tutorial shot";
  // 3 for the frames lines of the press script, in which press, move and release take none
  // themselves, 2 for the tap and 60 for seconds 1.
  EXPECT_EQ(driver_.engine().clock.frameCount(), before + 3 + 2 + 60) << "a tap takes a frame to press and one to release";
  Play("call GameManager.GameStart(0)\nseconds 1");
  EXPECT_EQ(Starts(), 2) << "a call runs the handler a button is bound to";
}

TEST_F(ScriptRunnerTest, DumpsOneLineAtEachDumpWithTheFramesRunSoFar) {
  const auto lines = Play("dump\nframes 3\nseconds 0.5\ndump\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["frame"], 0);
  // 3 frames and half a second at 60 a second, which is 30, make 33; the first dump itself takes
  // no frame.
  EXPECT_EQ(nlohmann::json::parse(lines[1])["frame"], 33);
}

TEST_F(ScriptRunnerTest, QuitNotifiesTheGameAndEndsTheScript) {
  auto* probe = driver_.scene().CreateObject("Probe").AddComponent<QuitProbe>();
  const auto lines = Play("frames 1\nquit\nframes 5\ndump\n");
  EXPECT_TRUE(probe->notified);
  EXPECT_TRUE(driver_.app().loop().quitting());
  EXPECT_TRUE(lines.empty()) << "nothing after quit runs";
  // Only the frames 1 before quit has run: quit takes no frame and the five after it are skipped.
  EXPECT_EQ(driver_.engine().clock.frameCount(), 1);
}

TEST_F(ScriptRunnerTest, ACallThatIsNotRegisteredIsRefusedBeforeAnythingRuns) {
  struct Row {
    std::string script;
    std::string error;
  };
  // All of these parse; the calls are looked at by Check. The last call has 22 characters, so the
  // missing argument is reported at character 23, just past its end.
  const Row table[] = {
      {"frames 5\ncall GameManager.PopNewGame()\n\ncall Nope.Open()", "line 4: unknown handler Nope.Open: call Nope.Open()"},
      {"dump\ncall GameManager.PopNewGame(3)",
       "line 2: GameManager.PopNewGame takes 0 argument(s), not 1: call GameManager.PopNewGame(3)"},
      {"call GameManager.GameStart(",
       "line 1: bad call \"GameManager.GameStart(\": expected a number, a \"string\", true or false at character 23: "
       "call GameManager.GameStart("},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.script);
    std::string error;
    const auto script = ParseScript(row.script, error);
    ASSERT_TRUE(script) << error;
    ScriptRunner runner(driver_.app(), out_, StateDump());
    EXPECT_FALSE(runner.Check(*script, error));
    EXPECT_EQ(error, row.error);
  }
  // Good lines come before the bad call in two rows, frames 5 and dump, yet the game has not
  // moved.
  EXPECT_EQ(driver_.engine().clock.frameCount(), 0);
  EXPECT_EQ(Starts(), 0);
}

TEST_F(ScriptRunnerTest, AClickPressesAndReleasesOverTheObjectsCentreThroughThePointer) {
  Play("seconds 3");
  const int64_t before = driver_.engine().clock.frameCount();
  // A click on the panel itself lands on one of its own pictures: no button, no start.
  Play("click Canvas/Panels/Home");
  EXPECT_EQ(Starts(), 0);
  Play("click Canvas/Panels/Home/Play\nseconds 1");
  EXPECT_EQ(Starts(), 1) << "the play button took the click";
  EXPECT_EQ(BoardState(), "CourseHandle");
  // 2 for the click on the panel, 2 for the one on the button and 60 for seconds 1.
  EXPECT_EQ(driver_.engine().clock.frameCount(), before + 2 + 2 + 60) << "a click takes two frames, as a tap does";
  EXPECT_FALSE(driver_.engine().input.GetPointer()) << "the pointer is up again";
}

TEST_F(ScriptRunnerTest, AClickOnWhatCannotBeClickedStopsTheScriptWhereATryclickGoesOn) {
  // Far off the canvas, where nothing catches the pointer.
  qv::GameObject& far = driver_.scene().CreateObject("Far");
  // Gives the object a rectangle, so its row fails for want of anything that catches the pointer,
  // and not with the message for Canvas/Panels, which has none.
  far.AddComponent<qv::RectTransform>();
  far.SetLocalPosition({5000, 5000});
  Play("seconds 3");
  struct Row {
    std::string script;
    std::string error;
  };
  const Row table[] = {
      {"frames 1\nclick Canvas/Panels/Home/Ply",
       "line 2: no object Canvas/Panels/Home/Ply in the scene: click Canvas/Panels/Home/Ply"},
      {"click Canvas/Panels/Pop/Dialog/Continue # under the hidden pop-up",
       "line 1: Canvas/Panels/Pop/Dialog/Continue is not shown: click Canvas/Panels/Pop/Dialog/Continue"},
      {"click Canvas/Board/HUD/PauseButton # the board is hidden under the home screen",
       "line 1: Canvas/Board/HUD/PauseButton is not shown: click Canvas/Board/HUD/PauseButton"},
      {"click Canvas/Panels", "line 1: Canvas/Panels has no rectangle to click: click Canvas/Panels"},
      {"click Canvas/Background",
       "line 1: Canvas/Background catches no pointer at its centre: it lands on Canvas/Panels/Home/Background: "
       "click Canvas/Background"},
      {"click Far", "line 1: Far catches no pointer at its centre: click Far"},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.script);
    // Empties the output, so that a dump found below can only come from this row.
    out_.str("");
    const int64_t before = driver_.engine().clock.frameCount();
    EXPECT_EQ(Failure(row.script + "\nframes 5\ndump"), row.error);
    EXPECT_TRUE(out_.str().empty()) << "nothing after the failed line runs";
    // One frame is allowed because the first row runs frames 1 before its click.
    EXPECT_LE(driver_.engine().clock.frameCount(), before + 1);
    EXPECT_FALSE(driver_.engine().input.GetPointer()) << "nothing was pressed";
  }
  EXPECT_EQ(Starts(), 0);

  // tryclick passes over each of them, presses nothing and goes on.
  for (const Row& row : table) {
    std::string tried = row.script;
    // Puts try in front of the first click in the text, so frames 1 stays as it is and click
    // becomes tryclick.
    tried.insert(tried.find("click"), "try");
    SCOPED_TRACE(tried);
    out_.str("");
    const int64_t before = driver_.engine().clock.frameCount();
    Play(tried + "\nframes 5\ndump");
    EXPECT_FALSE(out_.str().empty()) << "the lines after it run";
    EXPECT_GE(driver_.engine().clock.frameCount(), before + 5);
    EXPECT_FALSE(driver_.engine().input.GetPointer()) << "nothing was pressed";
  }
  EXPECT_EQ(Starts(), 0);
  Play("tryclick Canvas/Panels/Home/Play\nseconds 1");
  EXPECT_EQ(Starts(), 1) << "what is there to click is clicked";
}

}  // namespace
