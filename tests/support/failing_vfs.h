/*
 * Puts a wrapper around SQLite's default file system: a copy of its table with another open
 * routine, whose files carry a replaced method table. Each call on such a file goes on to the real
 * file stored behind the wrapper, but reads and writes first check a code the test sets and return
 * it if it is not 0. The codes can change while files are open, since they are looked up at every
 * call. Connections must be closed before the object goes, because their method table lies inside
 * it.
 */
#pragma once
// An SQLite file system over the real one that fails reads or writes with a chosen code, as a full
// disk or a failing one would. Registered as the default while it lives, so the game's own store
// goes through it.
#include <sqlite3.h>

#include <atomic>
#include <cstring>

class FailingVfs {
 public:
  FailingVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "failing";
    // SQLite allocates this many bytes per file, so the sum leaves room for the wrapper with the
    // real file's own state right behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(ShimFile)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    // The 1 makes it the default, so code that names no file system gets it.
    sqlite3_vfs_register(&vfs_, 1);
    Current() = this;
  }
  ~FailingVfs() {
    sqlite3_vfs_unregister(&vfs_);
    Current() = nullptr;
  }
  FailingVfs(const FailingVfs&) = delete;
  FailingVfs& operator=(const FailingVfs&) = delete;

  // 0 lets them through.
  void FailWrites(int code) { writeCode_ = code; }
  void FailReads(int code) { readCode_ = code; }
  int WritesRefused() const { return refused_; }

 private:
  struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
  };

  // The method lambdas capture nothing, as plain C function pointers must, so they find the object
  // here. That allows one live instance at a time.
  static FailingVfs*& Current() {
    static FailingVfs* current = nullptr;
    return current;
  }
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<FailingVfs*>(vfs->pAppData);
    auto* shim = reinterpret_cast<ShimFile*>(file);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    // Zeroed so that pMethods stays null unless the real open sets it, which the test below relies
    // on.
    std::memset(shim->real, 0, static_cast<size_t>(self->real_->szOsFile));
    // The real open gets real_, not vfs, whose pAppData now points to this object.
    const int code = self->real_->xOpen(self->real_, name, shim->real, flags, outFlags);
    // SQLite calls xClose after a failed open too if pMethods is set, so null is passed on as
    // null, and a real file that needs closing gets the table even when code is an error.
    if (shim->real->pMethods == nullptr) {
      shim->base.pMethods = nullptr;
      return code;
    }
    self->methods_ = *shim->real->pMethods;
    self->methods_.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    self->methods_.xRead = [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
      if (const int code = Current()->readCode_) return code;
      return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
    };
    self->methods_.xWrite = [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
      // A refused write never reaches the real file and is counted: after FailWrites(SQLITE_FULL),
      // three attempts return SQLITE_FULL and add 3 to refused_.
      if (const int code = Current()->writeCode_) {
        ++Current()->refused_;
        return code;
      }
      return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
    };
    self->methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      return Real(f)->pMethods->xTruncate(Real(f), size);
    };
    self->methods_.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
    self->methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
      return Real(f)->pMethods->xFileSize(Real(f), size);
    };
    self->methods_.xLock = [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); };
    self->methods_.xUnlock = [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); };
    self->methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    };
    self->methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    };
    self->methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    self->methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
      return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    };
    self->methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    };
    self->methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    };
    self->methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
    self->methods_.xShmUnmap = [](sqlite3_file* f, int remove) {
      return Real(f)->pMethods->xShmUnmap(Real(f), remove);
    };
    self->methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
      return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
    };
    self->methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* p) {
      return Real(f)->pMethods->xUnfetch(Real(f), offset, p);
    };
    self->methods_.iVersion = 3;
    shim->base.pMethods = &self->methods_;
    return code;
  }

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  sqlite3_io_methods methods_{};
  std::atomic<int> writeCode_ = 0;
  std::atomic<int> readCode_ = 0;
  std::atomic<int> refused_ = 0;
};
