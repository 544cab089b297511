#pragma once
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The --journal file: one JSON object per line. Each line goes to the file whole, in one write, as it
// happens, so a killed run keeps every line written before the kill. The first write that fails (a
// full disk) ends the file: the part of that line that did get written is cut off again where the
// file allows it, failure() says what happened, and later lines are dropped.
class JournalFile {
 public:
  // Creates or empties the file; null with `error` set when that is impossible.
  [[nodiscard]] static std::unique_ptr<JournalFile> open(const std::filesystem::path& path, std::string& error);
  JournalFile(const JournalFile&) = delete;
  JournalFile& operator=(const JournalFile&) = delete;
  ~JournalFile();

  void write_line(std::string_view line);  // the line without its newline
  // Closes the file; a failure to do so (the last data not written) becomes failure().
  void close();
  [[nodiscard]] const std::optional<std::string>& failure() const { return failure_; }

 private:
  JournalFile(std::filesystem::path path, int fd, bool regular) : path_(std::move(path)), fd_(fd), regular_(regular) {}
  void fail(int error_number);

  std::filesystem::path path_;
  int fd_;
  bool regular_;      // only a regular file can be cut back to its last whole line
  off_t whole_ = 0;   // bytes of whole lines written
  std::optional<std::string> failure_;
};

}  // namespace app
