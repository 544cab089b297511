// A whole autoplayed run of the game, in-process: simulated minutes per wall-clock second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/game_run.h"
#include "tests/support/scratch_folder.h"

namespace {

void BM_AutoplayedRun(benchmark::State& state) {
  testing_support::ScratchFolder folder;
  const auto store = folder / "prefs.sqlite";
  app::RunOptions options;
  options.autoplay = true;
  options.quiet = true;
  options.minutes = static_cast<double>(state.range(0));
  for (auto _ : state) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store.string() + suffix);
    options.store_file = store;
    std::ostringstream out, err;
    if (app::run_game(options, out, err) != app::kExitNormal) state.SkipWithError(err.str().c_str());
  }
  state.counters["simulated_s_per_wall_s"] =
      benchmark::Counter(options.minutes * 60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayedRun)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
