#pragma once

namespace engine::testing {

// Test double for the store's error paths: an SQLite file system that wraps the real one and is the
// default for every connection opened while it lives (one at a time). It counts file operations and
// disk syncs, and fails writes on demand, as a full or failing disk would. Close every store it served
// before it goes.
class FaultyVfs {
 public:
  FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;
  ~FaultyVfs();

  // The next `successful_writes` writes go through; every write after them fails until heal().
  void fail_writes_after(int successful_writes);
  void heal();

  // Every call on an open file so far: reads, writes, syncs, locks and shared-memory calls.
  [[nodiscard]] long file_operations() const;
  [[nodiscard]] long failed_writes() const;
  [[nodiscard]] long syncs() const;  // disk syncs asked for, of files of any connection
};

}  // namespace engine::testing
