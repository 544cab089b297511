/*
 * Writes each line straight to a POSIX descriptor, with no buffer of its own. An fd_ of -1 means
 * closed and a set failure_ means ended; either one turns write_line() into a no-op.
 */
#include "app/journal_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

std::unique_ptr<JournalFile> JournalFile::open(const std::filesystem::path& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  return std::unique_ptr<JournalFile>(new JournalFile(path, fd, regular));
}

JournalFile::~JournalFile() { close(); }

void JournalFile::write_line(std::string_view line) {
  if (fd_ < 0 || failure_) return;
  std::string whole(line);
  whole += '\n';
  std::string_view rest = whole;
  while (!rest.empty()) {
    const ssize_t written = ::write(fd_, rest.data(), rest.size());
    // A signal came before any byte was written, so the same rest is tried again.
    if (written < 0 && errno == EINTR) continue;
    // Zero bytes written is treated as a full disk; otherwise the loop could spin forever.
    if (written <= 0) return fail(written < 0 ? errno : ENOSPC);
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  whole_ += static_cast<off_t>(whole.size());
}

void JournalFile::fail(int error_number) {
  failure_ = "can't write the journal file \"" + path_.string() + "\": " + std::strerror(error_number) +
             "; the journal ends before this point";
  // With 120 bytes of whole lines and 30 bytes of a broken one, the file goes back from 150 to
  // 120.
  if (regular_ && ::ftruncate(fd_, whole_) != 0) {
    // The half line stays; nothing more can be done about it.
  }
}

void JournalFile::close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  // Cleared first, so the destructor's call after an explicit close() does nothing.
  fd_ = -1;
  if (::close(fd) != 0 && !failure_) {
    failure_ = "can't write the journal file \"" + path_.string() + "\": " + std::strerror(errno);
  }
}

}  // namespace app
