#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "board/GamePlayManager.h"
#include "support/GameDriver.h"

namespace {

// Records the app's quit notification.
class QuitProbe : public qv::Component {
 public:
  bool notified = false;

 protected:
  void OnAppQuit() override { notified = true; }
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  // Parses, checks and plays the script; the state lines it printed.
  std::vector<std::string> Play(const std::string& text) {
    std::string error;
    const auto script = ParseScript(text, error);
    EXPECT_TRUE(script) << error;
    if (!script) return {};
    ScriptRunner runner(driver_.app(), out_, StateDump());
    EXPECT_TRUE(runner.Check(*script, error)) << error;
    runner.Run(*script);
    std::vector<std::string> lines;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The home screen's play button, at design (0, -330) on the 720 x 1280 canvas.
  std::string PlayButton() const { return "0.5 " + std::to_string((640.0 - 330.0) / 1280.0); }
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
  EXPECT_EQ(driver_.engine().clock.frameCount(), before + 3 + 2 + 60) << "a tap takes a frame to press and one to release";
  Play("call GameManager.GameStart(0)\nseconds 1");
  EXPECT_EQ(Starts(), 2) << "a call runs the handler a button is bound to";
}

TEST_F(ScriptRunnerTest, DumpsOneLineAtEachDumpWithTheFramesRunSoFar) {
  const auto lines = Play("dump\nframes 3\nseconds 0.5\ndump\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["frame"], 0);
  EXPECT_EQ(nlohmann::json::parse(lines[1])["frame"], 33);
}

TEST_F(ScriptRunnerTest, QuitNotifiesTheGameAndEndsTheScript) {
  auto* probe = driver_.scene().CreateObject("Probe").AddComponent<QuitProbe>();
  const auto lines = Play("frames 1\nquit\nframes 5\ndump\n");
  EXPECT_TRUE(probe->notified);
  EXPECT_TRUE(driver_.app().loop().quitting());
  EXPECT_TRUE(lines.empty()) << "nothing after quit runs";
  EXPECT_EQ(driver_.engine().clock.frameCount(), 1);
}

TEST_F(ScriptRunnerTest, ACallThatIsNotRegisteredIsRefusedBeforeAnythingRuns) {
  struct Row {
    std::string script;
    std::string error;
  };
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
  EXPECT_EQ(driver_.engine().clock.frameCount(), 0);
  EXPECT_EQ(Starts(), 0);
}

}  // namespace
