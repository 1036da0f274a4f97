/*
 * Pins down how JSON text becomes a ShootLevelJson, first through ReadJson::Parse on text in
 * memory, then through ReadJson::GetT on files. Failure has two sizes: text that is not JSON or
 * has no Data list gives no table, while a bad record is dropped with an error line and its
 * neighbours stay. Parse returns its errors beside the table; GetT writes them to the engine log
 * with the table's path in front.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/ReadJson.h"
#include "data/ShootLevel.h"
#include "support/ResourcesFixture.h"

namespace {

using Lines = std::vector<std::string>;

struct ParseCase {
  const char* name;
  std::string text;
  bool table;             // a table comes back
  std::vector<int> levels;  // the Level of each record read, in order
  // Compared whole and in order; an empty list means that no error may be reported.
  Lines errors;
};

// The index in an error is the position in the file: in [5, {"Level": 2}] the 5 is Data[0], and
// the table then holds one record. 4294967296 is 2 to the power 32, which would turn into 0 if it
// were cut to 32 bits, hence the range error. 1e999 fits no double and spoils the whole text,
// while 1e300 fits a double but no float and costs only its record. A null is a wrong type, not a
// missing key.
const std::vector<ParseCase> kParseCases = {
    {"an empty Data list", R"({"Data": []})", true, {}, {}},
    {"records in file order", R"({"Data": [{"Level": 3}, {"Level": 1}, {"Level": 2}]})", true, {3, 1, 2}, {}},
    {"keys other than Data are ignored", R"({"Version": 2, "Data": [{"Level": 1}]})", true, {1}, {}},
    {"not JSON", R"({"Data": [)", false, {}, {"is not valid JSON"}},
    {"no text", "", false, {}, {"is not valid JSON"}},
    {"a number too large for a double", R"({"Data": [{"Time": 1e999}]})", false, {}, {"is not valid JSON"}},
    {"a list at the top", R"([{"Level": 1}])", false, {}, {"expected an object with a \"Data\" list"}},
    {"no Data key", R"({"data": []})", false, {}, {"expected an object with a \"Data\" list"}},
    {"Data that is no list", R"({"Data": {"Level": 1}})", false, {}, {"expected an object with a \"Data\" list"}},
    {"a record that is no object", R"({"Data": [5, {"Level": 2}]})", true, {2},
     {"Data[0]: expected an object; the record is left out"}},
    {"a level written as text", R"({"Data": [{"Level": "3"}, {"Level": 4}]})", true, {4},
     {"Data[0]: Level: expected an integer; the record is left out"}},
    {"a level with a fraction", R"({"Data": [{"Level": 3.5}]})", true, {},
     {"Data[0]: Level: expected an integer; the record is left out"}},
    {"a level past int", R"({"Data": [{"Level": 4294967296}]})", true, {},
     {"Data[0]: Level: integer out of range; the record is left out"}},
    {"a negative level past int", R"({"Data": [{"Level": -4294967296}]})", true, {},
     {"Data[0]: Level: integer out of range; the record is left out"}},
    {"a picture written as a number", R"({"Data": [{"Level": 1, "Picture": 5}]})", true, {},
     {"Data[0]: Picture: expected a string; the record is left out"}},
    {"a time written as text", R"({"Data": [{"Level": 1, "Time": "60"}]})", true, {},
     {"Data[0]: Time: expected a number; the record is left out"}},
    {"a time past float", R"({"Data": [{"Level": 1, "Time": 1e300}]})", true, {},
     {"Data[0]: Time: number out of range; the record is left out"}},
    {"a mission kind by name", R"({"Data": [{"Level": 1, "type": "Existnum"}]})", true, {},
     {"Data[0]: type: expected an integer; the record is left out"}},
    {"a null weight", R"({"Data": [{"Level": 1, "N2": null}]})", true, {},
     {"Data[0]: N2: expected an integer; the record is left out"}},
};

TEST(ReadJsonParseTest, ReadsTablesAndReportsWhatIsWrong) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(c.name);
    TableRead<ShootLevelJson> read = ReadJson::Parse<ShootLevelJson>(c.text);
    // A mismatch here ends the test, so the cases after it do not run.
    ASSERT_EQ(read.table != nullptr, c.table);
    std::vector<int> levels;
    // Without a table the list stays empty, which is what those cases expect.
    if (read.table) {
      for (const ShootLevel& record : read.table->Data) levels.push_back(record.Level);
    }
    EXPECT_EQ(levels, c.levels);
    EXPECT_EQ(read.errors, c.errors);
  }
}

TEST(ReadJsonParseTest, MissingKeysKeepTheDefaultsAndUnknownKeysAreIgnored) {
  // Only Level and N64 are known keys here. "picture" differs from Picture in case, so it counts
  // as unknown, like "Colour" and the nested "Extra", and none of them gives an error.
  TableRead<ShootLevelJson> read = ReadJson::Parse<ShootLevelJson>(
      R"({"Data": [{"Level": 7, "N64": 30, "Colour": "red", "picture": "2,4", "Extra": {"deep": [1, 2]}}]})");
  ASSERT_NE(read.table, nullptr);
  ASSERT_EQ(read.table->Data.size(), 1u);
  EXPECT_TRUE(read.errors.empty());
  const ShootLevel& record = read.table->Data[0];
  EXPECT_EQ(record.Level, 7);
  EXPECT_EQ(record.N64, 30);
  EXPECT_EQ(record.Picture, "") << "keys are case-sensitive";
  EXPECT_EQ(record.Speedlevel, 0);
  EXPECT_EQ(record.N2, 0);
  EXPECT_FLOAT_EQ(record.Time, 0);
  // Compared as a number, since a record without a "type" key holds 0, which is no declared kind.
  EXPECT_EQ(static_cast<int>(record.type), 0);
  EXPECT_EQ(record.detail, "");
  EXPECT_EQ(record.Reward, 0);
}

// The thirteen weights all differ, so two fields read from each other's keys would be noticed.
TEST(ReadJsonParseTest, FillsEveryFieldByName) {
  TableRead<ShootLevelJson> read = ReadJson::Parse<ShootLevelJson>(R"({"Data": [{
      "Level": 12, "Speedlevel": 3, "N2": 1, "N4": 2, "N8": 3, "N16": 4, "N32": 5, "N64": 6, "N128": 7,
      "N256": 8, "N512": 9, "N1024": 10, "N2048": 11, "N4096": 12, "N8192": 13,
      "Picture": "2,,4", "Time": 90.25, "type": 3, "detail": "16,2", "Reward": 35}]})");
  ASSERT_NE(read.table, nullptr);
  ASSERT_EQ(read.table->Data.size(), 1u);
  const ShootLevel& record = read.table->Data[0];
  EXPECT_EQ(record.Level, 12);
  EXPECT_EQ(record.Speedlevel, 3);
  int expectedWeight = 1;
  // The block value doubles while the expected weight goes up by one: 2 has weight 1, 16 has 4,
  // 8192 has 13. WeightOf must therefore pick the field that belongs to the value.
  for (int value = 2; value <= 8192; value *= 2, ++expectedWeight) {
    EXPECT_EQ(record.WeightOf(value), expectedWeight) << "N" << value;
  }
  EXPECT_EQ(record.Picture, "2,,4");
  EXPECT_FLOAT_EQ(record.Time, 90.25f);
  EXPECT_EQ(record.type, Missiontype::Existnum);
  EXPECT_EQ(record.detail, "16,2");
  EXPECT_EQ(record.Reward, 35);
}

// A type has to be an integer, but its range is not checked: 0 and 5 come through unchanged. Code
// that uses the kind must be ready for values outside the enum. The records also lack a Level and
// are still kept.
TEST(ReadJsonParseTest, AMissionKindThatIsNotDeclaredIsKept) {
  TableRead<ShootLevelJson> read = ReadJson::Parse<ShootLevelJson>(R"({"Data": [{"type": 0}, {"type": 5}]})");
  ASSERT_NE(read.table, nullptr);
  ASSERT_EQ(read.table->Data.size(), 2u);
  EXPECT_EQ(static_cast<int>(read.table->Data[0].type), 0);
  EXPECT_EQ(static_cast<int>(read.table->Data[1].type), 5);
}

// GetT reads "Json/<name>" from a resources folder of the test's own.
class ReadJsonGetTest : public qv::test::ResourcesFixture {
 protected:
  ReadJsonGetTest() { std::filesystem::create_directories(resourceFolder() / "Json"); }

  // Takes the same bare name that GetT is given; the folder and the extension are added here.
  void Write(const std::string& name, const std::string& text) { WriteResource("Json/" + name + ".json", text); }
};

// The caller has to report a missing table itself, because a null result comes without a log line
// in this case.
TEST_F(ReadJsonGetTest, AMissingTableIsNoneWithoutAnErrorLine) {
  EXPECT_EQ(ReadJson::GetT<ShootLevelJson>("Level"), nullptr);
  EXPECT_TRUE(engine_.log.Captured().empty());
}

TEST_F(ReadJsonGetTest, AMalformedTableIsNoneWithOneErrorLine) {
  Write("Level", R"({"Data": [{"Level": 1},)");
  EXPECT_EQ(ReadJson::GetT<ShootLevelJson>("Level"), nullptr);
  // Must hold before the first line is read below, as an empty log has no element 0.
  ASSERT_EQ(engine_.log.Captured().size(), 1u);
  EXPECT_EQ(engine_.log.Captured()[0].text, "ReadJson.GetT Json/Level: is not valid JSON");
  EXPECT_EQ(engine_.log.Captured()[0].level, qv::LogLevel::Error);
}

TEST_F(ReadJsonGetTest, ReadsTheNamedTableAnewOnEveryCall) {
  // The second record has a word for its Level, so the table comes back with one record and the
  // log names Data[1].
  Write("Level", R"({"Data": [{"Level": 1}, {"Level": "two"}]})");
  std::unique_ptr<ShootLevelJson> first = ReadJson::GetT<ShootLevelJson>("Level");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Data.size(), 1u);
  // Looks for part of the line only; the ending about the record being left out is not compared.
  EXPECT_TRUE(engine_.log.Contains("ReadJson.GetT Json/Level: Data[1]: Level: expected an integer"));

  // The same file now holds two good records, so a table remembered from the first call would show
  // up by its size of 1.
  Write("Level", R"({"Data": [{"Level": 1}, {"Level": 2}]})");
  std::unique_ptr<ShootLevelJson> second = ReadJson::GetT<ShootLevelJson>("Level");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Data.size(), 2u);
  // The first table is still held at this point, so its address cannot have been reused; different
  // pointers mean a separate table that the caller owns.
  EXPECT_NE(first.get(), second.get());
  // No Other.json was written, so a null here shows that GetT does not fall back on Level.json.
  EXPECT_EQ(ReadJson::GetT<ShootLevelJson>("Other"), nullptr) << "the name picks the file";
}

}  // namespace
