#include "platform/storage/PreferenceFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <system_error>

namespace qv {
namespace {

namespace fs = std::filesystem;

enum class Verdict {
  Ours,        // our schema, current version
  New,         // no tables yet (a new or 0-byte file)
  Damaged,     // not SQLite, or fails the integrity check
  Foreign,     // SQLite, but not our schema
  Newer,       // written by a later version of the game
  Unreadable,  // locked or an I/O error: says nothing about the contents
};

struct Inspection {
  Verdict verdict;
  std::string reason;
};

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

SqliteStatement Prepare(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  return SqliteStatement(raw);
}

// Errors that describe the file's contents, as opposed to access to it.
bool IsContentError(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Inspection Failed(sqlite3* db, int rc) {
  return {IsContentError(rc) ? Verdict::Damaged : Verdict::Unreadable, sqlite3_errmsg(db)};
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// Nothing here writes to the file (beyond SQLite finishing the recovery of an
// interrupted commit), so a file set aside keeps its bytes.
Inspection Inspect(sqlite3* db) {
  int rc = SQLITE_OK;
  // The whole check rather than the quick one: a preference file is a few pages.
  SqliteStatement check = Prepare(db, "PRAGMA integrity_check(1)", rc);
  if (rc != SQLITE_OK) return Failed(db, rc);
  rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return Failed(db, rc);
  if (std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // keep the error to one line
    return {Verdict::Damaged, "integrity check: " + verdict};
  }

  SqliteStatement version_query = Prepare(db, "PRAGMA user_version", rc);
  if (rc != SQLITE_OK || sqlite3_step(version_query.get()) != SQLITE_ROW) {
    return Failed(db, sqlite3_errcode(db));
  }
  const int version = sqlite3_column_int(version_query.get(), 0);

  SqliteStatement schema = Prepare(db, "SELECT type, name, sql FROM sqlite_schema", rc);
  if (rc != SQLITE_OK) return Failed(db, rc);
  int objects = 0;
  bool only_our_table = true;
  while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
    ++objects;
    only_our_table = only_our_table && ColumnText(schema.get(), 0) == "table" &&
                     ColumnText(schema.get(), 1) == "preferences" &&
                     ColumnText(schema.get(), 2) == kPreferenceTableSql;
  }
  if (rc != SQLITE_DONE) return Failed(db, rc);

  if (objects == 0 && version == 0) return {Verdict::New, {}};
  if (version > kPreferenceSchemaVersion) {
    return {Verdict::Newer, "schema version " + std::to_string(version)};
  }
  if (version == kPreferenceSchemaVersion && objects == 1 && only_our_table) {
    return {Verdict::Ours, {}};
  }
  return {Verdict::Foreign, "not a preferences database"};
}

SqliteDb OpenConnection(const fs::path& file, std::string& error) {
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDb db(raw);
  if (rc != SQLITE_OK) {
    error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return nullptr;
  }
  sqlite3_extended_result_codes(raw, 1);
  // Another copy of the game may hold the file for a moment.
  sqlite3_busy_timeout(raw, 1000);
  return db;
}

bool Execute(sqlite3* db, const char* sql, std::string& error) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  error = sqlite3_errmsg(db);
  return false;
}

bool CreateSchema(sqlite3* db, std::string& error) {
  const std::string sql = std::string("BEGIN; ") + kPreferenceTableSql +
                          "; PRAGMA user_version = " + std::to_string(kPreferenceSchemaVersion) +
                          "; COMMIT;";
  if (Execute(db, sql.c_str(), error)) return true;
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

// Write-ahead log: a commit appends its pages and a commit record to the log,
// and a reader ignores any tail without a valid commit record, so a process
// killed mid-commit leaves the previous state. At NORMAL a commit does not
// sync the log: the store syncs it itself after each Save() (not after
// SaveWithoutSync()), so a returned Save() also survives power loss, not
// just a kill. The mode is stored in the file; if the file system cannot do
// it, SQLite keeps its rollback journal, which is just as safe against kills.
bool UseSafeJournal(sqlite3* db, std::string& error) {
  return Execute(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;", error);
}

// The file moves with its journals so the copy set aside stays complete and
// the new file does not pick up a journal that is not its own.
bool SetAside(const fs::path& file, const fs::path& aside, std::error_code& error) {
  fs::rename(file, aside, error);
  if (error) return false;
  for (const char* suffix : {"-wal", "-journal", "-shm"}) {
    const fs::path sidecar = file.string() + suffix;
    std::error_code ignored;
    if (fs::exists(sidecar, ignored)) fs::rename(sidecar, aside.string() + suffix, ignored);
  }
  return true;
}

std::int64_t EpochSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The file's path as an SQLite URI path: every byte but the plain ones
// percent-encoded, so that no '?' or '#' in a folder's name reads as a
// parameter of the URI.
std::string UriPath(const fs::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri;
  for (const char c : fs::absolute(file).string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += c;
    } else {
      uri += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return uri;
}

// A copy in memory of a file of ours that can be read but not written (a
// read-only file or folder): the player's values for this session, with
// nothing written back. Null when the file is not one of ours in good order.
SqliteDb ReadOnlyCopy(const fs::path& file) {
  std::error_code missing;
  if (!fs::is_regular_file(file, missing)) return nullptr;
  // Immutable: read as it lies, with no journal, lock or shared memory file.
  const std::string uri = "file:" + UriPath(file) + "?immutable=1";
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  SqliteDb source(raw);
  if (rc != SQLITE_OK || Inspect(source.get()).verdict != Verdict::Ours) return nullptr;
  raw = nullptr;
  if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(raw);
    return nullptr;
  }
  SqliteDb copy(raw);
  sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source.get(), "main");
  if (!backup) return nullptr;
  const int stepped = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (stepped != SQLITE_DONE) return nullptr;
  sqlite3_extended_result_codes(copy.get(), 1);
  return copy;
}

SqliteDb Unusable(Log& log, const fs::path& file, const std::string& why) {
  if (SqliteDb copy = ReadOnlyCopy(file)) {
    log.Error("Preferences file " + Quoted(file) + " " + why +
              "; its values are read into memory, and what this session changes is not kept");
    return copy;
  }
  log.Error("Preferences file " + Quoted(file) + " " + why +
            "; preferences are kept in memory this session");
  return nullptr;
}

// Gives a checked or new database its table (when new) and its journal mode.
bool MakeReady(sqlite3* db, bool is_new, std::string& error) {
  return (!is_new || CreateSchema(db, error)) && UseSafeJournal(db, error);
}

}  // namespace

fs::path FreeSetAsideName(const fs::path& file, std::int64_t epoch_seconds) {
  const std::string base = file.string() + ".damaged-" + std::to_string(epoch_seconds);
  fs::path name = base;
  std::error_code ignored;
  for (int n = 1; fs::exists(name, ignored); ++n) name = base + "-" + std::to_string(n);
  return name;
}

SqliteDb OpenPreferenceFile(const fs::path& file, Log& log) {
  std::error_code folder_error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), folder_error);
  if (folder_error) {
    return Unusable(log, file, "has no folder (" + folder_error.message() + ")");
  }

  std::string error;
  SqliteDb db = OpenConnection(file, error);
  if (!db) return Unusable(log, file, "cannot be opened (" + error + ")");

  const Inspection inspection = Inspect(db.get());
  switch (inspection.verdict) {
    case Verdict::Ours:
    case Verdict::New:
      if (MakeReady(db.get(), inspection.verdict == Verdict::New, error)) return db;
      return Unusable(log, file, "cannot be prepared (" + error + ")");
    case Verdict::Newer:
      return Unusable(log, file,
                      "was written by a newer version of the game (" + inspection.reason +
                          "); it is left untouched");
    case Verdict::Unreadable:
      return Unusable(log, file, "cannot be read (" + inspection.reason + ")");
    case Verdict::Damaged:
    case Verdict::Foreign:
      break;
  }

  db.reset();
  const std::string what =
      (inspection.verdict == Verdict::Damaged ? "is damaged (" : "is foreign (") +
      inspection.reason + ")";
  const fs::path aside = FreeSetAsideName(file, EpochSeconds());
  std::error_code rename_error;
  if (!SetAside(file, aside, rename_error)) {
    return Unusable(log, file,
                    what + " and could not be renamed to " + Quoted(aside) + " (" +
                        rename_error.message() + ")");
  }
  db = OpenConnection(file, error);
  if (!db || !MakeReady(db.get(), true, error)) {
    return Unusable(log, file,
                    what + ", was renamed to " + Quoted(aside) +
                        ", and a new file could not be created (" + error + ")");
  }
  log.Error("Preferences file " + Quoted(file) + " " + what + "; renamed to " + Quoted(aside) +
            ", starting from defaults");
  return db;
}

}  // namespace qv
