#pragma once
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

// The key-value preference store. Reads come from an in-memory copy; changes are written to the file
// in one transaction at save() or at the frame end that calls commit_if_dirty(), so a killed process
// keeps every value committed before it. Not thread-safe: use it from the main thread only.
class KeyValueStore {
 public:
  using ChangeListener = std::function<void(const std::string& key, const std::optional<StoreValue>& value)>;
  using ValueMap = std::map<std::string, StoreValue, std::less<>>;
  using KeySet = std::set<std::string, std::less<>>;

  // Opens (or creates) the SQLite store at `path`. A file that is not a valid store is renamed to
  // `<path>.damaged-<n>`, a one-line message naming both files is appended to `messages`, and the store
  // starts empty on a fresh file. Throws StoreError when the file cannot be opened or created at all.
  static std::unique_ptr<KeyValueStore> open_file(const std::filesystem::path& path,
                                                  std::vector<std::string>* messages = nullptr);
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

  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);  // throws StoreError for NaN, which SQLite cannot hold
  void set_string(std::string_view key, std::string_view value);
  void delete_key(std::string_view key);
  void delete_all();

  // Both commit every pending change in one transaction and throw StoreError when that fails.
  void save();
  bool commit_if_dirty();  // the engine calls this at every frame end; true when changes were committed
  [[nodiscard]] bool dirty() const;

  // Called after every set (with the new value) and every delete of a present key (with nullopt).
  void set_change_listener(ChangeListener listener);

 private:
  KeyValueStore(std::unique_ptr<PrefsDatabase> database, ValueMap values);

  template <typename T>
  [[nodiscard]] const T* find(std::string_view key) const;
  void store(std::string_view key, StoreValue value);
  void notify(const std::string& key, const std::optional<StoreValue>& value) const;

  std::unique_ptr<PrefsDatabase> database_;  // null for the in-memory store
  ValueMap values_;
  KeySet dirty_keys_;         // set or deleted since the last commit
  bool clear_all_ = false;    // delete_all() since the last commit
  ChangeListener listener_;
};

}  // namespace engine
