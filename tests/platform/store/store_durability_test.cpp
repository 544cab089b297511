#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "faulty_vfs.h"
#include "platform/core/engine.h"
#include "platform/core/journal_entry.h"
#include "platform/store/key_value_store.h"
#include "store_test_support.h"

namespace engine {
namespace {

using testing::FaultyVfs;
using testing::TempDir;

constexpr int kGroupSize = 40;

std::string group_key(int index) { return "group '" + std::to_string(index) + "'; --"; }
std::string group_value(int frame) { return "frame " + std::to_string(frame); }

// One frame of the child: every key of the group takes the frame number, and "odd" exists on odd frames
// only, so a reader can tell whether a frame was committed whole.
void play_frame(KeyValueStore& store, int frame) {
  store.set_int("frame", frame);
  for (int i = 0; i < kGroupSize; ++i) store.set_string(group_key(i), group_value(frame));
  store.set_float("progress", static_cast<float>(frame) / 4.0f);
  if (frame % 2) store.set_int("odd", frame);
  else store.delete_key("odd");
}

// Runs in the forked child: commits frame after frame, reports its `report_after`-th committed frame
// through the pipe, and goes on until it is killed.
[[noreturn]] void run_child(const std::filesystem::path& file, int report_fd, int report_after) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    auto store = KeyValueStore::open_file(file);
    int frame = store->get_int("frame");
    for (int committed = 0;; ) {
      play_frame(*store, ++frame);
      if (store->commit_if_dirty() && ++committed == report_after) {
        if (write(report_fd, &frame, sizeof frame) != sizeof frame) _exit(3);
      }
    }
  } catch (...) {
    _exit(2);
  }
}

// Forks a child that commits frames, kills it with SIGKILL once it reports, and returns the frame it
// reported as committed.
int kill_child_mid_run(const std::filesystem::path& file, int report_after) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    run_child(file, fds[1], report_after);
  }
  close(fds[1]);
  int reported = -1;
  const bool got_report = read(fds[0], &reported, sizeof reported) == sizeof reported;
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own: " << status;
  return got_report ? reported : -1;
}

TEST(KeyValueStoreDurability, KilledProcessKeepsEveryFrameCommittedBeforeTheKill) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  int last_seen = 0;
  for (int round = 0; round < 6; ++round) {
    const int reported = kill_child_mid_run(file, 25 + 7 * round);
    ASSERT_GT(reported, last_seen) << "the child did not report a committed frame in round " << round;

    std::vector<std::string> messages;
    auto store = KeyValueStore::open_file(file, &messages);
    ASSERT_TRUE(messages.empty()) << messages.front();
    const int frame = store->get_int("frame");
    EXPECT_GE(frame, reported) << "a committed frame was lost";
    for (int i = 0; i < kGroupSize; ++i) ASSERT_EQ(store->get_string(group_key(i)), group_value(frame));
    EXPECT_EQ(store->get_float("progress"), static_cast<float>(frame) / 4.0f);
    EXPECT_EQ(store->has_key("odd"), frame % 2 == 1);
    last_seen = frame;
  }
}

// A commit that fails on the disk is reported, changes nothing in the file, keeps every change
// pending, and a later commit writes them all.
struct FailingCommitCase {
  const char* name;
  int writes_before_failure;
  std::function<void(KeyValueStore&)> change;
  std::function<void(const KeyValueStore&)> check_changed;
  friend void PrintTo(const FailingCommitCase& test, std::ostream* out) { *out << test.name; }
};

class FailingCommit : public ::testing::TestWithParam<FailingCommitCase> {};

void expect_committed_base(const KeyValueStore& store) {
  EXPECT_EQ(store.get_int("a"), 1);
  EXPECT_EQ(store.get_int("b"), 2);
  EXPECT_EQ(store.get_string("c"), "three");
  EXPECT_FALSE(store.has_key("d"));
}

TEST_P(FailingCommit, KeepsChangesDirtyReportsTheErrorAndARetryWritesThem) {
  const FailingCommitCase& test = GetParam();
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  FaultyVfs disk;
  auto store = KeyValueStore::open_file(file);
  store->set_int("a", 1);
  store->set_int("b", 2);
  store->set_string("c", "three");
  for (int i = 0; i < 300; ++i) store->set_string("filler " + std::to_string(i), std::string(100, 'f'));
  store->save();

  test.change(*store);
  disk.fail_writes_after(test.writes_before_failure);
  EXPECT_THROW(store->commit_if_dirty(), StoreError);
  EXPECT_GT(disk.failed_writes(), 0);
  EXPECT_TRUE(store->dirty());
  test.check_changed(*store);
  disk.heal();

  auto second_reader = KeyValueStore::open_file(file);
  expect_committed_base(*second_reader);
  second_reader.reset();

  store->set_int("set after the failure", 9);
  EXPECT_TRUE(store->commit_if_dirty());
  EXPECT_FALSE(store->dirty());
  store.reset();
  auto reopened = KeyValueStore::open_file(file);
  test.check_changed(*reopened);
  EXPECT_EQ(reopened->get_int("set after the failure"), 9);
}

void change_some_keys(KeyValueStore& store) {
  store.delete_key("a");
  store.set_int("b", 20);
  store.set_int("d", 4);
  for (int i = 0; i < 300; ++i) store.set_string("filler " + std::to_string(i), std::string(100, 'g'));
}

void expect_some_keys_changed(const KeyValueStore& store) {
  EXPECT_FALSE(store.has_key("a"));
  EXPECT_EQ(store.get_int("b"), 20);
  EXPECT_EQ(store.get_string("c"), "three");
  EXPECT_EQ(store.get_int("d"), 4);
  EXPECT_EQ(store.get_string("filler 299"), std::string(100, 'g'));
}

void delete_all_and_set_one(KeyValueStore& store) {
  store.delete_all();
  store.set_int("d", 4);
}

void expect_only_the_new_key(const KeyValueStore& store) {
  EXPECT_FALSE(store.has_key("a"));
  EXPECT_FALSE(store.has_key("filler 0"));
  EXPECT_EQ(store.get_int("d"), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingCommit,
    ::testing::Values(FailingCommitCase{"FirstWrite", 0, change_some_keys, expect_some_keys_changed},
                      FailingCommitCase{"SecondWrite", 1, change_some_keys, expect_some_keys_changed},
                      FailingCommitCase{"MidTransaction", 6, change_some_keys, expect_some_keys_changed},
                      FailingCommitCase{"DeleteAll", 0, delete_all_and_set_one, expect_only_the_new_key}),
    [](const ::testing::TestParamInfo<FailingCommitCase>& info) { return info.param.name; });

TEST(KeyValueStoreDurability, UnchangedFramesAndReadsTouchNoFile) {
  TempDir dir;
  FaultyVfs disk;
  auto store = KeyValueStore::open_file(dir / "prefs.sqlite");
  store->set_int("coins", 3);
  store->set_string("Next_Scene", "Scene_01");
  ASSERT_TRUE(store->commit_if_dirty());

  const long before = disk.file_operations();
  for (int frame = 0; frame < 100; ++frame) {
    EXPECT_FALSE(store->commit_if_dirty());
    EXPECT_EQ(store->get_int("coins"), 3);
    EXPECT_EQ(store->get_string("Next_Scene"), "Scene_01");
    EXPECT_TRUE(store->has_key("coins"));
    store->set_int("coins", 3);  // rewriting the stored value changes nothing
  }
  EXPECT_EQ(disk.file_operations(), before);

  store->set_int("coins", 4);
  EXPECT_TRUE(store->commit_if_dirty());
  EXPECT_GT(disk.file_operations(), before) << "the double must see real commits";
}


// Another connection that holds the write lock until release().
class WriteLockHolder {
 public:
  explicit WriteLockHolder(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &connection_);
    sqlite3_exec(connection_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
  }
  WriteLockHolder(const WriteLockHolder&) = delete;
  WriteLockHolder& operator=(const WriteLockHolder&) = delete;
  ~WriteLockHolder() { release(); }
  void release() {
    if (!connection_) return;
    sqlite3_exec(connection_, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(connection_);
    connection_ = nullptr;
  }

 private:
  sqlite3* connection_ = nullptr;
};

TEST(KeyValueStoreDurability, ALockedFileFailsTheCommitKeepsTheChangesAndTheCommitAfterTheLockGoesWritesThem) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  auto store = KeyValueStore::open_file(file, nullptr, std::chrono::milliseconds(20));
  store->set_int("a", 1);
  store->save();
  WriteLockHolder other_launch(file);
  store->set_int("a", 2);
  EXPECT_THROW(store->commit_if_dirty(), StoreError);
  EXPECT_THROW(store->commit_if_dirty(), StoreError);
  EXPECT_EQ(store->consecutive_failures(), 2);
  other_launch.release();
  EXPECT_TRUE(store->commit_if_dirty());
  EXPECT_EQ(store->consecutive_failures(), 0);
  EXPECT_EQ(KeyValueStore::open_file(file)->get_int("a"), 2);
}

// An engine over a store file on the failing disk; the disk outlives it.
class EngineStoreCommits : public ::testing::Test {
 protected:
  TempDir dir;
  std::filesystem::path file = dir / "prefs.sqlite";
  FaultyVfs disk;
  std::unique_ptr<Engine> engine = make_engine();

  std::unique_ptr<Engine> make_engine() const {
    EngineOptions options;
    options.store_file = file;
    auto made = std::make_unique<Engine>(options);
    made->scenes().register_scene("Test", [](Engine&) {});
    made->boot("Test");
    return made;
  }
  [[nodiscard]] std::string message_of(const std::string& type, std::size_t expected_lines) const {
    const auto lines = engine->journal().of_type(type);
    EXPECT_EQ(lines.size(), expected_lines) << type;
    return lines.empty() ? "" : lines.back().fields.value("message", "");
  }
};

// The engine commits at every frame end. A failing commit is journaled once as an "error" of the
// store, retried at each frame end, and its recovery journaled; no change of any frame is lost.
TEST_F(EngineStoreCommits, AFailingDiskIsReportedOnceRetriedEveryFrameAndLosesNoChange) {
  engine->store().set_int("before", 1);
  engine->step_frame();
  disk.fail_writes_after(2);  // the third write of the next commit fails, and every one after it
  for (int frame = 0; frame < 5; ++frame) {
    engine->store().set_int("frame " + std::to_string(frame), frame);
    engine->step_frame();
  }
  EXPECT_EQ(engine->journal().of_type("error").at(0).fields["source"], "store");
  EXPECT_NE(message_of("error", 1).find("retried"), std::string::npos);
  EXPECT_TRUE(engine->store().dirty());
  EXPECT_TRUE(engine->journal().of_type("store").empty());

  disk.heal();
  engine->step_frame();
  EXPECT_NE(message_of("store", 1).find("after 5 failed attempts"), std::string::npos);
  EXPECT_FALSE(engine->store().dirty());
  engine.reset();
  auto reopened = KeyValueStore::open_file(file);
  EXPECT_EQ(reopened->get_int("before"), 1);
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(reopened->get_int("frame " + std::to_string(frame), -1), frame);
}

TEST_F(EngineStoreCommits, ShutDownTellsThatChangesStayUnsavedWhenTheLastCommitFails) {
  engine->store().set_int("coins", 3);
  disk.fail_writes_after(0);
  engine->shut_down();
  EXPECT_TRUE(engine->store().dirty());
  EXPECT_NE(message_of("error", 1).find("at shutdown"), std::string::npos);
  disk.heal();
  engine.reset();
}


// The fixed cost of a launch: opening a played store, committing the first frame and closing ask the
// disk for no sync at all; a kill still keeps every commit, which the log holds.
TEST(KeyValueStoreDurability, ALaunchOfAPlayedStoreSyncsTheDiskNotOnce) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  {
    auto store = KeyValueStore::open_file(file);
    for (int i = 0; i < 80; ++i) store->set_int("key " + std::to_string(i), i);
  }
  FaultyVfs disk;
  for (int launch = 1; launch <= 3; ++launch) {
    auto store = KeyValueStore::open_file(file);
    store->set_int("Ads_Show_Counter", launch);
    ASSERT_TRUE(store->commit_if_dirty());
  }
  EXPECT_EQ(disk.syncs(), 0);
  EXPECT_EQ(KeyValueStore::open_file(file)->get_int("Ads_Show_Counter"), 3);
}

}  // namespace
}  // namespace engine
