/*
 * Checks how the text of a script becomes a list of commands. ParseScript drops comments and blank
 * lines and gives one command for each remaining line, with its line number and its text for later
 * messages. One bad line refuses the whole script and fills the error string instead. LoadScript
 * does the same for a file and puts the path in front of the message. What a line names in the
 * game, such as a handler or an object, is not looked up at this stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Script.h"
#include "support/TestFiles.h"

namespace {

using Kind = ScriptCommand::Kind;

// One line and the command it must give. Fields a row leaves out keep their defaults and are
// compared too, so a command that fills a field belonging to another kind fails its row.
struct GoodLine {
  std::string text;
  Kind kind;
  int64_t frames = 0;
  qv::Vec2 viewport;
  std::string call;
  // The column for shoot, the block value for next.
  int number = 0;
  std::string object = {};
};

TEST(ScriptParserTest, ReadsEveryCommand) {
  // A second is 60 frames, so 0.5 gives 30, and 0.01, which is 0.6 of a frame, gives 1; a plain 0
  // stays 0. A # starts a comment only outside quotes, so Panel.Open("#1") keeps its own while the
  // text from the next one on is dropped. Blanks around the line, including a carriage return at
  // its end, do not count.
  const GoodLine table[] = {
      {"frames 12", Kind::Frames, 12, {}, ""},
      {"frames 0", Kind::Frames, 0, {}, ""},
      {"seconds 0.5", Kind::Frames, 30, {}, ""},
      {"seconds 1", Kind::Frames, 60, {}, ""},
      {"seconds 0.01", Kind::Frames, 1, {}, ""},  // a wait never rounds to nothing
      {"seconds 0", Kind::Frames, 0, {}, ""},
      {"press 0.5 0.25", Kind::Press, 0, {0.5f, 0.25f}, ""},
      {"move 0 1", Kind::Move, 0, {0, 1}, ""},
      {"tap 1 0", Kind::Tap, 0, {1, 0}, ""},
      {"release", Kind::Release, 0, {}, ""},
      {"dump", Kind::Dump, 0, {}, ""},
      {"quit", Kind::Quit, 0, {}, ""},
      {"call GameManager.GameStart(0)", Kind::Call, 0, {}, "GameManager.GameStart(0)"},
      {"call   Panel.Open(\"Home\", 3)  ", Kind::Call, 0, {}, "Panel.Open(\"Home\", 3)"},
      {"call Panel.Open(\"#1\") # a '#' in quotes stays", Kind::Call, 0, {}, "Panel.Open(\"#1\")"},
      {"\t frames 3 # wait a little\r", Kind::Frames, 3, {}, ""},
      {"shoot 0", Kind::Shoot, 0, {}, "", 0},
      {"shoot 4", Kind::Shoot, 0, {}, "", 4},
      {"settle", Kind::Settle, 0, {}, ""},
      {"next 2", Kind::Next, 0, {}, "", 2},
      {"next 8192", Kind::Next, 0, {}, "", 8192},
      {"click Canvas/Panels/Home/Play", Kind::Click, 0, {}, "", 0, "Canvas/Panels/Home/Play"},
      {"  click Nowhere/Yet   # looked up when the line runs", Kind::Click, 0, {}, "", 0, "Nowhere/Yet"},
      {"tryclick Canvas/Panels/Pop/Dialog/Continue", Kind::TryClick, 0, {}, "", 0, "Canvas/Panels/Pop/Dialog/Continue"},
  };
  for (const GoodLine& row : table) {
    SCOPED_TRACE(row.text);
    std::string error;
    const auto script = ParseScript(row.text, error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->size(), 1u);
    const ScriptCommand& command = script->front();
    EXPECT_EQ(command.kind, row.kind);
    EXPECT_EQ(command.line, 1);
    EXPECT_EQ(command.frames, row.frames);
    EXPECT_FLOAT_EQ(command.viewport.x, row.viewport.x);
    EXPECT_FLOAT_EQ(command.viewport.y, row.viewport.y);
    EXPECT_EQ(command.call, row.call);
    EXPECT_EQ(command.number, row.number);
    EXPECT_EQ(command.object, row.object);
  }
}

TEST(ScriptParserTest, SkipsCommentsAndBlankLinesButCountsThem) {
  std::string error;
  const auto script = ParseScript("# a bug report\n\n   \nframes 2\r\n  # aside\ndump\nquit", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->size(), 3u);
  EXPECT_EQ((*script)[0].line, 4);
  EXPECT_EQ((*script)[1].line, 6);
  EXPECT_EQ((*script)[2].line, 7);
  EXPECT_EQ((*script)[2].kind, Kind::Quit);
  EXPECT_EQ((*script)[0].text, "frames 2") << "the line as messages quote it: no blanks around";
  const auto commented = ParseScript("  click Canvas/Board   # the board\n", error);
  ASSERT_TRUE(commented) << error;
  EXPECT_EQ(commented->front().text, "click Canvas/Board") << "nor its comment";

  // A script with nothing to do is a valid, empty list, which is not the same as the missing
  // result of a refused one.
  const auto empty = ParseScript("# nothing to do\n\n", error);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST(ScriptParserTest, RefusesTheWholeScriptNamingTheLine) {
  struct BadScript {
    std::string text;
    std::string error;
  };
  const BadScript table[] = {
      {"fly 3", "line 1: unknown command: fly 3"},
      {"frames 1\ndump\n\n  Frames 2  ", "line 4: unknown command: Frames 2"},
      {"frames", "line 1: frames needs one whole number, 0 or more: frames"},
      {"frames -1", "line 1: frames needs one whole number, 0 or more: frames -1"},
      {"frames 1.5", "line 1: frames needs one whole number, 0 or more: frames 1.5"},
      {"frames 2 3", "line 1: frames needs one whole number, 0 or more: frames 2 3"},
      {"seconds -0.5", "line 1: seconds needs one number of seconds, from 0 to 10000000: seconds -0.5"},
      {"seconds nan", "line 1: seconds needs one number of seconds, from 0 to 10000000: seconds nan"},
      {"seconds 1e300", "line 1: seconds needs one number of seconds, from 0 to 10000000: seconds 1e300"},
      {"press 0.5", "line 1: press needs X Y, fractions of the screen from 0 to 1: press 0.5"},
      {"move 0.5 1.5", "line 1: move needs X Y, fractions of the screen from 0 to 1: move 0.5 1.5"},
      {"tap -0.1 0.5", "line 1: tap needs X Y, fractions of the screen from 0 to 1: tap -0.1 0.5"},
      {"tap 0.5 half", "line 1: tap needs X Y, fractions of the screen from 0 to 1: tap 0.5 half"},
      {"tap 0.5 0.5 0.5", "line 1: tap needs X Y, fractions of the screen from 0 to 1: tap 0.5 0.5 0.5"},
      {"release now", "line 1: release takes no arguments: release now"},
      {"dump all", "line 1: dump takes no arguments: dump all"},
      {"quit 0", "line 1: quit takes no arguments: quit 0"},
      {"shoot 5", "line 1: shoot needs a column from 0 to 4: shoot 5"},
      {"shoot -1", "line 1: shoot needs a column from 0 to 4: shoot -1"},
      {"shoot", "line 1: shoot needs a column from 0 to 4: shoot"},
      {"shoot 1 2", "line 1: shoot needs a column from 0 to 4: shoot 1 2"},
      {"settle 3", "line 1: settle takes no arguments: settle 3"},
      {"next 3", "line 1: next needs a block value: a power of two from 2 to 8192: next 3"},
      {"next 1", "line 1: next needs a block value: a power of two from 2 to 8192: next 1"},
      {"next 16384", "line 1: next needs a block value: a power of two from 2 to 8192: next 16384"},
      {"next -2", "line 1: next needs a block value: a power of two from 2 to 8192: next -2"},
      {"click", "line 1: click needs one object path, such as Canvas/Panels/Home/Play: click"},
      {"click Canvas/Panels Home", "line 1: click needs one object path, such as Canvas/Panels/Home/Play: click Canvas/Panels Home"},
      {"tryclick", "line 1: tryclick needs one object path, such as Canvas/Panels/Home/Play: tryclick"},
      {"call", "line 1: call needs a handler, such as GameManager.GameStart(0): call"},
      {"call   # nothing", "line 1: call needs a handler, such as GameManager.GameStart(0): call   # nothing"},
  };
  for (const BadScript& row : table) {
    SCOPED_TRACE(row.text);
    std::string error;
    // No result at all, even when good lines came before the bad one, as in the row whose fourth
    // line fails.
    EXPECT_FALSE(ParseScript(row.text, error));
    EXPECT_EQ(error, row.error);
  }
}

TEST(ScriptParserTest, LoadsAFileAndNamesItInMistakes) {
  qv::test::TempFolder folder;
  const auto good = folder.path() / "good.txt";
  const auto bad = folder.path() / "bad.txt";
  qv::test::WriteBytes(good, "frames 1\ndump\n");
  qv::test::WriteBytes(bad, "frames 1\nwait 3\n");
  std::string error;
  const auto script = LoadScript(good, error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->size(), 2u);

  EXPECT_FALSE(LoadScript(bad, error));
  EXPECT_EQ(error, bad.string() + " line 2: unknown command: wait 3");
  // A file that cannot be read has no line to name, so the message gives just the path.
  EXPECT_FALSE(LoadScript(folder.path() / "missing.txt", error));
  EXPECT_EQ(error, "cannot read the script " + (folder.path() / "missing.txt").string());
}

}  // namespace
