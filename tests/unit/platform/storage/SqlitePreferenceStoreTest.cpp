// What the file store adds to the shared behaviour: persistence, whole
// batches, and the files it meets on disk.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/storage/SqlitePreferenceStore.h"
#include "unit/platform/storage/StorageTestSupport.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { test::CaptureQuietly(log_); }

  std::unique_ptr<PreferenceStore> Open(const fs::path& file) {
    return OpenPreferenceStore(file, log_);
  }
  std::unique_ptr<PreferenceStore> Open() { return Open(file_); }

  // Runs `statements` on the file with SQLite itself, as some other program would.
  static void Prepare(const fs::path& file, const char* statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  test::TempFolder folder_;
  fs::path file_ = folder_.path() / "prefs.db";
  Log log_;
};

TEST_F(SqlitePreferenceStoreTest, SavedWritesSurviveReopen) {
  {
    auto store = Open();
    store->SetInt("gone", 1);
    store->Save();
    store->SetInt("best", 2048);
    store->SetFloat("volume", 0.8f);
    store->SetString("it's \"mine\"; --", "Zoë");
    store->DeleteKey("gone");
    store->Save();
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("best", -1), 2048);
  EXPECT_EQ(store->GetFloat("volume", -1.0f), 0.8f);
  EXPECT_EQ(store->GetString("it's \"mine\"; --"), "Zoë");
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_THAT(test::ErrorLines(log_), IsEmpty());
}

// Every unsaved batch, whatever it holds, is dropped whole when the store goes
// away: the file keeps exactly the last saved state.
TEST_F(SqlitePreferenceStoreTest, UnsavedBatchIsAbsentWholeAfterReopen) {
  const std::vector<std::pair<const char*, std::function<void(PreferenceStore&)>>> batches = {
      {"overwrites and additions",
       [](PreferenceStore& s) {
         s.SetInt("best", 4096);
         s.SetString("name", "other");
         s.SetFloat("new.key", 1.0f);
       }},
      {"a delete and a type change",
       [](PreferenceStore& s) {
         s.DeleteKey("name");
         s.SetString("best", "text now");
       }},
      {"delete all", [](PreferenceStore& s) { s.DeleteAll(); }},
  };
  for (const auto& [name, batch] : batches) {
    SCOPED_TRACE(name);
    fs::remove(file_);
    {
      auto store = Open();
      store->SetInt("best", 2048);
      store->SetString("name", "Zoë");
      store->Save();
      batch(*store);
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("best", -1), 2048);
    EXPECT_EQ(store->GetString("name"), "Zoë");
    EXPECT_FALSE(store->HasKey("new.key"));
  }
  EXPECT_THAT(test::ErrorLines(log_), IsEmpty());
}

TEST_F(SqlitePreferenceStoreTest, CreatesTheMissingFolder) {
  const fs::path nested = folder_.path() / "data" / "quorvex" / "prefs.db";
  {
    auto store = Open(nested);
    store->SetInt("best", 7);
    store->Save();
  }
  EXPECT_TRUE(fs::is_regular_file(nested));
  EXPECT_EQ(Open(nested)->GetInt("best", -1), 7);
  EXPECT_THAT(test::ErrorLines(log_), IsEmpty());
}

TEST_F(SqlitePreferenceStoreTest, EmptyFileIsANewStore) {
  test::WriteBytes(file_, "");
  {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("best"));
    store->SetInt("best", 3);
    store->Save();
  }
  EXPECT_EQ(Open()->GetInt("best", -1), 3);
  EXPECT_THAT(test::ErrorLines(log_), IsEmpty());
  // Nothing was set aside.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
}

TEST_F(SqlitePreferenceStoreTest, FileRecordsItsSchemaVersionAndJournalMode) {
  Open()->Save();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
  auto pragma = [db](const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    sqlite3_step(statement);
    const auto* text = sqlite3_column_text(statement, 0);
    std::string value = text ? reinterpret_cast<const char*>(text) : "";
    sqlite3_finalize(statement);
    return value;
  };
  EXPECT_EQ(pragma("PRAGMA user_version"), "1");
  EXPECT_EQ(pragma("PRAGMA journal_mode"), "wal");
  sqlite3_close(db);
}

// A path that cannot hold a file must not stop the game: the store keeps
// preferences in memory and leaves whatever is at the path alone.
TEST_F(SqlitePreferenceStoreTest, UnopenablePathRunsFromMemory) {
  fs::create_directories(file_ / "something");
  auto store = Open();
  store->SetInt("best", 5);
  store->Save();
  EXPECT_EQ(store->GetInt("best", -1), 5);
  EXPECT_THAT(test::ErrorLines(log_), ElementsAre(HasSubstr(file_.string())));
  EXPECT_TRUE(fs::is_directory(file_ / "something"));
}

// A file from a newer version of the game is not ours to set aside: the
// player may go back to that version.
TEST_F(SqlitePreferenceStoreTest, NewerFileIsLeftUntouched) {
  Open()->Save();
  Prepare(file_,
          "PRAGMA journal_mode = DELETE; PRAGMA user_version = 2; "
          "INSERT INTO preferences (key, type, int_value) VALUES ('best', 1, 99);");
  const std::string bytes = test::ReadBytes(file_);

  auto store = Open();
  EXPECT_FALSE(store->HasKey("best"));
  store->SetInt("best", 1);
  store->Save();
  store.reset();

  EXPECT_EQ(test::ReadBytes(file_), bytes);
  EXPECT_THAT(test::ErrorLines(log_), ElementsAre(HasSubstr("newer version")));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace qv
