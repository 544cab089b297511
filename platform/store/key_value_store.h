#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/errors.h"

namespace engine {

class PrefsDatabase;

// One stored value; the alternative held is the key's kind.
using StoreValue = std::variant<int, float, std::string>;

// Raised when the store cannot open its file or cannot commit; a failed commit keeps every change dirty.
class StoreError : public EngineError {
 public:
  using EngineError::EngineError;
};

// Raised, before anything is opened or moved, when the store's path (or one of its SQLite side files)
// names something other than a regular file: a device, a FIFO, a directory, a socket, or a symbolic
// link to one of those or to nothing. Also when a damaged store is reached through a symbolic link.
class StorePathError : public StoreError {
 public:
  using StoreError::StoreError;
};

// The key-value preference store. Reads come from an in-memory copy; changes are written to the file
// in one transaction at save() or at the frame end that calls commit_if_dirty(), so a killed process
// keeps every value committed before it. A commit that fails keeps every change pending for the next
// one. Not thread-safe: use it from the main thread only.
class KeyValueStore {
 public:
  using ChangeListener = std::function<void(const std::string& key, const std::optional<StoreValue>& value)>;
  using ValueMap = std::map<std::string, StoreValue, std::less<>>;
  using KeySet = std::set<std::string, std::less<>>;

  // Opens (or creates) the SQLite store at `path`, taken literally (":memory:" and "file:" names are
  // files like any other). A regular file that is not a valid store is renamed to `<path>.damaged-<n>`,
  // a one-line message naming both files is appended to `messages`, and the store starts empty on a
  // fresh file. Throws StorePathError for a path that is not a regular file, StoreError when the file
  // cannot be opened or created at all. While another process writes to the file, opening and saving
  // wait for it up to `lock_wait`.
  static constexpr std::chrono::milliseconds kLockWait{1000};
  static std::unique_ptr<KeyValueStore> open_file(const std::filesystem::path& path,
                                                  std::vector<std::string>* messages = nullptr,
                                                  std::chrono::milliseconds lock_wait = kLockWait);
  // Same behaviour without a file; commits only clear the dirty state.
  static std::unique_ptr<KeyValueStore> in_memory();
  // $XDG_DATA_HOME (or ~/.local/share)/<app_folder>/prefs.sqlite, the application naming its own
  // folder; creates the folder. Throws StoreError.
  static std::filesystem::path default_path(std::string_view app_folder);

  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  // Makes a last attempt to commit; errors cannot be reported from here, so call save() first to see them.
  ~KeyValueStore();

  // Reads return `fallback` when the key is absent or holds another kind.
  [[nodiscard]] int get_int(std::string_view key, int fallback = 0) const;
  [[nodiscard]] float get_float(std::string_view key, float fallback = 0.0f) const;
  [[nodiscard]] std::string get_string(std::string_view key, std::string_view fallback = "") const;
  [[nodiscard]] bool has_key(std::string_view key) const;
  [[nodiscard]] std::vector<std::string> keys() const;  // every stored key, in byte order

  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);  // throws StoreError for NaN, which SQLite cannot hold
  void set_string(std::string_view key, std::string_view value);
  void delete_key(std::string_view key);
  void delete_all();

  // Both commit every pending change in one transaction and throw StoreError when that fails; the
  // changes then stay pending. While another process writes to the file, save() waits for it (see
  // open_file). commit_if_dirty() waits the same unless the last commit failed: retries at every frame
  // end then cost no wait.
  void save();
  bool commit_if_dirty();  // the engine calls this at every frame end; true when changes were committed
  [[nodiscard]] bool dirty() const;
  [[nodiscard]] std::size_t pending_changes() const { return dirty_keys_.size() + (clear_all_ ? 1 : 0); }
  // Commits that have failed since the last one that succeeded.
  [[nodiscard]] int consecutive_failures() const { return consecutive_failures_; }

  // Called after every set (with the new value) and every delete of a present key (with nullopt).
  void set_change_listener(ChangeListener listener);

 private:
  KeyValueStore(std::unique_ptr<PrefsDatabase> database, ValueMap values);

  template <typename T>
  [[nodiscard]] const T* find(std::string_view key) const;
  void store(std::string_view key, StoreValue value);
  bool commit(bool wait_for_lock);
  void notify(const std::string& key, const std::optional<StoreValue>& value) const;

  std::unique_ptr<PrefsDatabase> database_;  // null for the in-memory store
  ValueMap values_;
  KeySet dirty_keys_;         // set or deleted since the last commit
  bool clear_all_ = false;    // delete_all() since the last commit
  int consecutive_failures_ = 0;
  ChangeListener listener_;
};

}  // namespace engine
