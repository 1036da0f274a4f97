/*
 * Keeps preferences as rows of an SQLite table, through statements prepared once and reused for
 * the life of the store. With the Batched policy the first write after a commit opens a
 * transaction, later writes and deletes join it, and Save() commits it and then syncs to disk.
 * Reads use the same connection, so they see the open batch before it is committed. SQLite
 * failures are logged rather than thrown, and a lookup that fails counts as a missing key. Without
 * a usable connection the caller gets a memory store instead.
 */
#include "platform/storage/SqlitePreferenceStore.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <sqlite3.h>

#include <limits>

#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/PreferenceDigest.h"
#include "platform/storage/PreferenceFile.h"

namespace qv {
namespace {

// The type column; the value sits in the column of that type.
enum StoredType : int { kInt = 1, kFloat = 2, kString = 3 };

// The handle is empty when the SQL does not compile, which PrepareStatements() checks for. The
// persistent flag tells SQLite that the statement will be kept and reused.
SqliteStatement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  return SqliteStatement(raw);
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so `text` need not outlive this call. The length
// is passed because a view need not end in a zero byte.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The value of a row whose columns, from `first` on, are type, int_value,
// real_value and text_value; none for a type tag the game does not know.
std::optional<PreferenceValue> RowValue(sqlite3_stmt* statement, int first) {
  // Find() passes 0 for `first`; Contents() passes 1, as its rows begin with the key, so there a
  // text value sits in column 4.
  switch (sqlite3_column_int(statement, first)) {
    case kInt:
      return static_cast<std::int32_t>(sqlite3_column_int(statement, first + 1));
    case kFloat:
      // SQLite stores a NaN as null.
      if (sqlite3_column_type(statement, first + 2) == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
      }
      return static_cast<float>(sqlite3_column_double(statement, first + 2));
    case kString: {
      // SQLite gives a null pointer for an empty blob, hence the "" below. The size is asked for
      // after the pointer, since fetching the pointer may convert the value.
      const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, first + 3));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, first + 3));
      return std::string(text ? text : "", size);
    }
    default:
      return std::nullopt;
  }
}

// A statement in use, reset when it goes out of scope: a statement left
// stepping would hold its transaction open and hold back commits.
class StatementInUse {
 public:
  explicit StatementInUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementInUse() { sqlite3_reset(statement_); }
  // A copy would reset the statement when it died, while the other was still stepping it.
  StatementInUse(const StatementInUse&) = delete;
  StatementInUse& operator=(const StatementInUse&) = delete;
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

// The statement with `key` bound to its first parameter and nothing else bound.
StatementInUse WithKey(const SqliteStatement& statement, std::string_view key) {
  // A reset keeps the old bindings. Without this, an int written after a string would carry that
  // string along in ?5. Binding also needs a statement that has been reset, so the previous
  // StatementInUse must have ended.
  sqlite3_clear_bindings(statement.get());
  BindText(statement.get(), 1, key);
  return StatementInUse(statement.get());
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& file, Log& log,
                                                     CommitPolicy policy) {
  return StoreOnFile(OpenPreferenceFile(file, log), file, log, policy);
}

std::unique_ptr<PreferenceStore> StoreOnFile(SqliteDb db, const std::filesystem::path& file, Log& log,
                                             CommitPolicy policy) {
  if (db) {
    if (auto store = SqlitePreferenceStore::Create(std::move(db), file.string(), log, policy)) {
      return store;
    }
  }
  // Reached without a connection or after Create() failed; in the second case the connection went
  // into Create() and is already closed.
  return std::make_unique<MemoryPreferenceStore>();
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Create(SqliteDb db, std::string name,
                                                                     Log& log,
                                                                     CommitPolicy policy) {
  // The constructor is private, out of reach of std::make_unique.
  std::unique_ptr<SqlitePreferenceStore> store(
      new SqlitePreferenceStore(std::move(db), std::move(name), log, policy));
  if (store->PrepareStatements()) return store;
  // Must come before the return, which destroys the store and the connection that the message is
  // read from.
  store->ReportError("preparing the statements");
  return nullptr;
}

SqlitePreferenceStore::SqlitePreferenceStore(SqliteDb db, std::string name, Log& log,
                                             CommitPolicy policy)
    : db_(std::move(db)), name_(std::move(name)), log_(log), policy_(policy) {}

bool SqlitePreferenceStore::PrepareStatements() {
  sqlite3* db = db_.get();
  // RowValue() reads by position, so the order of these columns must match it, here and in
  // select_all_.
  select_ =
      Prepare(db, "SELECT type, int_value, real_value, text_value FROM preferences WHERE key = ?1");
  select_all_ = Prepare(db, "SELECT key, type, int_value, real_value, text_value FROM preferences");
  exists_ = Prepare(db, "SELECT 1 FROM preferences WHERE key = ?1");
  upsert_ = Prepare(db,
                    "INSERT OR REPLACE INTO preferences (key, type, int_value, real_value, "
                    "text_value) VALUES (?1, ?2, ?3, ?4, ?5)");
  delete_ = Prepare(db, "DELETE FROM preferences WHERE key = ?1");
  delete_all_ = Prepare(db, "DELETE FROM preferences");
  return select_ && select_all_ && exists_ && upsert_ && delete_ && delete_all_;
}

std::optional<PreferenceValue> SqlitePreferenceStore::Find(std::string_view key) const {
  const StatementInUse in_use = WithKey(select_, key);
  sqlite3_stmt* statement = in_use.get();
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) ReportError("reading a key");
    return std::nullopt;
  }
  // The result is built before in_use resets the statement, and it owns its bytes, so no pointer
  // into the row outlives it.
  return RowValue(statement, 0);
}

PreferenceContents SqlitePreferenceStore::Contents() const {
  PreferenceContents contents;
  const StatementInUse in_use(select_all_.get());
  sqlite3_stmt* statement = in_use.get();
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    // This pointer holds until the next step: RowValue() touches only the other columns, and the
    // key is copied into the map within this pass.
    const auto* key = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, 0));
    if (auto value = RowValue(statement, 1)) contents.emplace(std::string(key ? key : "", size), std::move(*value));
  }
  // After a failure the result still holds the rows read up to then.
  if (rc != SQLITE_DONE) ReportError("reading every key");
  return contents;
}

// Looks only for the row, whatever its type tag.
bool SqlitePreferenceStore::HasKey(std::string_view key) const {
  const StatementInUse in_use = WithKey(exists_, key);
  const int rc = sqlite3_step(in_use.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportError("looking up a key");
  return rc == SQLITE_ROW;
}

// Binds the type tag and the one column of that type; the others stay null from WithKey().
// SetInt("a", 7) binds ?2 = 1 and ?3 = 7, with ?4 and ?5 null.
void SqlitePreferenceStore::Write(std::string_view key, PreferenceValue value) {
  const StatementInUse in_use = WithKey(upsert_, key);
  sqlite3_stmt* statement = in_use.get();
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(statement, 2, kInt);
    sqlite3_bind_int(statement, 3, *number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    sqlite3_bind_int(statement, 2, kFloat);
    // Every finite float is exact as a double, so RowValue() casts back to the same number.
    sqlite3_bind_double(statement, 4, static_cast<double>(*real));
  } else {
    sqlite3_bind_int(statement, 2, kString);
    BindText(statement, 5, std::get<std::string>(value));
  }
  RunWrite(statement, "writing a key");
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  const StatementInUse in_use = WithKey(delete_, key);
  RunWrite(in_use.get(), "deleting a key");
}

// Under Batched the old rows come back if the store is destroyed before a commit.
void SqlitePreferenceStore::DeleteAll() {
  const StatementInUse in_use(delete_all_.get());
  RunWrite(in_use.get(), "deleting all keys");
}

// Autocommit is on exactly while no transaction is open, so only the first write of a batch runs
// BEGIN. If BEGIN fails the write is dropped, because run alone it would commit by itself.
void SqlitePreferenceStore::RunWrite(sqlite3_stmt* statement, const char* what) {
  // Outside a transaction SQLite commits each statement by itself.
  if (policy_ == CommitPolicy::Batched && sqlite3_get_autocommit(db_.get()) &&
      sqlite3_exec(db_.get(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
    ReportError("starting a batch");
    return;
  }
  if (sqlite3_step(statement) != SQLITE_DONE) ReportError(what);
}

// Syncs whenever any commit is still unsynced, not just the one made here: after three
// SaveWithoutSync() calls, one Save() covers all three.
void SqlitePreferenceStore::Save() {
  Commit();
  if (!unsynced_) return;
  // The log (or the rollback journal) and the file, as far as they were
  // written: every batch committed so far now lasts through a power cut.
  for (const int which : {SQLITE_FCNTL_JOURNAL_POINTER, SQLITE_FCNTL_FILE_POINTER}) {
    sqlite3_file* file = nullptr;
    // A file without methods is not open, such as a journal that does not exist at the moment, and
    // has nothing to sync.
    if (sqlite3_file_control(db_.get(), "main", which, &file) != SQLITE_OK || !file || !file->pMethods) continue;
    if (file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) != SQLITE_OK) {
      ReportError("syncing to disk");
      // unsynced_ stays true, so the next Save() syncs again even if nothing new was written.
      return;
    }
  }
  unsynced_ = false;
}

void SqlitePreferenceStore::SaveWithoutSync() { Commit(); }

void SqlitePreferenceStore::Commit() {
  if (sqlite3_get_autocommit(db_.get())) return;  // no open batch
  // Taken before COMMIT yet true of what it leaves, since reads already see the batch. One digest
  // serves both trace lines, and none is computed when tracing is off.
  const std::string digest = trace() ? ContentDigest(*this) : std::string();
  if (trace()) trace()->Info("prefs: saving " + digest);
  // On failure the batch stays open and visible, and the next save retries.
  if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    ReportError("saving");
    return;
  }
#ifdef __EMSCRIPTEN__
  // The page's files live in memory: a commit lasts once copied into the
  // browser's own storage (web/page.js).
  EM_ASM(Module.quorvexSyncFiles(););
#endif
  unsynced_ = true;
  if (trace()) trace()->Info("prefs: saved " + digest);
}

// sqlite3_errmsg describes the connection's latest call, so report a failure before making another
// call on it.
void SqlitePreferenceStore::ReportError(const char* what) const {
  log_.Error("Preferences file '" + name_ + "': " + what + " failed (" + sqlite3_errmsg(db_.get()) +
             ")");
}

}  // namespace qv
