/*
 * Renames a damaged database and its side files to one shared new name. A number is taken only
 * when the main name and the side names are all free, which keeps the set together. The main file
 * moves first, then the side files that exist; a failed rename throws and leaves earlier moves in
 * place.
 */
#include "platform/store/damaged_file.h"

#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/store/key_value_store.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kSideFileSuffixes{"-wal", "-shm", "-journal"};

std::filesystem::path with_suffix(const std::filesystem::path& file, std::string_view suffix) {
  // Appends to the name itself, where the path operator / would add a component: prefs.sqlite
  // becomes prefs.sqlite-wal.
  return std::filesystem::path(file.native() + std::string(suffix));
}

// A dangling symbolic link also occupies the name.
bool occupied(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

bool name_taken(const std::filesystem::path& aside) {
  if (occupied(aside)) return true;
  for (std::string_view suffix : kSideFileSuffixes) {
    if (occupied(with_suffix(aside, suffix))) return true;
  }
  return false;
}

void move_file(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  if (error) {
    throw StoreError("could not move damaged preference store \"" + from.string() + "\" to \"" +
                     to.string() + "\": " + error.message());
  }
}

}  // namespace

std::filesystem::path set_aside_damaged_file(const std::filesystem::path& file) {
  std::filesystem::path aside;
  // If prefs.sqlite.damaged-1 is gone but its -wal file remains, 1 is passed over and 2 is tried.
  for (int n = 1;; ++n) {
    aside = with_suffix(file, ".damaged-" + std::to_string(n));
    if (!name_taken(aside)) break;
  }
  move_file(file, aside);
  for (std::string_view suffix : kSideFileSuffixes) {
    if (occupied(with_suffix(file, suffix))) move_file(with_suffix(file, suffix), with_suffix(aside, suffix));
  }
  return aside;
}

}  // namespace engine
