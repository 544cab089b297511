// Costs of the preference store: a frame end that commits many changed keys, one that commits none,
// and the fixed cost of a launch (open, first commit, close) beside hand-written SQLite doing the same.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/beside_baseline.h"
#include "platform/store/key_value_store.h"
#include "tests/platform/store/faulty_vfs.h"
#include "tests/support/scratch_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// A store file in a scratch folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() : store_(engine::KeyValueStore::open_file(folder_ / "prefs.sqlite")) {}
  engine::KeyValueStore& operator*() { return *store_; }
  engine::KeyValueStore* operator->() { return store_.get(); }

 private:
  testing_support::ScratchFolder folder_;
  std::unique_ptr<engine::KeyValueStore> store_;
};

std::vector<std::string> make_keys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("SkipLevel_Scene_" + std::to_string(i));
  return keys;
}

// Every key gets a new value each frame: a third ints, a third floats, a third strings.
void change_keys(engine::KeyValueStore& store, const std::vector<std::string>& keys, int frame) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int value = frame * 7919 + static_cast<int>(i);
    switch (i % 3) {
      case 0: store.set_int(keys[i], value); break;
      case 1: store.set_float(keys[i], static_cast<float>(value) * 0.5f); break;
      default: store.set_string(keys[i], "value " + std::to_string(value)); break;
    }
  }
}

void BM_CommitThousandChangedKeys(benchmark::State& state) {
  BenchStore store;
  const std::vector<std::string> keys = make_keys(1000);
  change_keys(*store, keys, 0);
  store->save();
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    change_keys(*store, keys, ++frame);
    state.ResumeTiming();
    benchmark::DoNotOptimize(store->commit_if_dirty());
  }
}
BENCHMARK(BM_CommitThousandChangedKeys)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
  BenchStore store;
  change_keys(*store, make_keys(1000), 0);
  store->save();
  for (auto _ : state) benchmark::DoNotOptimize(store->commit_if_dirty());
}
BENCHMARK(BM_UnchangedFrame);

// ---- one launch: open, first commit, close ----

constexpr int kLaunchKeys = 80;  // about what a played installation holds

void exec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
}

// The baseline: what a hand-written launch does with SQLite alone. Open, read every row, one upsert
// in a transaction, close; in WAL mode at the same sync setting. `checkpoint_at_close` is SQLite's
// default, which copies the log into the file with two disk syncs.
void raw_launch(const std::filesystem::path& file, int launch, bool checkpoint_at_close) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (!checkpoint_at_close) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  exec(db, "PRAGMA synchronous=NORMAL; PRAGMA journal_mode=WAL;"
           "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)");
  sqlite3_stmt* rows = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr);
  std::size_t bytes = 0;
  while (sqlite3_step(rows) == SQLITE_ROW) bytes += static_cast<std::size_t>(sqlite3_column_bytes(rows, 0));
  sqlite3_finalize(rows);
  benchmark::DoNotOptimize(bytes);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES ('Ads_Show_Counter', 'int', ?1) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value", -1, &upsert, nullptr);
  exec(db, "BEGIN IMMEDIATE");
  sqlite3_bind_int(upsert, 1, launch);
  sqlite3_step(upsert);
  sqlite3_finalize(upsert);
  exec(db, "COMMIT");
  sqlite3_close(db);
}

void store_launch(const std::filesystem::path& file, int launch) {
  auto store = engine::KeyValueStore::open_file(file);
  store->set_int("Ads_Show_Counter", launch);
  benchmark::DoNotOptimize(store->commit_if_dirty());
}

void fill(const std::filesystem::path& store_file, const std::filesystem::path& raw_file) {
  {
    auto store = engine::KeyValueStore::open_file(store_file);
    for (int i = 0; i < kLaunchKeys; ++i) store->set_int("key " + std::to_string(i), i);
  }
  raw_launch(raw_file, 0, true);
  sqlite3* db = nullptr;
  sqlite3_open(raw_file.c_str(), &db);
  for (int i = 0; i < kLaunchKeys; ++i)
    exec(db, ("INSERT OR REPLACE INTO prefs VALUES ('key " + std::to_string(i) + "', 'int', " + std::to_string(i) + ")").c_str());
  sqlite3_close(db);
}

// Disk syncs that one launch asks for; the disk's speed at syncing varies much from moment to moment on
// a shared machine, the count does not.
template <class Launch>
long syncs_of(Launch&& launch) {
  engine::testing::FaultyVfs counting;
  launch();
  return counting.syncs();
}

// The store's launch and the baseline's, taken in turns within each iteration so that both see the
// same machine load. The benchmark's time is the store's; the counters give the baseline, the ratio
// and the disk syncs of one launch of each. Argument 0: the baseline keeps its log at close as the
// store does; 1: it checkpoints at close, SQLite's default.
void BM_LaunchOpenFirstCommitClose(benchmark::State& state) {
  const bool baseline_checkpoints = state.range(0) == 1;
  testing_support::ScratchFolder folder;
  const auto store_file = folder / "prefs.sqlite";
  const auto raw_file = folder / "raw.sqlite";
  fill(store_file, raw_file);
  int launch = 0;
  state.counters["syncs"] = static_cast<double>(syncs_of([&] { store_launch(store_file, ++launch); }));
  state.counters["raw_sqlite_syncs"] =
      static_cast<double>(syncs_of([&] { raw_launch(raw_file, launch, baseline_checkpoints); }));
  Clock::duration ours{}, raw{};
  for (auto _ : state) {
    ++launch;
    const auto start = Clock::now();
    store_launch(store_file, launch);
    const auto middle = Clock::now();
    raw_launch(raw_file, launch, baseline_checkpoints);
    ours += middle - start;
    raw += Clock::now() - middle;
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["raw_sqlite_us"] = std::chrono::duration<double, std::micro>(raw).count() / iterations;
  state.counters["ratio"] = std::chrono::duration<double>(ours) / std::chrono::duration<double>(raw);
}
BENCHMARK(BM_LaunchOpenFirstCommitClose)
    ->ArgName("baseline_checkpoints")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A frame end that commits one changed key of a played store, as most committing frames of a run do,
// beside hand-written SQLite doing the same on a file of the same rows: one prepared upsert in one
// transaction, in WAL mode at the same sync setting. Both take turns within each iteration.
void BM_CommitOneChangedKey(benchmark::State& state) {
  testing_support::ScratchFolder folder;
  auto store = engine::KeyValueStore::open_file(folder / "prefs.sqlite");
  for (int i = 0; i < 80; ++i) store->set_int("key " + std::to_string(i), i);
  store->save();
  sqlite3* db = nullptr;
  sqlite3_open_v2((folder / "raw.sqlite").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  exec(db, "PRAGMA synchronous=NORMAL; PRAGMA journal_mode=WAL;"
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)");
  for (int i = 0; i < 80; ++i)
    exec(db, ("INSERT INTO prefs VALUES ('key " + std::to_string(i) + "', 'int', " + std::to_string(i) + ")").c_str());
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES ('Ads_Show_Counter', 'int', ?1) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value", -1, &upsert, nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
  int frame = 0;
  bench::run_beside_baseline(
      state, 1,
      [&] {
        store->set_int("Ads_Show_Counter", ++frame);
        benchmark::DoNotOptimize(store->commit_if_dirty());
      },
      [&] {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        sqlite3_bind_int(upsert, 1, frame);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
        sqlite3_step(commit);
        sqlite3_reset(commit);
      });
  sqlite3_finalize(begin);
  sqlite3_finalize(upsert);
  sqlite3_finalize(commit);
  sqlite3_close(db);
}
BENCHMARK(BM_CommitOneChangedKey)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
