/*
 * Feeds small hand-built JSON texts to ParseLevelTable and checks which levels are filed and which
 * error lines come back, then does the same one layer up with GameLevelManger::LoadJsonData.
 * Record and Table build the texts for both halves. The parser tests work on strings alone, while
 * the loader tests write Json/Level.json first, load it, and read the outcome from m_levelData and
 * the captured log. Most expectations compare whole error texts, so a change of wording in the
 * parser or the loader has to be repeated here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/GameLevelManger.h"
#include "data/LevelTable.h"
#include "support/ResourcesFixture.h"

namespace {

using Lines = std::vector<std::string>;

// The picture and detail are pasted in without escaping, so a quote or backslash in them would
// change the JSON around them. Speedlevel is not written, and these records are still expected to
// be filed without an error about it.
std::string Record(int level, const std::string& picture, int type, const std::string& detail) {
  return R"({"Level": )" + std::to_string(level) + R"(, "Picture": ")" + picture + R"(", "type": )" +
         std::to_string(type) + R"(, "detail": ")" + detail + R"(", "Time": 60, "N2": 10, "Reward": 5})";
}

std::string Table(const std::vector<std::string>& records) {
  std::string text = R"({"Data": [)";
  // The separator goes before each record but the first: two records a and b give "a, b", and an
  // empty list gives {"Data": []}.
  for (size_t i = 0; i < records.size(); ++i) text += (i ? ", " : "") + records[i];
  return text + "]}";
}

// The numbers come out in the table's own iteration order. The first case passes level 2 before
// level 1 and expects {1, 2}, so the comparison relies on ascending keys.
std::vector<int> LevelNumbers(const LevelTable& table) {
  std::vector<int> numbers;
  for (const auto& [number, record] : table.levels) {
    // The key and the Level inside the record are two copies of one number and must agree.
    EXPECT_EQ(record.Level, number);
    numbers.push_back(number);
  }
  return numbers;
}

struct TableCase {
  const char* name;
  std::string text;
  // The levels that stay, in ascending order.
  std::vector<int> levels;
  // Compared as a whole, so the order and the number of lines count as well as their wording.
  Lines errors;
};

// Pieces are counted from 0, so "2,four" complains about piece 1, while the empty piece in "2,,4"
// is accepted. An error line does not always cost the level: a mission without a demand is
// reported but kept. In the detail "3,1" the 3 is no power of two, so nothing is left to ask for;
// "16,1" in the same table is a real demand and gets no line.
const std::vector<TableCase> kTableCases = {
    {"sound records are filed under their level",
     Table({Record(2, "4,8", 2, "16,1"), Record(1, "2,,4", 1, "0,0,8")}), {1, 2}, {}},
    {"a word in the Picture leaves the level out",
     Table({Record(1, "2,4", 1, "8"), Record(2, "2,four", 1, "8"), Record(3, "2", 1, "8")}), {1, 3},
     {"level 2: Picture piece 1 \"four\" is not a decimal integer; the level is left out"}},
    {"a word in the detail leaves the level out",
     Table({Record(1, "2", 3, "16,two"), Record(2, "2", 1, "8")}), {2},
     {"level 1: detail piece 1 \"two\" is not a decimal integer; the level is left out"}},
    {"a level listed twice keeps the first",
     Table({Record(1, "2", 1, "8"), Record(1, "4", 1, "16")}), {1}, {"level 1 is listed twice; the first is kept"}},
    {"an odd detail is not a reason to leave a level out", Table({Record(1, "2", 2, "16,1,32")}), {1}, {}},
    {"an empty Picture is left to the level's preparation", Table({Record(1, "", 2, "16,1")}), {1}, {}},
    {"record errors come first", Table({R"({"Level": "x"})", Record(1, "2,y", 1, "8")}), {},
     {"Data[0]: Level: expected an integer; the record is left out",
      "level 1: Picture piece 1 \"y\" is not a decimal integer; the level is left out"}},
    {"a mission that asks for nothing keeps its level with one line each",
     Table({Record(1, "2", 0, "8"), Record(2, "2", 1, "0,0,0"), Record(3, "2", 2, "16,0"), Record(4, "2", 3, "3,1"),
            Record(5, "2", 2, "16,1")}),
     {1, 2, 3, 4, 5},
     {"level 1: its mission asks for nothing; the level can never be won",
      "level 2: its mission asks for nothing; the level can never be won",
      "level 3: its mission asks for nothing; the level can never be won",
      "level 4: its mission asks for nothing; the level can never be won"}},
    {"malformed text is an empty table", "{\"Data\": [", {}, {"is not valid JSON"}},
};

TEST(LevelTableTest, FilesRecordsAndRejectsUnusableOnes) {
  for (const TableCase& c : kTableCases) {
    SCOPED_TRACE(c.name);
    const LevelTable table = ParseLevelTable(c.text);
    EXPECT_EQ(LevelNumbers(table), c.levels);
    EXPECT_EQ(table.errors, c.errors);
  }
}

// The table case for duplicates sees only the level number, which both records share. Here the
// Picture tells them apart: "2" belongs to the first, "4" to the second.
TEST(LevelTableTest, TheFirstOfTwoEqualLevelsIsTheOneKept) {
  const LevelTable table = ParseLevelTable(Table({Record(1, "2", 1, "8"), Record(1, "4", 1, "16")}));
  // An assertion, because at(1) below throws when the level is absent.
  ASSERT_EQ(table.levels.count(1), 1u);
  EXPECT_EQ(table.levels.at(1).Picture, "2");
}

std::string Repeat(const std::string& piece, size_t times) {
  std::string text;
  // Reserving the full length up front spares the repeated growth for texts of up to 100000
  // pieces.
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Texts an attacker or a broken editor could hand the parser: each must give
// a sound table (possibly empty) and an error line, never a crash.
struct HostileCase {
  const char* name;
  std::string text;
  // A count of filed levels here, not their numbers as in TableCase.
  size_t levels;
  // Whether there is any error line at all; the wording is left open.
  bool errors;
};

TEST(LevelTableTest, HostileTextsGiveSoundTables) {
  // Size alone is no error: the long detail has 1 + 20000 + 1 = 20002 pieces, which is 10001
  // pairs, and its level is kept. Nesting inside a field the table does not use keeps its level
  // too. The zero byte is built with a count because a plain "\0" literal would convert to an
  // empty string.
  const std::vector<HostileCase> cases = {
      {"deep nesting", Repeat("[", 100000) + Repeat("]", 100000), 0, true},
      {"deep nesting inside a record", R"({"Data": [{"Level": 1, "type": 1, "detail": "8", "Extra": )" + Repeat("[", 20000) +
                                           Repeat("]", 20000) + "}]}",
       1, false},
      {"deep nesting left open", R"({"Data": )" + Repeat("{\"a\":", 20000), 0, true},
      {"huge integers", Table({R"({"Level": 123456789012345678901234567890})"}), 0, true},
      {"huge weights", Table({R"({"Level": 1, "N2": 99999999999})"}), 0, true},
      {"huge Picture numbers", Table({Record(1, "2,99999999999999999999", 1, "8")}), 0, true},
      {"a Picture of a hundred thousand empty cells", Table({Record(1, Repeat(",", 100000), 1, "8")}), 1, false},
      {"a detail of ten thousand pairs", Table({Record(1, "2", 2, "16" + Repeat(",1,16", 10000) + ",1")}), 1,
       false},
      {"every field of the wrong type",
       Table({R"({"Level": [], "Speedlevel": {}, "Picture": [], "Time": true, "type": "1", "detail": 3})"}), 0, true},
      {"a string where the table should be", R"("Data")", 0, true},
      {"null", "null", 0, true},
      {"a lone zero byte", std::string(1, '\0'), 0, true},
      {"broken UTF-8 in a text", Table({Record(1, "2\xff\xfe", 1, "8")}), 0, true},
      {"a level numbered 0 is filed (no one can choose it)", Table({Record(0, "2", 1, "8")}), 1, false},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelTable table = ParseLevelTable(c.text);
    EXPECT_EQ(table.levels.size(), c.levels);
    EXPECT_EQ(!table.errors.empty(), c.errors);
  }
}

// LoadJsonData against a resources folder of the test's own.
class LevelLoadTest : public qv::test::ResourcesFixture {
 protected:
  // The Json folder has to exist before a test writes the table into it. No table is written or
  // loaded here, so each test decides what LoadJsonData finds.
  LevelLoadTest() {
    std::filesystem::create_directories(resourceFolder() / "Json");
    levels_ = scene_->CreateObject("Levels").AddComponent<GameLevelManger>();
  }
  void WriteTable(const std::string& text) { WriteResource("Json/Level.json", text); }
  // Takes every captured line whatever its level, so the exact comparisons below also fail on an
  // additional line that is not an error.
  Lines ErrorLines() const {
    Lines lines;
    for (const qv::LogLine& line : engine_.log.Captured()) lines.push_back(line.text);
    return lines;
  }

  GameLevelManger* levels_;
};

TEST_F(LevelLoadTest, AMissingTableIsAnErrorLineAndNoLevels) {
  // A level planted beforehand shows that a failed load empties the table instead of leaving old
  // levels in it.
  levels_->m_levelData[5] = ShootLevel{};
  levels_->LoadJsonData();
  EXPECT_EQ(levels_->LevelCount(), 0);
  EXPECT_EQ(ErrorLines(),
            Lines{"GameLevelManger.LoadJsonData the level table Json/Level is missing or unreadable; there are no levels"});
}

TEST_F(LevelLoadTest, AMalformedTableIsErrorLinesAndNoLevels) {
  // The array is never closed. The one complete record before the damage must not be filed either.
  WriteTable(R"({"Data": [{"Level": 1}})");
  levels_->m_levelData[5] = ShootLevel{};
  levels_->LoadJsonData();
  EXPECT_EQ(levels_->LevelCount(), 0);
  EXPECT_EQ(ErrorLines(),
            Lines{"GameLevelManger.LoadJsonData the level table Json/Level is not valid JSON; there are no levels"});
}

TEST_F(LevelLoadTest, UnusableLevelsAreLeftOutWithALineEach) {
  // Only level 2 has an unreadable piece; its neighbours on both sides must survive it.
  WriteTable(Table({Record(1, "2", 1, "8"), Record(2, "2,x", 1, "8"), Record(3, "4", 2, "8,1")}));
  levels_->LoadJsonData();
  EXPECT_EQ(levels_->LevelCount(), 2);
  EXPECT_EQ(levels_->m_levelData.count(2), 0u);
  // The parser's own line, with the loader's name put in front.
  EXPECT_EQ(ErrorLines(), Lines{"GameLevelManger.LoadJsonData level 2: Picture piece 1 \"x\" is not a decimal "
                                "integer; the level is left out"});
}

}  // namespace
