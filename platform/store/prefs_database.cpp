#include "platform/store/prefs_database.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/damaged_file.h"

namespace engine {
namespace {

constexpr std::string_view kColumns =
    "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value NOT NULL";
// SQLite keeps the definition as written, minus "IF NOT EXISTS", so a file we made matches exactly.
const std::string kTableDefinition = "CREATE TABLE prefs(" + std::string(kColumns) + ")";
const std::string kCreateTable = "CREATE TABLE IF NOT EXISTS prefs(" + std::string(kColumns) + ")";

// The file holds something other than a valid store; what() says what.
class DamagedStore : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool is_damage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

[[noreturn]] void throw_read_error(sqlite3* connection, int code) {
  const std::string reason = sqlite3_errmsg(connection);
  if (is_damage(code)) throw DamagedStore(reason);
  throw StoreError("could not read preference store \"" + std::string(sqlite3_db_filename(connection, "main")) +
                   "\": " + reason);
}

std::string_view type_name(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a real";
    case SQLITE_TEXT: return "a text";
    case SQLITE_BLOB: return "a blob";
    default: return "a null";
  }
}

// A read-only query used while checking a file; errors that mean damage become DamagedStore.
class Query {
 public:
  Query(sqlite3* connection, const char* sql) : connection_(connection) {
    const int code = sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr);
    if (code != SQLITE_OK) throw_read_error(connection, code);
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  ~Query() { sqlite3_finalize(statement_); }

  bool next() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    throw_read_error(connection_, code);
  }
  [[nodiscard]] int type(int column) const { return sqlite3_column_type(statement_, column); }
  [[nodiscard]] std::string text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
  }
  [[nodiscard]] std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
  [[nodiscard]] double real(int column) const { return sqlite3_column_double(statement_, column); }

 private:
  sqlite3* connection_;
  sqlite3_stmt* statement_ = nullptr;
};

// The full check: unlike the quick one it also compares every index with its table, so a file cut short
// whose key index lost entries (later writes would then store a key twice) counts as damaged.
void check_integrity(sqlite3* connection) {
  Query check(connection, "PRAGMA integrity_check(1)");
  const std::string verdict = check.next() ? check.text(0) : "no answer";
  if (verdict != "ok") throw DamagedStore("integrity check failed: " + verdict);
}

// True when the file holds the prefs table; false when it holds nothing yet.
bool has_prefs_table(sqlite3* connection) {
  Query schema(connection, "SELECT type, name, sql FROM sqlite_schema");
  bool table = false;
  while (schema.next()) {
    const std::string type = schema.text(0);
    const std::string name = schema.text(1);
    if (type == "table" && name == "prefs") {
      if (schema.text(2) != kTableDefinition) throw DamagedStore("the prefs table has another definition");
      table = true;
    } else if (!(type == "index" && name == "sqlite_autoindex_prefs_1")) {
      throw DamagedStore("the database holds other tables or indexes than prefs");
    }
  }
  return table;
}

void require_type(const Query& row, const std::string& kind, int expected) {
  if (row.type(2) != expected) {
    throw DamagedStore("a row of kind '" + kind + "' holds " + std::string(type_name(row.type(2))) + " value");
  }
}

StoreValue decode_value(const Query& row, const std::string& kind) {
  if (kind == "int") {
    require_type(row, kind, SQLITE_INTEGER);
    const std::int64_t value = row.integer(2);
    if (value < INT_MIN || value > INT_MAX) throw DamagedStore("an int value is out of range");
    return static_cast<int>(value);
  }
  if (kind == "float") {
    require_type(row, kind, SQLITE_FLOAT);
    const double value = row.real(2);
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) throw DamagedStore("a float value is out of range");
    return static_cast<float>(value);
  }
  if (kind == "string") {
    require_type(row, kind, SQLITE_TEXT);
    return row.text(2);
  }
  throw DamagedStore("a row has an unknown kind");
}

KeyValueStore::ValueMap read_rows(sqlite3* connection) {
  KeyValueStore::ValueMap values;
  Query rows(connection, "SELECT key, kind, value FROM prefs");
  while (rows.next()) {
    if (rows.type(0) != SQLITE_TEXT) throw DamagedStore("a key is not text");
    const std::string kind = rows.type(1) == SQLITE_TEXT ? rows.text(1) : "";
    values.emplace(rows.text(0), decode_value(rows, kind));
  }
  return values;
}

const char* kind_name(const StoreValue& value) {
  static constexpr const char* kNames[] = {"int", "float", "string"};
  return kNames[value.index()];
}

// Many changed keys are stored 32 rows per statement run, which costs less than a run per row.
constexpr int kRowsPerBatch = 32;

std::string upsert_sql(int rows) {
  std::string sql = "INSERT INTO prefs(key, kind, value) VALUES (?, ?, ?)";
  for (int row = 1; row < rows; ++row) sql += ", (?, ?, ?)";
  return sql + " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
}

std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

// SQLite's own reasons can span lines; the message stays on one.
std::string one_line(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

// Checked before SQLite opens the file, because SQLite discards side files (a journal or log) that do
// not match their database, and those belong to the damaged file.
void require_sqlite_header(const std::filesystem::path& path) {
  static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
  std::ifstream in(path, std::ios::binary);
  char header[16] = {};
  in.read(header, sizeof header);
  if (in.gcount() == 0) return;  // an empty file is a fresh database
  if (std::string_view(header, static_cast<std::size_t>(in.gcount())) != kMagic) {
    throw DamagedStore("not an SQLite database");
  }
}

const char* file_type_name(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::directory: return "a directory";
    case std::filesystem::file_type::fifo: return "a FIFO";
    case std::filesystem::file_type::block: return "a block device";
    case std::filesystem::file_type::character: return "a character device";
    case std::filesystem::file_type::socket: return "a socket";
    case std::filesystem::file_type::not_found: return "nothing";
    default: return "not a regular file";
  }
}

// Only a regular file, or a free name, is opened, created or moved aside: SQLite hangs on a FIFO, and
// renaming a device aside would take it from the whole machine.
void require_regular_file_or_free_name(const std::filesystem::path& file, const char* role) {
  std::error_code error;
  const std::filesystem::file_type link = std::filesystem::symlink_status(file, error).type();
  if (link == std::filesystem::file_type::not_found || link == std::filesystem::file_type::none) return;
  const std::filesystem::file_type target = std::filesystem::status(file, error).type();
  if (target == std::filesystem::file_type::regular) return;
  const std::string what = link == std::filesystem::file_type::symlink
                               ? std::string("a symbolic link to ") + file_type_name(target)
                               : file_type_name(target);
  throw StorePathError(std::string(role) + " " + quoted(file) + " is " + what + ", not a regular file; it was left as it is");
}

void require_regular_files(const std::filesystem::path& path) {
  require_regular_file_or_free_name(path, "Preference store");
  for (const char* suffix : {"-wal", "-shm", "-journal"})
    require_regular_file_or_free_name(path.native() + suffix, "Preference store side file");
}

std::string set_aside(const std::filesystem::path& path, const std::string& reason) {
  std::error_code error;
  if (std::filesystem::is_symlink(path, error)) {
    throw StorePathError("Preference store " + quoted(path) + " is damaged (" + one_line(reason) +
                         ") and is a symbolic link; it was left as it is");
  }
  const std::filesystem::path aside = set_aside_damaged_file(path);
  return "Preference store " + quoted(path) + " is damaged (" + one_line(reason) + "); moved it to " + quoted(aside) +
         " and started from defaults with a fresh file";
}

}  // namespace

void PrefsDatabase::CloseConnection::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void PrefsDatabase::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsDatabase::Opened PrefsDatabase::open(const std::filesystem::path& path, std::chrono::milliseconds lock_wait) {
  require_regular_files(path);
  std::optional<std::string> damage_message;
  std::error_code error;
  if (std::filesystem::exists(path, error)) {
    try {
      require_sqlite_header(path);
      Connection connection = connect(path, SQLITE_OPEN_READWRITE, lock_wait);
      KeyValueStore::ValueMap values = read_valid_store(connection.get());
      return {std::unique_ptr<PrefsDatabase>(new PrefsDatabase(path, std::move(connection), lock_wait)), std::move(values),
              std::nullopt};
    } catch (const DamagedStore& damage) {
      damage_message = set_aside(path, damage.what());
    }
  }
  Connection connection = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, lock_wait);
  return {std::unique_ptr<PrefsDatabase>(new PrefsDatabase(path, std::move(connection), lock_wait)), {}, damage_message};
}

PrefsDatabase::Connection PrefsDatabase::connect(const std::filesystem::path& path, int flags,
                                                 std::chrono::milliseconds lock_wait) {
  // An absolute name is never one of SQLite's special names (":memory:", a "file:" URI, "").
  std::error_code error;
  const std::filesystem::path literal = std::filesystem::absolute(path, error);
  if (error) throw StoreError("could not open preference store " + quoted(path) + ": " + error.message());
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(literal.c_str(), &raw, flags, nullptr);
  Connection connection(raw);
  if (code != SQLITE_OK) {
    throw StoreError("could not open preference store " + quoted(path) + ": " +
                     (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code)));
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, static_cast<int>(lock_wait.count()));  // another launch on the same file
  return connection;
}

KeyValueStore::ValueMap PrefsDatabase::read_valid_store(sqlite3* connection) {
  if (!has_prefs_table(connection)) return {};
  check_integrity(connection);
  return read_rows(connection);
}

PrefsDatabase::PrefsDatabase(std::filesystem::path path, Connection connection, std::chrono::milliseconds lock_wait)
    : path_(std::move(path)), connection_(std::move(connection)), lock_wait_(lock_wait) {
  // In WAL mode a commit survives a killed process at this setting; only a power cut may lose the last
  // ones. Set first, so that making a fresh file WAL costs no disk sync either.
  run(prepare("PRAGMA synchronous=NORMAL").get(), "set the sync mode");
  Statement journal_mode = prepare("PRAGMA journal_mode=WAL");
  const bool answered = sqlite3_step(journal_mode.get()) == SQLITE_ROW;
  const unsigned char* mode = answered ? sqlite3_column_text(journal_mode.get(), 0) : nullptr;
  if (!mode || std::string_view(reinterpret_cast<const char*>(mode)) != "wal") fail("switch to WAL mode");
  // Closing leaves the log for the next launch to read instead of copying it into the file with two
  // disk syncs; the log keeps every commit, and its automatic checkpoints still bound its size.
  if (sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK) {
    fail("keep the log at close");
  }
  run(prepare(kCreateTable.c_str()).get(), "create the prefs table");
  // Every row this connection writes names its kind from the value itself, so the table's CHECK holds
  // by construction; SQLite would test it with a temporary table built and dropped for each row. The
  // CHECK stays in the file for other writers, and the check at open still applies it. Set after
  // that check, which honours this setting too.
  run(prepare("PRAGMA ignore_check_constraints=ON").get(), "skip re-checking the kinds it writes");
  begin_ = prepare("BEGIN IMMEDIATE");
  commit_ = prepare("COMMIT");
  rollback_ = prepare("ROLLBACK");
  clear_ = prepare("DELETE FROM prefs");
  upsert_one_ = prepare(upsert_sql(1).c_str());
  upsert_batch_ = prepare(upsert_sql(kRowsPerBatch).c_str());
  erase_ = prepare("DELETE FROM prefs WHERE key = ?1");
}

PrefsDatabase::~PrefsDatabase() = default;

PrefsDatabase::Statement PrefsDatabase::prepare(const char* sql) const {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
    fail("prepare a statement");
  }
  return Statement(raw);
}

void PrefsDatabase::run(sqlite3_stmt* statement, const char* action) const {
  const int code = sqlite3_step(statement);
  if (code != SQLITE_DONE && code != SQLITE_ROW) {
    const std::string reason = sqlite3_errmsg(connection_.get());
    sqlite3_reset(statement);
    throw StoreError("could not " + std::string(action) + " in preference store " + quoted(path_) + ": " + reason);
  }
  sqlite3_reset(statement);
}

void PrefsDatabase::fail(const char* action) const {
  throw StoreError("could not " + std::string(action) + " in preference store " + quoted(path_) + ": " +
                   sqlite3_errmsg(connection_.get()));
}

void PrefsDatabase::set_lock_wait(bool wait) {
  if (wait == waits_for_lock_) return;
  sqlite3_busy_timeout(connection_.get(), wait ? static_cast<int>(lock_wait_.count()) : 0);
  waits_for_lock_ = wait;
}

void PrefsDatabase::write(const KeyValueStore::ValueMap& values, const KeyValueStore::KeySet& keys,
                          bool clear_all, bool wait_for_lock) {
  set_lock_wait(wait_for_lock);
  run(begin_.get(), "begin a transaction");
  try {
    write_changes(values, keys, clear_all);
    run(commit_.get(), "commit");
  } catch (...) {
    // Some failures end the transaction by themselves; roll back only what is still open.
    if (!sqlite3_get_autocommit(connection_.get())) {
      sqlite3_step(rollback_.get());
      sqlite3_reset(rollback_.get());
    }
    throw;
  }
}

void PrefsDatabase::bind_text(sqlite3_stmt* statement, int index, std::string_view text) const {
  // A null pointer would bind SQL NULL; an empty view may carry one.
  const char* bytes = text.data() ? text.data() : "";
  if (sqlite3_bind_text(statement, index, bytes, static_cast<int>(text.size()), SQLITE_STATIC) != SQLITE_OK) {
    fail("bind a value");
  }
}

void PrefsDatabase::bind_value(sqlite3_stmt* statement, int index, const StoreValue& value) const {
  int code = SQLITE_OK;
  if (const int* number = std::get_if<int>(&value)) code = sqlite3_bind_int(statement, index, *number);
  if (const float* number = std::get_if<float>(&value)) code = sqlite3_bind_double(statement, index, *number);
  if (const std::string* text = std::get_if<std::string>(&value)) return bind_text(statement, index, *text);
  if (code != SQLITE_OK) fail("bind a value");
}

void PrefsDatabase::bind_row(sqlite3_stmt* statement, int row, const KeyValueStore::ValueMap::value_type& entry) const {
  bind_text(statement, 3 * row + 1, entry.first);
  bind_text(statement, 3 * row + 2, kind_name(entry.second));
  bind_value(statement, 3 * row + 3, entry.second);
}

void PrefsDatabase::write_changes(const KeyValueStore::ValueMap& values, const KeyValueStore::KeySet& keys,
                                  bool clear_all) {
  if (clear_all) run(clear_.get(), "delete all keys");
  std::vector<const KeyValueStore::ValueMap::value_type*>& stored = rows_to_store_;
  stored.clear();
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    if (found != values.end()) {
      stored.push_back(&*found);
    } else {
      bind_text(erase_.get(), 1, key);
      run(erase_.get(), "delete a key");
    }
  }
  store_rows(stored);
}

void PrefsDatabase::store_rows(const std::vector<const KeyValueStore::ValueMap::value_type*>& rows) const {
  std::size_t next = 0;
  for (; rows.size() - next >= kRowsPerBatch; next += kRowsPerBatch) {
    for (int row = 0; row < kRowsPerBatch; ++row) bind_row(upsert_batch_.get(), row, *rows[next + row]);
    run(upsert_batch_.get(), "store keys");
  }
  for (; next < rows.size(); ++next) {
    bind_row(upsert_one_.get(), 0, *rows[next]);
    run(upsert_one_.get(), "store a key");
  }
}

}  // namespace engine
