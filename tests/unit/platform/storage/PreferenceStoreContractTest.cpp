// The behaviour every preference store shares, run against each store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "unit/platform/storage/StorageTestSupport.h"

namespace qv {
namespace {

using ::testing::IsEmpty;

// Runs one set of tests against both the memory store and the SQLite store, so that either can
// stand in for the other. A maker type opens the store, and the typed fixture makes a fresh one
// for each test, captures its log and requires that no error was logged by the end. Most tests
// write through the store interface and then call ExpectHolds, which reads a key back as its own
// type and as the two others. A new kind of store joins by adding a maker to the type list and a
// name for it.
struct MemoryStoreMaker {
  std::unique_ptr<PreferenceStore> Make(Log&) { return std::make_unique<MemoryPreferenceStore>(); }
};

// Owns the folder, so the maker must live as long as the store whose file is in it.
struct SqliteStoreMaker {
  test::TempFolder folder;
  std::unique_ptr<PreferenceStore> Make(Log& log) {
    auto store = OpenPreferenceStore(folder.path() / "prefs.db", log);
    // The contract must be checked on the file store, not on its memory fallback.
    EXPECT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    return store;
  }
};

template <typename Maker>
class PreferenceStoreContract : public ::testing::Test {
 protected:
  // The log is captured before the store is made, so errors logged while opening count against the
  // test too.
  void SetUp() override {
    test::CaptureQuietly(log_);
    store_ = maker_.Make(log_);
  }
  // Runs after each test body while the store is still open, so every test here also checks that
  // normal use logs no error.
  void TearDown() override { EXPECT_THAT(test::ErrorLines(log_), IsEmpty()); }

  PreferenceStore& store() { return *store_; }

 private:
  Maker maker_;  // outlives the store: it owns the store's folder
  // Declared before store_, and so destroyed after it, because the store was opened with this log.
  Log log_;
  std::unique_ptr<PreferenceStore> store_;
};

using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
struct StoreNames {
  template <typename Maker>
  static std::string GetName(int) {
    // Any maker other than the memory one is named Sqlite, so a third maker needs a branch of its
    // own.
    return std::is_same_v<Maker, MemoryStoreMaker> ? "Memory" : "Sqlite";
  }
};
TYPED_TEST_SUITE(PreferenceStoreContract, StoreMakers, StoreNames);

// Picks the setter from the type the variant holds. std::get throws if the variant holds none of
// the three types handled here.
void Store(PreferenceStore& store, const std::string& key, const PreferenceValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    store.SetInt(key, *number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    store.SetFloat(key, *real);
  } else {
    store.SetString(key, std::get<std::string>(value));
  }
}

// Reads the key as the value's type and, as every other type, expects the fallback.
void ExpectHolds(const PreferenceStore& store, const std::string& key,
                 const PreferenceValue& value) {
  SCOPED_TRACE("key '" + key + "'");
  EXPECT_TRUE(store.HasKey(key));
  // The fallbacks must differ from every value the tests store. Otherwise a read that wrongly gave
  // the fallback would pass as the stored value.
  const std::int32_t int_fallback = -77;
  const float float_fallback = -7.5f;
  const std::string string_fallback = "fallback";
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    EXPECT_EQ(store.GetInt(key, int_fallback), *number);
  } else {
    EXPECT_EQ(store.GetInt(key, int_fallback), int_fallback);
  }
  if (const auto* real = std::get_if<float>(&value)) {
    // NaN is not equal to itself, so EXPECT_EQ would fail even on a correct read.
    if (std::isnan(*real)) {
      EXPECT_TRUE(std::isnan(store.GetFloat(key, float_fallback)));
    } else {
      EXPECT_EQ(store.GetFloat(key, float_fallback), *real);
    }
  } else {
    EXPECT_EQ(store.GetFloat(key, float_fallback), float_fallback);
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    EXPECT_EQ(store.GetString(key, string_fallback), *text);
  } else {
    EXPECT_EQ(store.GetString(key, string_fallback), string_fallback);
  }
}

TYPED_TEST(PreferenceStoreContract, MissingKeysGiveTheFallback) {
  // The fixture is a template, so its members are found only through this->.
  PreferenceStore& store = this->store();
  EXPECT_FALSE(store.HasKey("best.score"));
  EXPECT_EQ(store.GetInt("best.score", 7), 7);
  EXPECT_EQ(store.GetFloat("volume", 0.25f), 0.25f);
  EXPECT_EQ(store.GetString("language", "en"), "en");
  // With no fallback given, the reads yield zero or an empty string.
  EXPECT_EQ(store.GetInt("best.score"), 0);
  EXPECT_EQ(store.GetFloat("volume"), 0.0f);
  EXPECT_EQ(store.GetString("language"), "");
}

TYPED_TEST(PreferenceStoreContract, EachTypeRoundTripsAndReadsAsNoOtherType) {
  // Some values could pass for another type: 3.0f must not read as an int, nor the text 42 as a
  // number. The string with an inner nul is built with its length, 3, since a plain literal would
  // stop at the nul.
  const std::vector<std::pair<std::string, PreferenceValue>> cases = {
      {"int.zero", std::int32_t{0}},
      {"int.min", std::numeric_limits<std::int32_t>::min()},
      {"int.max", std::numeric_limits<std::int32_t>::max()},
      {"float.fraction", 0.1f},
      {"float.whole", 3.0f},
      {"float.tiny", std::numeric_limits<float>::denorm_min()},
      {"float.infinite", -std::numeric_limits<float>::infinity()},
      {"float.nan", std::numeric_limits<float>::quiet_NaN()},
      {"string.empty", std::string()},
      {"string.plain", std::string("classic")},
      {"string.number", std::string("42")},
      {"string.inner.nul", std::string("a\0b", 3)},
      {"string.unicode", std::string("Zoë 玩家 🎲")},
      {"string.long", std::string(100000, 'x')},
  };
  PreferenceStore& store = this->store();
  // Everything is written before anything is read, so a write that disturbs another key is caught.
  for (const auto& [key, value] : cases) Store(store, key, value);
  for (const auto& [key, value] : cases) ExpectHolds(store, key, value);
}

TYPED_TEST(PreferenceStoreContract, WritingAKeyReplacesItsValueAndType) {
  PreferenceStore& store = this->store();
  store.SetInt("coins", 5);
  store.SetInt("coins", 6);
  ExpectHolds(store, "coins", std::int32_t{6});
  // A key holds one value of one type: after this write GetInt must give its fallback, not the old
  // 6.
  store.SetString("coins", "six");
  ExpectHolds(store, "coins", std::string("six"));
  store.SetFloat("coins", 6.5f);
  ExpectHolds(store, "coins", 6.5f);
}

TYPED_TEST(PreferenceStoreContract, DeleteKeyAndDeleteAll) {
  PreferenceStore& store = this->store();
  store.SetInt("a", 1);
  store.SetFloat("b", 2.0f);
  store.SetString("c", "3");

  store.DeleteKey("b");
  // Deleting a key that was never written must do nothing and log no error.
  store.DeleteKey("never.written");
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetFloat("b", -1.0f), -1.0f);
  ExpectHolds(store, "a", std::int32_t{1});
  ExpectHolds(store, "c", std::string("3"));

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("c"));
  // The store must stay usable after being emptied, and a deleted key can be written again.
  store.SetInt("a", 9);
  ExpectHolds(store, "a", std::int32_t{9});
}

TYPED_TEST(PreferenceStoreContract, WritesAreVisibleBeforeAndAfterSave) {
  PreferenceStore& store = this->store();
  store.SetInt("level", 1);
  store.Save();
  store.Save();  // nothing pending
  store.SetInt("level", 2);
  store.SetString("theme", "neon");
  // The delete must undo both the pending 2 and the 1 saved earlier; if only the pending write
  // were dropped, the 1 would show again.
  store.DeleteKey("level");
  EXPECT_FALSE(store.HasKey("level"));
  ExpectHolds(store, "theme", std::string("neon"));
  store.Save();
  EXPECT_FALSE(store.HasKey("level"));
  ExpectHolds(store, "theme", std::string("neon"));
}

TYPED_TEST(PreferenceStoreContract, UnusualKeysAreKeptApart) {
  // Quotes and SQL text must stay data; LIKE wildcards, case and trailing
  // spaces must not make two keys one.
  const std::vector<std::string> keys = {
      "",
      "it's",
      "\"double\"",
      "Robert'); DROP TABLE preferences;--",
      "%",
      "_",
      "a%",
      "a",
      "A",
      "a ",
      "?1",
      "back\\slash",
      "line\nbreak",
      "ключ",
      "玩家",
      "🎲 dice",
  };
  PreferenceStore& store = this->store();
  // Each value names its own key, so merged keys show up: if "a" and "A" were one, reading "a"
  // would give "value of A".
  for (const std::string& key : keys) store.SetString(key, "value of " + key);
  for (const std::string& key : keys) ExpectHolds(store, key, "value of " + key);

  // Taken as a LIKE pattern, this key would match every other one and the delete would empty the
  // store. The loop below checks that the rest are still there.
  store.DeleteKey("%");
  EXPECT_FALSE(store.HasKey("%"));
  for (const std::string& key : keys) {
    if (key != "%") ExpectHolds(store, key, "value of " + key);
  }
}

}  // namespace
}  // namespace qv
