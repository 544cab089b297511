/*
 * Puts a thin layer between SQLite and its real file system, so that tests can count file calls
 * and make writes fail. Constructing a FaultyVfs registers the global vfs as SQLite's default and
 * keeps the one it displaced in state.real. SQLite then opens files through vfs_open, which has
 * the real file system open the file and returns a handle whose calls the file_ functions pass on.
 * Counters and write budget live in the one global state, which constructor and destructor reset.
 */
#include "faulty_vfs.h"

#include <sqlite3.h>

#include <stdexcept>

namespace engine::testing {
namespace {

// Global because the SQLite callbacks are plain functions that are given no FaultyVfs. A non-null
// real also marks that an instance is alive.
struct State {
  sqlite3_vfs* real = nullptr;
  long operations = 0;
  long writes_left = -1;  // negative: writes never fail
  long failed_writes = 0;
  long syncs = 0;
};
State state;

// Our file handle; the real file's handle follows it in the same allocation.
struct WrappedFile {
  // Has to stay the first member: the casts between sqlite3_file and WrappedFile rely on both
  // having the same address.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* real_of(sqlite3_file* file) {
  // Each file_ function comes through here once, so a refused write counts as an operation too.
  // Opens and deletes go through the vfs_ functions and do not count.
  ++state.operations;
  return reinterpret_cast<WrappedFile*>(file)->real;
}

int file_close(sqlite3_file* file) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xClose(real);
}
int file_read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xRead(real, buffer, amount, offset);
}
int file_write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = real_of(file);
  // After fail_writes_after(2) the budget goes 2, 1, 0 over two writes that are passed on; the
  // third stops here without touching the file. The budget then stays at 0, so later writes fail
  // as well.
  if (state.writes_left == 0) {
    ++state.failed_writes;
    return SQLITE_IOERR_WRITE;
  }
  if (state.writes_left > 0) --state.writes_left;
  return real->pMethods->xWrite(real, buffer, amount, offset);
}
int file_truncate(sqlite3_file* file, sqlite3_int64 size) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xTruncate(real, size);
}
int file_sync(sqlite3_file* file, int flags) {
  sqlite3_file* real = real_of(file);
  ++state.syncs;
  return real->pMethods->xSync(real, flags);
}
int file_size(sqlite3_file* file, sqlite3_int64* size) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xFileSize(real, size);
}
int file_lock(sqlite3_file* file, int level) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xLock(real, level);
}
int file_unlock(sqlite3_file* file, int level) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xUnlock(real, level);
}
int file_check_reserved_lock(sqlite3_file* file, int* result) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xCheckReservedLock(real, result);
}
int file_control(sqlite3_file* file, int operation, void* argument) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xFileControl(real, operation, argument);
}
int file_sector_size(sqlite3_file* file) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xSectorSize(real);
}
int file_device_characteristics(sqlite3_file* file) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xDeviceCharacteristics(real);
}
int file_shm_map(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xShmMap(real, region, size, extend, memory);
}
int file_shm_lock(sqlite3_file* file, int offset, int count, int flags) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xShmLock(real, offset, count, flags);
}
void file_shm_barrier(sqlite3_file* file) {
  sqlite3_file* real = real_of(file);
  real->pMethods->xShmBarrier(real);
}
int file_shm_unmap(sqlite3_file* file, int delete_flag) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xShmUnmap(real, delete_flag);
}
int file_fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xFetch(real, offset, amount, pointer);
}
int file_unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xUnfetch(real, offset, pointer);
}

// Filled in by position, so the entries must keep the order of SQLite's struct. Version 3 tells
// SQLite that the shared-memory and fetch entries are there.
const sqlite3_io_methods kFileMethods = {
    3,           file_close,      file_read,    file_write,     file_truncate,
    file_sync,   file_size,       file_lock,    file_unlock,    file_check_reserved_lock,
    file_control, file_sector_size, file_device_characteristics, file_shm_map, file_shm_lock,
    file_shm_barrier, file_shm_unmap, file_fetch, file_unfetch,
};

int vfs_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto* wrapped = reinterpret_cast<WrappedFile*>(file);
  // Points just past our struct, into the extra room requested through szOsFile. Must be set
  // before xOpen, which fills in the real handle there.
  wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
  const int code = state.real->xOpen(state.real, name, wrapped->real, flags, out_flags);
  // SQLite closes a file only when its methods are set.
  wrapped->base.pMethods = code == SQLITE_OK && wrapped->real->pMethods ? &kFileMethods : nullptr;
  return code;
}
// The vfs_ functions pass state.real rather than their own first argument, so the real file system
// finds its own fields and not the wrapper's.
int vfs_delete(sqlite3_vfs*, const char* name, int sync_dir) { return state.real->xDelete(state.real, name, sync_dir); }
int vfs_access(sqlite3_vfs*, const char* name, int flags, int* result) {
  return state.real->xAccess(state.real, name, flags, result);
}
int vfs_full_pathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return state.real->xFullPathname(state.real, name, size, out);
}
void* vfs_dl_open(sqlite3_vfs*, const char* name) { return state.real->xDlOpen(state.real, name); }
void vfs_dl_error(sqlite3_vfs*, int size, char* message) { state.real->xDlError(state.real, size, message); }
void (*vfs_dl_sym(sqlite3_vfs*, void* library, const char* symbol))(void) {
  return state.real->xDlSym(state.real, library, symbol);
}
void vfs_dl_close(sqlite3_vfs*, void* library) { state.real->xDlClose(state.real, library); }
int vfs_randomness(sqlite3_vfs*, int size, char* out) { return state.real->xRandomness(state.real, size, out); }
int vfs_sleep(sqlite3_vfs*, int microseconds) { return state.real->xSleep(state.real, microseconds); }
int vfs_current_time(sqlite3_vfs*, double* now) { return state.real->xCurrentTime(state.real, now); }
int vfs_last_error(sqlite3_vfs*, int size, char* out) { return state.real->xGetLastError(state.real, size, out); }
int vfs_current_time_int64(sqlite3_vfs*, sqlite3_int64* now) {
  return state.real->xCurrentTimeInt64(state.real, now);
}

// Static storage, because SQLite keeps this pointer in its list for as long as the VFS is
// registered.
sqlite3_vfs vfs = {};

}  // namespace

FaultyVfs::FaultyVfs() {
  // Throwing before the reset below leaves the living instance's counters and budget as they were.
  if (state.real) throw std::logic_error("only one FaultyVfs at a time");
  state = State{};
  // Must run before the registration: afterwards the default would be this wrapper, and its calls
  // would forward to themselves without end.
  state.real = sqlite3_vfs_find(nullptr);
  vfs.iVersion = 2;
  vfs.szOsFile = static_cast<int>(sizeof(WrappedFile)) + state.real->szOsFile;
  vfs.mxPathname = state.real->mxPathname;
  vfs.zName = "faulty";
  vfs.xOpen = vfs_open;
  vfs.xDelete = vfs_delete;
  vfs.xAccess = vfs_access;
  vfs.xFullPathname = vfs_full_pathname;
  vfs.xDlOpen = vfs_dl_open;
  vfs.xDlError = vfs_dl_error;
  vfs.xDlSym = vfs_dl_sym;
  vfs.xDlClose = vfs_dl_close;
  vfs.xRandomness = vfs_randomness;
  vfs.xSleep = vfs_sleep;
  vfs.xCurrentTime = vfs_current_time;
  vfs.xGetLastError = vfs_last_error;
  vfs.xCurrentTimeInt64 = vfs_current_time_int64;
  sqlite3_vfs_register(&vfs, 1);
}

FaultyVfs::~FaultyVfs() {
  sqlite3_vfs_unregister(&vfs);
  // Clearing real lets the next FaultyVfs be constructed. The vfs_ functions dereference it, so no
  // connection may still use the wrapper by now.
  state = State{};
}

// With 0 the very next write fails; a negative number turns failures off, as heal() does. Neither
// call clears the counters.
void FaultyVfs::fail_writes_after(int successful_writes) { state.writes_left = successful_writes; }

void FaultyVfs::heal() { state.writes_left = -1; }

long FaultyVfs::file_operations() const { return state.operations; }

long FaultyVfs::failed_writes() const { return state.failed_writes; }

long FaultyVfs::syncs() const { return state.syncs; }

}  // namespace engine::testing
