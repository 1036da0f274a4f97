/*
 * Puts an SQLite file system layer (VFS) in front of the default one and makes chosen operations
 * fail. SQLite calls Open, which opens the real file in the memory just behind the layer's own
 * header and installs kMethods; from then on each file call steps past that header and goes to the
 * real file's method. The flags of the living FailingDisk are read anew at each Write, Open and
 * Delete, so a test can switch them while a connection is open.
 */
#include "support/FailingDisk.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

namespace qv::test {
namespace {

// The layer's state: one layer lives at a time.
FailingDisk* g_disk = nullptr;
sqlite3_vfs* g_real = nullptr;

// A file of the layer: its own header, then the real layer's file.
struct LayerFile {
  // Has to stay the first member: SQLite hands back a plain sqlite3_file pointer, which Layer()
  // casts to the whole struct. The real file has no member here; it starts at this + 1, in the
  // extra room szOsFile asks for.
  sqlite3_file base;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

LayerFile* Layer(sqlite3_file* file) { return reinterpret_cast<LayerFile*>(file); }
// Needs a real file whose pMethods is set. Open guarantees it by installing kMethods only in that
// case.
const sqlite3_io_methods& Real(sqlite3_file* file) { return *Layer(file)->real()->pMethods; }

int Close(sqlite3_file* file) { return Real(file).xClose(Layer(file)->real()); }
int Read(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
  return Real(file).xRead(Layer(file)->real(), out, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  // g_disk is null once the FailingDisk is gone, so a connection that outlives it writes normally
  // again. Reads, truncation and syncs still work while the disk is full.
  if (g_disk && g_disk->full) return SQLITE_FULL;
  return Real(file).xWrite(Layer(file)->real(), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return Real(file).xTruncate(Layer(file)->real(), size); }
int Sync(sqlite3_file* file, int flags) { return Real(file).xSync(Layer(file)->real(), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file).xFileSize(Layer(file)->real(), size); }
int Lock(sqlite3_file* file, int level) { return Real(file).xLock(Layer(file)->real(), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file).xUnlock(Layer(file)->real(), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file).xCheckReservedLock(Layer(file)->real(), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) { return Real(file).xFileControl(Layer(file)->real(), op, arg); }
int SectorSize(sqlite3_file* file) { return Real(file).xSectorSize(Layer(file)->real()); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(file).xDeviceCharacteristics(Layer(file)->real()); }
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return Real(file).xShmMap(Layer(file)->real(), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Real(file).xShmLock(Layer(file)->real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file).xShmBarrier(Layer(file)->real()); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Real(file).xShmUnmap(Layer(file)->real(), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return Real(file).xFetch(Layer(file)->real(), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  return Real(file).xUnfetch(Layer(file)->real(), offset, page);
}

// The order is that of SQLite's struct, and 3 is its version: the shared memory calls belong to
// version 2, Fetch and Unfetch to version 3.
const sqlite3_io_methods kMethods = {
    3,     Close,   Read,     Write,    Truncate,   Sync,       FileSize, Lock,  Unlock, CheckReservedLock,
    FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  // SQLite closes a file whose pMethods is set even when its open failed, so this must be null
  // before the early return below.
  file->pMethods = nullptr;
  if (g_disk && g_disk->readOnly && (flags & SQLITE_OPEN_READWRITE)) {
    // As the real layer does when a file may only be read: a file that is
    // there opens for reading, and none is made.
    std::error_code unknown;
    // SQLite passes a null name for a temporary file, which would have to be created, so it is
    // refused like a missing one.
    if (!name || !std::filesystem::exists(name, unknown)) return SQLITE_CANTOPEN;
    // Only the access bits change: READWRITE | CREATE (2 | 4) becomes READONLY (1), while the bits
    // telling the kind of file stay.
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  const int rc = g_real->xOpen(g_real, name, Layer(file)->real(), flags, outFlags);
  // Tests the real pMethods and not rc, because a failed open may still leave a file to close;
  // Close then reaches it through kMethods.
  if (Layer(file)->real()->pMethods) file->pMethods = &kMethods;
  return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  if (g_disk && g_disk->readOnly) return SQLITE_IOERR_DELETE;
  return g_real->xDelete(g_real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return g_real->xFullPathname(g_real, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) { return g_real->xRandomness(g_real, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return g_real->xSleep(g_real, microseconds); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return g_real->xGetLastError(g_real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

// Static because SQLite keeps the pointer, in its list and in each connection opened through the
// layer, beyond the life of a FailingDisk.
sqlite3_vfs g_layer;

}  // namespace

// The default layer has to be looked up before g_layer is registered; afterwards the lookup would
// find g_layer, and each call would pass to itself without end.
FailingDisk::FailingDisk() : real_(sqlite3_vfs_find(nullptr)) {
  if (g_disk) std::abort();  // one at a time
  g_disk = this;
  g_real = real_;
  g_layer = sqlite3_vfs{};
  g_layer.iVersion = 2;
  // SQLite allocates this many bytes for each file, so both parts must be counted: a header of 8
  // bytes and a real size of 120 would give 128. Anything less lets the real layer write past the
  // end.
  g_layer.szOsFile = static_cast<int>(sizeof(LayerFile)) + real_->szOsFile;
  g_layer.mxPathname = real_->mxPathname;
  g_layer.zName = "quorvex-failing-disk";
  g_layer.xOpen = Open;
  g_layer.xDelete = Delete;
  g_layer.xAccess = Access;
  g_layer.xFullPathname = FullPathname;
  g_layer.xRandomness = Randomness;
  g_layer.xSleep = Sleep;
  g_layer.xCurrentTime = CurrentTime;
  g_layer.xGetLastError = GetLastError;
  g_layer.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes it the default for connections opened from now on; those already open stay on the
  // real layer.
  sqlite3_vfs_register(&g_layer, 1);
}

FailingDisk::~FailingDisk() {
  sqlite3_vfs_unregister(&g_layer);
  sqlite3_vfs_register(real_, 1);  // the real layer is the default again
  // The real layer stays known: a connection opened through this one keeps
  // using it, passing everything on.
  g_disk = nullptr;
}

}  // namespace qv::test
