/*
 * Serves reads from a sorted map, while changes note their keys in dirty_keys_ and delete_all()
 * sets clear_all_. commit() hands the map, the keys and the flag to the database, which stores a
 * dirty key still in the map and deletes one that is missing. The pending state is cleared only
 * after the write succeeds, so a later commit retries it together with newer changes. The listener
 * is called once the map and the pending state are up to date.
 */
#include "platform/store/key_value_store.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/store/prefs_database.h"

namespace engine {
namespace {

// Floats compare by bits so that -0.0 replaces 0.0.
bool same_value(const StoreValue& stored, const StoreValue& value) {
  // A change of kind counts as a change: int 1 and float 1.0 differ here. The std::get below also
  // relies on both sides holding the same alternative.
  if (stored.index() != value.index()) return false;
  if (const float* number = std::get_if<float>(&stored)) {
    return std::bit_cast<std::uint32_t>(*number) == std::bit_cast<std::uint32_t>(std::get<float>(value));
  }
  return stored == value;
}

// The XDG rule: an unset, empty or relative XDG_DATA_HOME is ignored.
std::filesystem::path user_data_folder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && *data_home && std::filesystem::path(data_home).is_absolute()) return data_home;
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw StoreError("cannot find the user's data folder: neither XDG_DATA_HOME nor HOME is set");
  return std::filesystem::path(home) / ".local" / "share";
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::open_file(const std::filesystem::path& path,
                                                        std::vector<std::string>* messages,
                                                        std::chrono::milliseconds lock_wait) {
  PrefsDatabase::Opened opened = PrefsDatabase::open(path, lock_wait);
  // Without a list to append to, the message is dropped and the store still opens.
  if (opened.damage_message && messages) messages->push_back(std::move(*opened.damage_message));
  // std::make_unique cannot reach the private constructor.
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(opened.database), std::move(opened.values)));
}

std::unique_ptr<KeyValueStore> KeyValueStore::in_memory() {
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(nullptr, {}));
}

std::filesystem::path KeyValueStore::default_path(std::string_view app_folder) {
  const std::filesystem::path folder = user_data_folder() / app_folder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A folder that already exists is no error, so the error code is checked rather than the
  // returned bool.
  if (error) throw StoreError("cannot create the data folder \"" + folder.string() + "\": " + error.message());
  return folder / "prefs.sqlite";
}

KeyValueStore::KeyValueStore(std::unique_ptr<PrefsDatabase> database, ValueMap values)
    : database_(std::move(database)), values_(std::move(values)) {}

KeyValueStore::~KeyValueStore() {
  // An exception that left a destructor would end the process. If the previous commit failed, this
  // attempt does not wait for the lock.
  try {
    commit_if_dirty();
  } catch (const StoreError&) {
    // Nobody is left to tell; save() reports the same failure to a caller that asks.
  }
}

template <typename T>
const T* KeyValueStore::find(std::string_view key) const {
  const auto found = values_.find(key);
  // std::get_if gives null for another kind, so a mismatch looks like an absent key to the
  // getters; a stored int is not converted for get_float().
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int KeyValueStore::get_int(std::string_view key, int fallback) const {
  const int* value = find<int>(key);
  return value ? *value : fallback;
}

float KeyValueStore::get_float(std::string_view key, float fallback) const {
  const float* value = find<float>(key);
  return value ? *value : fallback;
}

std::string KeyValueStore::get_string(std::string_view key, std::string_view fallback) const {
  const std::string* value = find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool KeyValueStore::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

std::vector<std::string> KeyValueStore::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& entry : values_) out.push_back(entry.first);
  return out;
}

void KeyValueStore::set_int(std::string_view key, int value) { store(key, value); }

void KeyValueStore::set_float(std::string_view key, float value) {
  // SQLite turns NaN into NULL, which the table refuses, so every later commit would fail.
  if (std::isnan(value)) throw StoreError("cannot store NaN under key \"" + std::string(key) + "\"");
  store(key, value);
}

void KeyValueStore::set_string(std::string_view key, std::string_view value) { store(key, std::string(value)); }

// Setting an equal value leaves the key as clean or dirty as it was, so it causes no write by
// itself, but the listener is still told.
void KeyValueStore::store(std::string_view key, StoreValue value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    found = values_.emplace(std::string(key), std::move(value)).first;
    dirty_keys_.insert(found->first);
  } else if (!same_value(found->second, value)) {
    found->second = std::move(value);
    dirty_keys_.insert(found->first);
  }
  notify(found->first, found->second);
}

void KeyValueStore::delete_key(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // The extracted node keeps the key string alive after the map has let it go, for the dirty set
  // and the listener.
  auto removed = values_.extract(found);
  // A key set and deleted between two commits stays dirty although the file may never have held
  // it; the database's delete then matches no row.
  dirty_keys_.insert(removed.key());
  notify(removed.key(), std::nullopt);
}

void KeyValueStore::delete_all() {
  if (values_.empty()) return;
  ValueMap removed;
  // The map is emptied before the first notification, so a listener already reads an empty store,
  // and a key it sets does not disturb the loop over the removed entries.
  removed.swap(values_);
  // The clear replaces earlier changes: three dirty keys followed by delete_all() leave one
  // pending change. Keys set later are added again and written after the table is emptied.
  dirty_keys_.clear();
  clear_all_ = true;
  for (const auto& entry : removed) notify(entry.first, std::nullopt);
}

void KeyValueStore::save() { commit(true); }

bool KeyValueStore::commit_if_dirty() { return commit(consecutive_failures_ == 0); }

bool KeyValueStore::commit(bool wait_for_lock) {
  // False means there was nothing to commit; a failure leaves as an exception.
  if (!dirty()) return false;
  if (database_) {
    try {
      database_->write(values_, dirty_keys_, clear_all_, wait_for_lock);
    } catch (const StoreError&) {
      // A count above zero makes the next commit_if_dirty() skip the lock wait, while save() still
      // waits.
      ++consecutive_failures_;
      throw;
    }
  }
  dirty_keys_.clear();
  clear_all_ = false;
  consecutive_failures_ = 0;
  return true;
}

bool KeyValueStore::dirty() const { return clear_all_ || !dirty_keys_.empty(); }

void KeyValueStore::set_change_listener(ChangeListener listener) { listener_ = std::move(listener); }

void KeyValueStore::notify(const std::string& key, const std::optional<StoreValue>& value) const {
  // Calling an empty std::function would throw, so setting an empty listener turns notifications
  // off.
  if (listener_) listener_(key, value);
}

}  // namespace engine
