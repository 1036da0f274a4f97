#pragma once

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace qv {

// Owning handles for an SQLite connection and a prepared statement.
struct SqliteCloser {
  void operator()(sqlite3* db) const;
};
struct SqliteFinalizer {
  void operator()(sqlite3_stmt* statement) const;
};

using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

}  // namespace qv
