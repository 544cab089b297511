#pragma once
#include <filesystem>

namespace engine {

// Moves a damaged store file, with its SQLite side files (-wal, -shm, -journal), to the first
// `<file>.damaged-<n>` (n = 1, 2, ...) whose name and side-file names are all free, so an earlier
// set-aside file is never replaced. Returns the new path of the file. Throws StoreError.
std::filesystem::path set_aside_damaged_file(const std::filesystem::path& file);

}  // namespace engine
