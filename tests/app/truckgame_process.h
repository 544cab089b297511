#pragma once
// Runs the built executable as a user would, from outside: arguments go straight to it (no shell),
// standard input is empty, and the user's data folder is the test's scratch folder, so even a run
// without --store writes nowhere else.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

struct ProcessResult {
  int exit_code = -1;   // -1 when the process did not exit by itself
  int signal = 0;       // the signal that ended it, if one did
  std::string out;
  std::string err;
  [[nodiscard]] std::string both() const { return out + err; }
};

struct ProcessOptions {
  // After this many lines the test closes its end of stdout, as `truckgame | head -n N` would.
  std::optional<std::size_t> stdout_lines;
};

inline ProcessResult run_truckgame(const std::vector<std::string>& arguments, const std::filesystem::path& scratch,
                                   const ProcessOptions& options = {}) {
  int out_pipe[2], err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);

  std::vector<std::string> environment = {"XDG_DATA_HOME=" + scratch.string(), "HOME=" + scratch.string()};
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    if (!entry.starts_with("XDG_DATA_HOME=") && !entry.starts_with("HOME=")) environment.push_back(entry);
  }
  std::vector<std::string> argv_strings = {TRUCKGAME_BINARY};
  argv_strings.insert(argv_strings.end(), arguments.begin(), arguments.end());
  auto pointers = [](std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
  };
  std::vector<char*> argv = pointers(argv_strings);
  std::vector<char*> envp = pointers(environment);

  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, TRUCKGAME_BINARY, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out_pipe[1]);
  close(err_pipe[1]);
  ProcessResult result;
  if (spawned != 0) {
    close(out_pipe[0]);
    close(err_pipe[0]);
    return result;
  }

  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open_fds = 2;
  while (open_fds > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) sinks[i]->append(buffer, static_cast<std::size_t>(got));
      const bool enough = i == 0 && options.stdout_lines &&
                          static_cast<std::size_t>(std::count(result.out.begin(), result.out.end(), '\n')) >=
                              *options.stdout_lines;
      if (got <= 0 || enough) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_fds;
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

inline std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 64-bit FNV-1a: a stable fingerprint of a journal's bytes.
inline std::uint64_t fingerprint(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace testing_support
