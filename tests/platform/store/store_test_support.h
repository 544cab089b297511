/*
 * Helpers that let the store tests read, overwrite and query a store file directly, each call
 * opening and closing its own file or connection, so that nothing stays open between calls.
 */
#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "support/scratch_folder.h"

namespace engine::testing {

using TempDir = testing_support::ScratchFolder;

inline std::string read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a file directly, outside the store, to build or inspect test files.
inline void run_sql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* connection = nullptr;
  sqlite3_open(file.c_str(), &connection);
  char* error = nullptr;
  const int code = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error);
  // The text is copied because sqlite3_free releases it, and the connection is closed before the
  // throw, so failing SQL leaves neither behind.
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(connection);
  if (code != SQLITE_OK) throw std::runtime_error("test SQL failed: " + message);
}

inline long long count_rows(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  sqlite3_open(file.c_str(), &connection);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(connection, "SELECT count(*) FROM prefs", -1, &statement, nullptr);
  // A file without a prefs table gives -1, since no row comes back, while an empty table gives 0.
  const long long rows = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(connection);
  return rows;
}

}  // namespace engine::testing
