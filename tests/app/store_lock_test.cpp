// Another process holds a write transaction on the store: for the whole run, the run says that its
// progress was not saved and exits 1; released during the run, every change is saved and it exits 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <streambuf>
#include <utility>
#include <string>

#include "app/game_run.h"
#include "app/menu_run.h"
#include "app/truckgame_process.h"
#include "platform/store/key_value_store.h"
#include "services/game_statics.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A forked process that holds a write transaction on `store` until release().
class LockingProcess {
 public:
  explicit LockingProcess(const fs::path& store) {
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(ready[0]);
      close(release[1]);
      sqlite3* connection = nullptr;
      sqlite3_open(store.c_str(), &connection);
      const bool locked = sqlite3_exec(connection, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) == SQLITE_OK;
      const char answer = locked ? 'L' : 'F';
      if (write(ready[1], &answer, 1) != 1) _exit(3);
      char go = 0;
      if (read(release[0], &go, 1) < 0) _exit(4);
      sqlite3_exec(connection, "COMMIT;", nullptr, nullptr, nullptr);
      sqlite3_close(connection);
      _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    release_fd_ = release[1];
    char answer = 0;
    locked_ = read(ready[0], &answer, 1) == 1 && answer == 'L';
    close(ready[0]);
  }
  LockingProcess(const LockingProcess&) = delete;
  LockingProcess& operator=(const LockingProcess&) = delete;
  ~LockingProcess() { release(); }

  [[nodiscard]] bool locked() const { return locked_; }
  // Commits and ends the process; returns once it has gone.
  void release() {
    if (pid_ <= 0) return;
    const char go = 'R';
    if (write(release_fd_, &go, 1) != 1) kill(pid_, SIGKILL);
    close(release_fd_);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int release_fd_ = -1;
  bool locked_ = false;
};

// A store made by an earlier launch, and another process that holds a write transaction on it.
class StoreLock : public ::testing::Test {
 protected:
  testing_support::ScratchFolder folder;
  fs::path store = made_store(folder / "prefs.sqlite");
  LockingProcess other{store};

  static fs::path made_store(fs::path file) {
    engine::KeyValueStore::open_file(file)->set_int("Earlier_Launch", 1);
    return file;
  }
  void SetUp() override { ASSERT_TRUE(other.locked()); }
};

TEST_F(StoreLock, HeldForTheWholeRunTheRunSaysItsProgressWasNotSavedAndExitsOne) {
  const auto r = testing_support::run_truckgame(
      {"--store", store.string(), "--autoplay", "--until", "MainMenu", "--minutes", "2"}, folder.path());
  EXPECT_EQ(r.exit_code, 1) << r.both();
  EXPECT_NE(r.err.find("could not be saved; they stay pending"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("progress was not saved"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("progress NOT saved"), std::string::npos) << r.out;
  other.release();
  auto saved = engine::KeyValueStore::open_file(store);
  EXPECT_EQ(saved->get_int("Earlier_Launch"), 1) << "what was there stays";
  EXPECT_FALSE(saved->has_key("PrivacyPolicy")) << "nothing of the run got in";
}

// Keeps what is written to it and calls `on_line` with each whole line as it ends.
class LineWatcher : public std::streambuf {
 public:
  explicit LineWatcher(std::function<void(const std::string&)> on_line) : on_line_(std::move(on_line)) {}
  [[nodiscard]] const std::string& all() const { return all_; }

 protected:
  int_type overflow(int_type c) override {
    if (c == traits_type::eof()) return c;
    all_ += static_cast<char>(c);
    if (c != '\n') {
      line_ += static_cast<char>(c);
      return c;
    }
    on_line_(line_);
    line_.clear();
    return c;
  }

 private:
  std::string all_;
  std::string line_;
  std::function<void(const std::string&)> on_line_;
};

TEST_F(StoreLock, ReleasedDuringTheRunEveryChangeIsSavedAndTheRunExitsZero) {
  testing_support::reset_game_statics();
  const app::RunOptions options = testing_support::autoplay_to_the_menu(store);
  LineWatcher watcher([&](const std::string& line) {
    if (line.find("could not be saved") != std::string::npos) other.release();  // the run goes on
  });
  std::ostream err(&watcher);
  std::ostringstream out;
  const int exit_code = app::run_game(options, out, err);
  EXPECT_EQ(exit_code, app::kExitNormal) << watcher.all();
  EXPECT_NE(watcher.all().find("could not be saved"), std::string::npos) << watcher.all();
  EXPECT_NE(watcher.all().find("Preferences saved again after 1 failed attempt"), std::string::npos) << watcher.all();
  auto saved = engine::KeyValueStore::open_file(store);
  EXPECT_EQ(saved->get_int("Earlier_Launch"), 1);
  EXPECT_EQ(saved->get_int("PrivacyPolicy"), 1) << "the child's acceptance";
  EXPECT_TRUE(saved->has_key("FirstLaunch")) << "a key of the first frames, held back by the lock";
}

}  // namespace
