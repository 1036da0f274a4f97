#include "data/SnapshotText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct ColumnCase {
  std::string text;
  std::optional<std::vector<int>> expected;
};

TEST(SnapshotTextTest, ColumnTextsParseOnlyWholeBlockValues) {
  const std::vector<ColumnCase> cases = {
      {"2:16:4", std::vector<int>{2, 16, 4}},
      {"", std::vector<int>{}},
      {"-1:8192:16384", std::vector<int>{-1, 8192, 16384}},
      {"2::4", std::nullopt},      // an empty piece
      {"2:x:4", std::nullopt},     // not a number
      {" 2", std::nullopt},        // blanks are not decimal
      {"+2", std::nullopt},        // nor a plus sign
      {"2.0", std::nullopt},       // nor a fraction
      {"2:", std::nullopt},        // a trailing colon leaves an empty piece
      {"6", std::nullopt},         // not a power of two
      {"1", std::nullopt},         // below the smallest block
      {"0", std::nullopt},
      {"-2", std::nullopt},
      {"32768", std::nullopt},     // past one doubling above the largest block
      {"99999999999", std::nullopt},  // does not fit 32 bits
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE("column text \"" + c.text + "\"");
    EXPECT_EQ(ParseColumn(c.text), c.expected);
  }
}

TEST(SnapshotTextTest, ColumnTextRoundTrips) {
  const std::vector<int> column = {2, 16, 4, -1, 8192};
  EXPECT_EQ(FormatColumn(column), "2:16:4:-1:8192");
  EXPECT_EQ(ParseColumn(FormatColumn(column)), column);
  EXPECT_EQ(FormatColumn({}), "");
}

struct MergeCase {
  std::string text;
  std::optional<std::vector<int>> counters;  // of 2, 4, ..., 8192
};

TEST(SnapshotTextTest, MergeCountTextIsReadAsExactlyThirteenCounters) {
  const std::vector<MergeCase> cases = {
      {"0:3:1:0:0:0:0:0:0:0:0:0:0", std::vector<int>{0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"", std::vector<int>(13, 0)},
      {"5:6", std::vector<int>{5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // missing ones are 0
      {"1:2:3:4:5:6:7:8:9:10:11:12:13:14:15",
       std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},  // extra ones are ignored
      {"1:two:3", std::nullopt},
      {"1:2:3:4:5:6:7:8:9:10:11:12:13:x", std::nullopt},  // a damaged extra piece still marks damage
      {"1::3", std::nullopt},
  };
  const std::vector<int> values = MergeCounterValues();
  for (const MergeCase& c : cases) {
    SCOPED_TRACE("merge-count text \"" + c.text + "\"");
    const auto parsed = ParseMergeCounts(c.text);
    ASSERT_EQ(parsed.has_value(), c.counters.has_value());
    if (!parsed) continue;
    ASSERT_EQ(parsed->size(), 13u);
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(parsed->at(values[i]), (*c.counters)[i]) << values[i];
  }
}

TEST(SnapshotTextTest, MergeCountTextWritesAllThirteenInValueOrder) {
  EXPECT_EQ(FormatMergeCounts({{4, 3}, {8, 1}}), "0:3:1:0:0:0:0:0:0:0:0:0:0");
  EXPECT_EQ(FormatMergeCounts({{8192, 2}, {2, 7}, {3, 99}}), "7:0:0:0:0:0:0:0:0:0:0:0:2");
}

struct OwnedCase {
  std::string text;
  std::vector<SkinType> owned;
};

TEST(SnapshotTextTest, OwnedSkinListGrantsNamedSkinsAndSkipsTheRest) {
  const std::vector<OwnedCase> cases = {
      {":1:11", {SkinType::DAY, SkinType::Wooden}},
      {"", {}},
      {":11:3", {SkinType::Wooden, SkinType::NEON}},
      {"::3::", {SkinType::NEON}},
      {":NEON:City", {SkinType::NEON, SkinType::City}},  // names are accepted too
      {":12:-1:neon:7", {SkinType::IceWorld}},           // undeclared numbers and names are skipped
  };
  for (const OwnedCase& c : cases) {
    SCOPED_TRACE("owned-skin list \"" + c.text + "\"");
    EXPECT_EQ(ParseOwnedSkins(c.text), c.owned);
  }
  EXPECT_EQ(FormatOwnedSkins({SkinType::DAY, SkinType::Wooden}), ":1:11");
  EXPECT_EQ(FormatOwnedSkins({}), "");
}

}  // namespace
