/*
 * Checks the reading of KEY=type:VALUE text into a typed assignment, and the writing of such
 * assignments into a preference store. Parse returns an empty result and a reason when the text is
 * refused. ApplyPrefAssignments takes a list and a store; it is tried on a store in memory for the
 * values and on a file for what survives closing it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

#include "app/PrefAssignment.h"
#include "platform/log/Log.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "support/TestFiles.h"

namespace {

TEST(PrefAssignmentTest, ReadsEachType) {
  struct Row {
    std::string text;
    std::string key;
    qv::PreferenceValue value;
  };
  // Only the first '=' and the type letter's ':' divide the text, so "NOTE=s:a=b:c" gives the key
  // NOTE and the text "a=b:c". An empty text is a valid string, though an empty i: or f: value is
  // refused below. 2147483647 is the largest 32-bit value, and one more is refused.
  const Row table[] = {
      {"MONEY=i:500", "MONEY", std::int32_t{500}},
      {"MONEY=i:-3", "MONEY", std::int32_t{-3}},
      {"MAX=i:2147483647", "MAX", std::int32_t{2147483647}},
      {"DOWNSPEED=f:1.5", "DOWNSPEED", 1.5f},
      {"DOWNSPEED=f:-2", "DOWNSPEED", -2.0f},
      {"0=s:2,4,8", "0", std::string("2,4,8")},
      {"NOTE=s:", "NOTE", std::string()},
      {"NOTE=s:a=b:c", "NOTE", std::string("a=b:c")},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.text);
    std::string error;
    const auto assignment = PrefAssignment::Parse(row.text, error);
    ASSERT_TRUE(assignment) << error;
    EXPECT_EQ(assignment->key, row.key);
    EXPECT_EQ(assignment->value, row.value);
  }
}

TEST(PrefAssignmentTest, RefusesMistakesWithTheReason) {
  struct Row {
    std::string text;
    std::string error;
  };
  // "inf" and "nan" are spelled as floating-point values but are refused, because the value must
  // be finite.
  const Row table[] = {
      {"MONEY", "expected KEY=i:VALUE, KEY=f:VALUE or KEY=s:TEXT"},
      {"=i:3", "the key is empty"},
      {"MONEY=500", "the value needs a type: i:, f: or s:"},
      {"MONEY=", "the value needs a type: i:, f: or s:"},
      {"MONEY=q:500", "unknown type letter 'q', use i, f or s"},
      {"MONEY=i:", "not a 32-bit whole number: "},
      {"MONEY=i:5x", "not a 32-bit whole number: 5x"},
      {"MONEY=i:1.5", "not a 32-bit whole number: 1.5"},
      {"MONEY=i:2147483648", "not a 32-bit whole number: 2147483648"},
      {"SPEED=f:fast", "not a finite number: fast"},
      {"SPEED=f:inf", "not a finite number: inf"},
      {"SPEED=f:nan", "not a finite number: nan"},
      {"SPEED=f:", "not a finite number: "},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.text);
    std::string error;
    EXPECT_FALSE(PrefAssignment::Parse(row.text, error));
    EXPECT_EQ(error, row.error);
  }
}

TEST(PrefAssignmentTest, WritesAsTheGivenTypeAndLaterOnesWin) {
  qv::MemoryPreferenceStore store;
  // MONEY comes twice, 5 and then 9. The list is written in order, so 9 is what the store holds at
  // the end.
  ApplyPrefAssignments({{"MONEY", std::int32_t{5}}, {"SPEED", 1.25f}, {"NAME", std::string("x")}, {"MONEY", std::int32_t{9}}},
                       store);
  EXPECT_EQ(store.GetInt("MONEY", -1), 9);
  EXPECT_FLOAT_EQ(store.GetFloat("SPEED", -1), 1.25f);
  EXPECT_EQ(store.GetString("NAME"), "x");
  // Reading with the wrong type gives the fallback, -1, and not 1.25 cut down to 1.
  EXPECT_EQ(store.GetInt("SPEED", -1), -1) << "a float is not stored as a whole number";
}

TEST(PrefAssignmentTest, TheWritesAreSavedToTheFile) {
  // A store that is dropped unsaved rolls its batch back: the values must
  // have been committed to reach the game that opens the file next.
  qv::test::TempFolder folder;
  const auto file = folder.path() / "prefs.db";
  qv::Log log;
  log.SetEcho(false);
  // The store exists only for this statement, so it is closed before the next line opens the same
  // file. Values still waiting in an open batch would be lost at that point.
  ApplyPrefAssignments({{"MONEY", std::int32_t{700}}, {"0", std::string("2,4")}}, *qv::OpenPreferenceStore(file, log));
  const auto reopened = qv::OpenPreferenceStore(file, log);
  EXPECT_EQ(reopened->GetInt("MONEY"), 700);
  EXPECT_EQ(reopened->GetString("0"), "2,4");
}

}  // namespace
