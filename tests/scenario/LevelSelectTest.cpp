// The level select in the real game: reached from home, the pause panel and
// the game-over panel, a level button that sets its level up and starts it
// (through the help on level 1 while the level tutorial is not done), and the
// developer start in level mode, which does what the button does.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/StoredKeys.h"
#include "support/GameDriver.h"

namespace {

using Json = nlohmann::json;

// Each test boots a game over chosen stored preferences, plays a script of clicks, waits and
// dumps, and checks the JSON snapshots that come back. Boot fills the store before the game
// starts, and Play returns the dumps in script order, so a test finds its snapshots by position
// and asserts their number before indexing. Scripts settle after a press before they dump or press
// again, as a panel or board still moving would give another picture. Results that outlast the
// screen, such as the stored level, are read from the driver's preferences afterwards.
constexpr const char* kSelect = "Canvas/Panels/LevelSelect/";
constexpr const char* kFirstPage = "Canvas/Panels/LevelSelect/Strip/Pages/Page1/Cells/";

// The defaults describe a player with five levels open and both tutorials done. A test names just
// the fields it changes, as in Boot({.unlocked = 3, .level = 4}); designated initializers have to
// keep the order of declaration here.
struct Stored {
  // The highest level open to play: with 2, level 3 shows its lock.
  int unlocked = 5;
  // 0 while the level tutorial is still to be done, 1 after it.
  int levelCourse = 1;
  // Starting a level overwrites this, and it may lie above the unlocked level, which the developer
  // start has to cope with.
  int level = 1;
  bool course = true;  // the classic tutorial is done
};

// Without a start mode the game opens on the home screen, from where the scripts press their way
// on; with 2 it goes straight into level mode.
std::unique_ptr<GameDriver> Boot(const Stored& stored, std::optional<int> start = std::nullopt) {
  DriverOptions options;
  options.startMode = start;
  // Captured by value, so the callback does not depend on how long the caller's Stored lives.
  options.storedData = [stored](qv::PreferenceStore& prefs) {
    prefs.SetInt(StoredKeys::C_HARDUNLOCK, stored.unlocked);
    prefs.SetInt(StoredKeys::C_LEVELCOURSE, stored.levelCourse);
    prefs.SetInt(StoredKeys::C_GAMELEVEL, stored.level);
    prefs.SetInt(StoredKeys::C_COURSE, stored.course ? 1 : 0);
  };
  return std::make_unique<GameDriver>(options);
}

// The dump lines of a script; a line that is no dump (a script error) fails.
std::vector<Json> Play(GameDriver& driver, const std::string& script) {
  std::vector<Json> dumps;
  std::istringstream lines(driver.Play(script));
  for (std::string line; std::getline(lines, line);) {
    // The empty check comes first because front() on an empty string is undefined. The failure is
    // not fatal, so the dumps after a bad line are still collected and the log shows the whole
    // run.
    if (line.empty() || line.front() != '{') {
      ADD_FAILURE() << line;
      continue;
    }
    dumps.push_back(Json::parse(line));
  }
  return dumps;
}

// Works for levels on the first page only, by pressing the open face of the cell: ClickLevel(3)
// ends in "Page1/Cells/Level3/UnLock". The closing newline lets the next command be appended
// directly.
std::string ClickLevel(int level) {
  return std::string("click ") + kFirstPage + "Level" + std::to_string(level) + "/UnLock\n";
}

TEST(LevelSelectTest, HomesLevelsButtonOpensItAndALevelButtonStartsThatLevel) {
  auto driver = Boot({});
  const std::vector<Json> dumps =
      Play(*driver, "settle\ndump\nclick Canvas/Panels/Home/Modes/Levels\nsettle\ndump\n" + ClickLevel(3) + "settle\ndump\n");
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["levelPage"], -1) << "closed";
  EXPECT_EQ(dumps[1]["panels"], Json::parse(R"(["LevelSelect"])"));
  EXPECT_EQ(dumps[1]["levelPage"], 0);
  const Json& started = dumps[2];
  EXPECT_EQ(started["panels"], Json::array());
  EXPECT_EQ(started["levelPage"], -1);
  EXPECT_EQ(started["mode"], 2);
  EXPECT_EQ(started["level"], 3);
  EXPECT_EQ(started["state"], "StartWait") << "the mission banner has played; the level waits for its first shot";
  EXPECT_EQ(started["columns"], Json::parse("[[2],[16],[2],[16],[32]]")) << "level 3's starting board";
  EXPECT_FLOAT_EQ(started["clock"].get<float>(), 60);
  // The pressed level replaces the stored 1.
  EXPECT_EQ(driver->prefs().GetInt(StoredKeys::C_GAMELEVEL), 3);
  EXPECT_EQ(driver->ErrorLines(), std::vector<std::string>{});
}

TEST(LevelSelectTest, ALockedLevelsButtonStartsNothing) {
  auto driver = Boot({.unlocked = 2});
  // A locked cell is pressed on its Lock child, so the path is spelled out here instead of coming
  // from ClickLevel.
  const std::vector<Json> dumps = Play(*driver, std::string("settle\nclick Canvas/Panels/Home/Modes/Levels\nsettle\nclick ") +
                                                    kFirstPage + "Level3/Lock\nsettle\ndump\n");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["panels"], Json::parse(R"(["LevelSelect"])"));
  EXPECT_EQ(dumps[0]["mode"], 0);
  // Still the stored level, not the 3 that was pressed.
  EXPECT_EQ(dumps[0]["level"], 1);
}

struct HelpCase {
  const char* name;
  int levelCourse;
  int level;
  const char* panels;  // after the press
  const char* state;
};

TEST(LevelSelectTest, LevelOneGoesThroughTheHelpUntilTheLevelTutorialIsDone) {
  // The first two rows differ only in the tutorial flag, the first and third only in the level, so
  // together they show that the help needs both conditions: level 1 and a tutorial not done.
  const HelpCase cases[] = {
      {"level 1 before the level tutorial: the help page", 0, 1, R"(["MessageBox"])", "None"},
      {"level 1 after it: play", 1, 1, "[]", "StartWait"},
      {"level 2 before it: play", 0, 2, "[]", "StartWait"},
  };
  for (const HelpCase& row : cases) {
    SCOPED_TRACE(row.name);
    // A new game for each row, so that no level or flag saved by one row reaches the next.
    auto driver = Boot({.levelCourse = row.levelCourse});
    const std::vector<Json> dumps =
        Play(*driver, "settle\nclick Canvas/Panels/Home/Modes/Levels\nsettle\n" + ClickLevel(row.level) + "settle\ndump\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["panels"], Json::parse(row.panels));
    EXPECT_EQ(dumps[0]["state"], row.state);
    EXPECT_EQ(dumps[0]["level"], row.level);
  }
  // Closing the help page leads into the level-1 tutorial after the mission banner.
  auto driver = Boot({.levelCourse = 0});
  const std::vector<Json> dumps = Play(*driver, "settle\nclick Canvas/Panels/Home/Modes/Levels\nsettle\n" + ClickLevel(1) +
                                                    "settle\ncall MessageBox.OnClickCloseSelf()\nsettle\ndump\n");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["panels"], Json::array());
  EXPECT_EQ(dumps[0]["state"], "LevelCourse");
}

TEST(LevelSelectTest, ThePauseButtonGivesThePausedLevelUpForTheLevelSelect) {
  auto driver = Boot({.unlocked = 30});
  // The pointer is pressed at the right and dragged to the left, which pulls the second page into
  // view. The 60 frames after the release let the strip come to rest before level 28 is clicked.
  // One shot is then played, so the pause interrupts a level already under way.
  const std::vector<Json> dumps = Play(*driver,
                                       "settle\nclick Canvas/Panels/Home/Modes/Levels\nsettle\nmove 0.9 0.5\npress 0.9 0.5\n"
                                       "move 0.1 0.5\nframes 2\nrelease\nframes 60\nclick " + std::string(kSelect) +
                                       "Strip/Pages/Page2/Cells/Level28/UnLock\n"
                                       "settle\nshoot 0\nsettle\nclick Canvas/Board/HUD/PauseButton\nsettle\n"
                                       "click Canvas/Panels/Pause/Buttons/LevelSelect\nsettle\ndump\n");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["panels"], Json::parse(R"(["LevelSelect"])"));
  EXPECT_EQ(dumps[0]["levelPage"], 1) << "level 28 is on the second page";
  EXPECT_EQ(dumps[0]["state"], "None");
  // The default of -1 tells a missing key from a stored 0; only a count really written as 0
  // passes.
  EXPECT_EQ(driver->prefs().GetInt(StoredKeys::C_BRICKCOUNT, -1), 0) << "no unfinished board is kept";
}

TEST(LevelSelectTest, TheGameOverPanelsLevelsButtonOpensIt) {
  auto driver = Boot({});
  // The level is lost (its clock or the stack), the continue offer runs out:
  // the game-over panel.
  const std::vector<Json> dumps = Play(*driver,
                                       "settle\nclick Canvas/Panels/Home/Modes/Levels\nsettle\n" + ClickLevel(1) +
                                           "settle\nshoot 0\nsettle\nseconds 92\nsettle\nseconds 20\nsettle\ndump\n"
                                       "click Canvas/Panels/GameOver/Levels\nsettle\ndump\n");
  ASSERT_EQ(dumps.size(), 2u);
  // Fatal on purpose: unless the game-over panel is open, the second dump says nothing about its
  // button.
  ASSERT_EQ(dumps[0]["panels"], Json::parse(R"(["GameOver"])"));
  EXPECT_EQ(dumps[1]["panels"], Json::parse(R"(["LevelSelect"])"));
}

TEST(LevelSelectTest, TheDeveloperStartInLevelModeDoesWhatTheStoredLevelsButtonDoes) {
  // The stored level 4 is past the unlocked 3: level 3 is played.
  std::vector<Json> byButton;
  {
    // The inner block ends this game before the second one boots; only the parsed dumps outlive
    // it.
    auto pressed = Boot({.unlocked = 3, .level = 4});
    byButton = Play(*pressed, "settle\nclick Canvas/Panels/Home/Modes/Levels\nsettle\n" + ClickLevel(3) +
                                  "settle\ndump\nshoot 0\nsettle\ndump\n");
  }
  auto started = Boot({.unlocked = 3, .level = 4}, 2);
  const std::vector<Json> byStart = Play(*started, "settle\ndump\nshoot 0\nsettle\ndump\n");
  ASSERT_EQ(byStart.size(), 2u);
  ASSERT_EQ(byButton.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Index 0 is the level just started, index 1 the same level after one shot into column 0, so
    // the two routes have to agree in play as well as at the start.
    for (const char* field : {"mode", "level", "state", "columns", "clock", "gameWin", "panels", "money"}) {
      EXPECT_EQ(byStart[i][field], byButton[i][field]) << field;
    }
  }
  // The loop shows only that both routes agree. These checks pin the values themselves, so a
  // mistake common to both would still be noticed.
  EXPECT_EQ(byStart[0]["level"], 3);
  EXPECT_FLOAT_EQ(byStart[0]["clock"].get<float>(), 60) << "the level's clock, not 0";
  EXPECT_EQ(byStart[1]["gameWin"], false) << "the first shot wins nothing";
  EXPECT_EQ(started->prefs().GetInt(StoredKeys::C_HARDUNLOCK), 3) << "and unlocks nothing";
  EXPECT_EQ(started->ErrorLines(), std::vector<std::string>{});
}

TEST(LevelSelectTest, TheDeveloperStartOfALockedLevelModePlaysLevelOneThroughItsHelp) {
  // The stored level is held within the open ones but never below 1: 4 with 3 unlocked gave 3
  // above, and 9 with none unlocked gives 1, not 0.
  auto driver = Boot({.unlocked = 0, .levelCourse = 0, .level = 9}, 2);
  const std::vector<Json> dumps = Play(*driver, "settle\ndump\n");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["level"], 1);
  EXPECT_EQ(dumps[0]["mode"], 2);
  EXPECT_EQ(dumps[0]["panels"], Json::parse(R"(["MessageBox"])"));
}

TEST(LevelSelectTest, TheDeveloperStartInLevelModePlaysAStoredBoardOnInItsLevel) {
  // Boot has no fields for a board, so the options are filled by hand.
  DriverOptions options;
  options.startMode = 2;
  options.storedData = [](qv::PreferenceStore& prefs) {
    prefs.SetInt(StoredKeys::C_HARDUNLOCK, 5);
    prefs.SetInt(StoredKeys::C_LEVELCOURSE, 1);
    prefs.SetInt(StoredKeys::C_GAMELEVEL, 2);
    prefs.SetInt(StoredKeys::C_BRICKCOUNT, 1);
    // The key is the column's index counted from 0 and the value its bricks, so this single 4
    // comes back as columns[2], and the brick count above is 1 to match.
    prefs.SetString("2", "4");
    prefs.SetFloat(StoredKeys::C_GAMINGTIME, 30);
  };
  GameDriver driver(options);
  const std::vector<Json> dumps = Play(driver, "settle\ndump\n");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["mode"], 2);
  EXPECT_EQ(dumps[0]["level"], 2);
  EXPECT_EQ(dumps[0]["columns"], Json::parse("[[],[],[4],[],[]]")) << "the stored board, not the level's";
  EXPECT_FLOAT_EQ(dumps[0]["clock"].get<float>(), 30);
  EXPECT_EQ(dumps[0]["panels"], Json::array());
  EXPECT_EQ(dumps[0]["state"], "StartWait");
}

}  // namespace
