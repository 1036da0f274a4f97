#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/log/Log.h"
#include "platform/storage/SqliteHandle.h"

namespace qv {

// The one table of the preference file. Each row carries a type tag and the
// value in the column of that type; the other two columns are null.
inline constexpr const char* kPreferenceTableSql =
    "CREATE TABLE preferences ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type INTEGER NOT NULL, "
    "int_value INTEGER, "
    "real_value REAL, "
    "text_value TEXT) WITHOUT ROWID";

// Kept in PRAGMA user_version; a migration bumps it.
inline constexpr int kPreferenceSchemaVersion = 1;

// Opens the preference file, creating its folder and the file when missing.
// A damaged or foreign file is renamed aside (never deleted) with one error
// line, and a fresh file takes its place. A file of ours that can be read but
// not written (read-only) gives, after an error line, a copy of it in memory:
// the player's values this session, nothing written back. Returns null, after
// an error line, when no usable file can be had: the caller then keeps
// preferences in memory.
SqliteDb OpenPreferenceFile(const std::filesystem::path& file, Log& log);

// "<file>.damaged-<epoch seconds>", with "-<n>" added when that name is taken,
// so an earlier set-aside copy is never overwritten.
std::filesystem::path FreeSetAsideName(const std::filesystem::path& file,
                                       std::int64_t epoch_seconds);

}  // namespace qv
