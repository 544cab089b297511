// Frame-end cost of the preference store: a frame that changed many keys, and one that changed none.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/key_value_store.h"

namespace {

// A store file in a fresh temp folder, removed afterwards.
class BenchStore {
 public:
  BenchStore()
      : folder_(std::filesystem::temp_directory_path() / ("store-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    store_ = engine::KeyValueStore::open_file(folder_ / "prefs.sqlite");
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;
  ~BenchStore() {
    store_.reset();
    std::filesystem::remove_all(folder_);
  }
  engine::KeyValueStore& operator*() { return *store_; }
  engine::KeyValueStore* operator->() { return store_.get(); }

 private:
  std::filesystem::path folder_;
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

}  // namespace
