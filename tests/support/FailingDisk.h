#pragma once

struct sqlite3_vfs;

namespace qv::test {

// The disk under SQLite, as a test needs it to fail: while one of these
// lives, every SQLite connection opened goes through it (it is the default
// file system layer), and it passes everything on to the real one except what
// the test switches on. Tests run as root, whom no permission stops, and no
// small file system can be mounted without privileges, so these stand for a
// full disk and a read-only folder.
class FailingDisk {
 public:
  FailingDisk();
  ~FailingDisk();
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  // Every write of a file's bytes fails as on a full disk (SQLITE_FULL).
  bool full = false;
  // Files are opened only for reading, as in a folder the player may not
  // write to, and none is created.
  bool readOnly = false;

 private:
  sqlite3_vfs* real_;
};

}  // namespace qv::test
