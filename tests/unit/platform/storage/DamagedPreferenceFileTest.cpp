// Files the store must not trust: each is renamed aside with its bytes intact,
// and a new, working file takes its place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/storage/PreferenceFile.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "unit/platform/storage/StorageTestSupport.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Feeds the store one bad file at a time and checks that the player's bytes are kept while a fresh
// store takes over. Each entry of the table builds its bytes in a scratch folder, and the
// parameterized test writes them where the store expects its file. It then opens, uses and closes
// the store, looks for the renamed copy, and opens the store a second time to prove the
// replacement is sound. A separate test covers how a free name is picked for the renamed copy.
constexpr int kKeysInGoodFile = 400;

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  // The distribution draws int because the standard does not allow char as its type; each draw is
  // narrowed to a char afterwards.
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(random));
  return bytes;
}

// The bytes of a healthy store file of many pages, written by the store.
std::string GoodStoreBytes(const fs::path& scratch) {
  const fs::path file = scratch / "good.db";
  Log log;
  test::CaptureQuietly(log);
  {
    auto store = OpenPreferenceStore(file, log);
    for (int i = 0; i < kKeysInGoodFile; ++i) {
      // The values alone take 400 * 200 = 80000 bytes, which is more than the ten pages of 4096
      // bytes that the overwriting case asks for.
      store->SetString("key." + std::to_string(i),
                       std::string(200, static_cast<char>('a' + i % 26)));
    }
    // Without this the batch would be dropped when the store closes, and the file would hold no
    // keys.
    store->Save();
  }
  // Closing the last connection folds the log back into the file.
  EXPECT_FALSE(fs::exists(file.string() + "-wal"));
  return test::ReadBytes(file);
}

// Builds a database with SQLite itself, as another program would, in rollback
// journal mode so that all of it sits in the one file.
std::string SqliteFileBytes(const fs::path& scratch, const char* statements) {
  const fs::path file = scratch / "other.db";
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
  return test::ReadBytes(file);
}

// The bytes come from a function, so a database is built only when its test runs and has a scratch
// folder to build it in.
struct BadFile {
  const char* name;
  std::function<std::string(const fs::path& scratch)> bytes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// object's raw bytes.
void PrintTo(const BadFile& bad_file, std::ostream* out) { *out << bad_file.name; }

const BadFile kBadFiles[] = {
    {"RandomBytes", [](const fs::path&) { return RandomBytes(8192, 7); }},
    {"TextFile", [](const fs::path&) { return std::string("volume=7\nmusic=on\n"); }},
    {"TruncatedStore",
     [](const fs::path& scratch) {
       const std::string good = GoodStoreBytes(scratch);
       // SQLite pages are at least 512 bytes and a power of two, so half the file plus 100 bytes
       // always cuts inside a page. The header at the front survives.
       return good.substr(0, good.size() / 2 + 100);
     }},
    {"OverwrittenPages",
     [](const fs::path& scratch) {
       std::string bytes = GoodStoreBytes(scratch);
       const std::size_t page = 4096;
       EXPECT_GT(bytes.size(), 10 * page);
       // Bytes 12288 to 24575 are replaced. The first page, with the SQLite header, stays whole,
       // so the damage only shows deeper in the file.
       bytes.replace(3 * page, 3 * page, RandomBytes(3 * page, 11));
       return bytes;
     }},
    {"ForeignDatabase",
     [](const fs::path& scratch) {
       return SqliteFileBytes(scratch,
                              "CREATE TABLE scores (name TEXT, points INTEGER);"
                              "INSERT INTO scores VALUES ('someone', 10);");
     }},
    {"OurTableNameWithOtherColumns",
     [](const fs::path& scratch) {
       // The version matches the one the store writes, so only the table's columns can give this
       // file away.
       return SqliteFileBytes(scratch,
                              "CREATE TABLE preferences (name TEXT, value TEXT);"
                              "INSERT INTO preferences VALUES ('key.0', 'x');"
                              "PRAGMA user_version = 1;");
     }},
    {"OurTableBesideAnother",
     [](const fs::path& scratch) {
       return SqliteFileBytes(scratch, (std::string(kPreferenceTableSql) +
                                        "; CREATE TABLE extra (x); PRAGMA user_version = 1;")
                                           .c_str());
     }},
};

class DamagedPreferenceFileTest : public ::testing::TestWithParam<BadFile> {
 protected:
  // Every file in the folder other than the store's own.
  std::vector<fs::path> SetAsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      // Matching the prefix skips prefs.db itself and any side files SQLite keeps next to it.
      if (entry.path().filename().string().starts_with("prefs.db.damaged-")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  test::TempFolder folder_;
  // Kept apart from folder_ so that the databases built for a case never lie beside the store
  // under test.
  test::TempFolder scratch_;
  // Initialized from folder_, which must therefore stay declared above it.
  fs::path file_ = folder_.path() / "prefs.db";
};

TEST_P(DamagedPreferenceFileTest, IsSetAsideAndTheStoreStartsFromDefaults) {
  const std::string bad_bytes = GetParam().bytes(scratch_.path());
  test::WriteBytes(file_, bad_bytes);

  Log log;
  test::CaptureQuietly(log);
  {
    auto store = OpenPreferenceStore(file_, log);
    EXPECT_FALSE(store->HasKey("key.0"));
    EXPECT_EQ(store->GetString("key.0", "default"), "default");
    EXPECT_EQ(store->GetInt("best", 42), 42);
    store->SetInt("best", 5);
    store->Save();
  }

  const std::vector<fs::path> aside = SetAsideFiles();
  // An assertion that stops the test, because aside[0] is read below.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(test::ReadBytes(aside[0]), bad_bytes);
  EXPECT_THAT(test::ErrorLines(log),
              ElementsAre(AllOf(HasSubstr(file_.string()), HasSubstr(aside[0].string()))));

  // The new file is a good one: it reopens without complaint and keeps its value.
  Log reopen_log;
  test::CaptureQuietly(reopen_log);
  // The temporary store closes at the end of this statement.
  EXPECT_EQ(OpenPreferenceStore(file_, reopen_log)->GetInt("best", -1), 5);
  EXPECT_THAT(test::ErrorLines(reopen_log), IsEmpty());
  EXPECT_EQ(SetAsideFiles(), aside);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(BadFiles, DamagedPreferenceFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(FreeSetAsideNameTest, NeverReusesATakenName) {
  struct Case {
    std::vector<std::string> taken;
    std::string expected;
  };
  const Case cases[] = {
      {{}, "prefs.db.damaged-100"},
      {{"prefs.db.damaged-100"}, "prefs.db.damaged-100-1"},
      {{"prefs.db.damaged-100", "prefs.db.damaged-100-1"}, "prefs.db.damaged-100-2"},
      {{"prefs.db.damaged-99"}, "prefs.db.damaged-100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // A new folder for each case keeps the names taken by one from counting in the next.
    test::TempFolder folder;
    for (const std::string& name : c.taken) test::WriteBytes(folder.path() / name, "old");
    EXPECT_EQ(FreeSetAsideName(folder.path() / "prefs.db", 100), folder.path() / c.expected);
  }
}

}  // namespace
}  // namespace qv
