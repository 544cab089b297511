#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind a KeyValueStore: one table `prefs(key, kind, value)` in WAL mode, written only
// through prepared statements.
class PrefsDatabase {
 public:
  struct Opened {
    std::unique_ptr<PrefsDatabase> database;
    KeyValueStore::ValueMap values;
    std::optional<std::string> damage_message;  // set when a damaged file was moved aside
  };

  // Loads a valid store, or moves a damaged file aside and starts a fresh one. Throws StoreError.
  static Opened open(const std::filesystem::path& path, std::chrono::milliseconds lock_wait);

  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;
  ~PrefsDatabase();

  // In one transaction: clears the table when `clear_all`, then writes each of `keys` as it stands in
  // `values` (absent keys are deleted). While another connection holds the write lock it waits up to
  // the lock wait it was opened with when `wait_for_lock`, else not at all. Throws StoreError and
  // leaves the file as it was on failure.
  void write(const KeyValueStore::ValueMap& values, const KeyValueStore::KeySet& keys, bool clear_all,
             bool wait_for_lock);

 private:
  struct CloseConnection {
    void operator()(sqlite3* connection) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Connection = std::unique_ptr<sqlite3, CloseConnection>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  PrefsDatabase(std::filesystem::path path, Connection connection, std::chrono::milliseconds lock_wait);

  static Connection connect(const std::filesystem::path& path, int flags, std::chrono::milliseconds lock_wait);
  static KeyValueStore::ValueMap read_valid_store(sqlite3* connection);
  Statement prepare(const char* sql) const;
  void run(sqlite3_stmt* statement, const char* action) const;
  void bind_text(sqlite3_stmt* statement, int index, std::string_view text) const;
  void bind_value(sqlite3_stmt* statement, int index, const StoreValue& value) const;
  void bind_row(sqlite3_stmt* statement, int row, const KeyValueStore::ValueMap::value_type& entry) const;
  void store_rows(const std::vector<const KeyValueStore::ValueMap::value_type*>& rows) const;
  void write_changes(const KeyValueStore::ValueMap& values, const KeyValueStore::KeySet& keys, bool clear_all);
  [[noreturn]] void fail(const char* action) const;
  void set_lock_wait(bool wait);

  std::filesystem::path path_;
  Connection connection_;  // declared before the statements so that it is closed after them
  Statement begin_;
  Statement commit_;
  Statement rollback_;
  Statement clear_;
  Statement upsert_one_;
  Statement upsert_batch_;
  Statement erase_;
  std::chrono::milliseconds lock_wait_;
  bool waits_for_lock_ = true;  // the connection opens with the lock wait set
  std::vector<const KeyValueStore::ValueMap::value_type*> rows_to_store_;  // kept to reuse its storage
};

}  // namespace engine
