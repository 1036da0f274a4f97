#include "platform/storage/SqliteHandle.h"

#include <sqlite3.h>

namespace qv {

// Closing a connection with an open transaction rolls it back.
void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqliteFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

}  // namespace qv
