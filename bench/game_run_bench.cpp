// A whole autoplayed run of the game, in-process: simulated minutes per wall-clock second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/autoplay_child.h"
#include "app/game_run.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/event_system.h"
#include "scenes/scene_table.h"
#include "shell/AdsIdsDef.h"
#include "tests/support/scratch_folder.h"

namespace {

void BM_AutoplayedRun(benchmark::State& state) {
  testing_support::ScratchFolder folder;
  const auto store = folder / "prefs.sqlite";
  app::RunOptions options;
  options.autoplay = true;
  options.quiet = true;
  options.minutes = static_cast<double>(state.range(0));
  double runs_with_errors = 0;
  for (auto _ : state) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store.string() + suffix);
    options.store_file = store;
    std::ostringstream out, err;
    // A run that met errors (a scene not in the build yet, say) still plays all its minutes and counts.
    const int code = app::run_game(options, out, err);
    if (code == app::kExitUncaughtError) {
      ++runs_with_errors;
      state.SetLabel("with errors: " + err.str().substr(0, std::min<std::size_t>(100, err.str().find('\n'))));
    } else if (code != app::kExitNormal) {
      state.SkipWithError(err.str().c_str());
    }
  }
  state.counters["runs_with_errors"] = runs_with_errors;
  state.counters["simulated_s_per_wall_s"] =
      benchmark::Counter(options.minutes * 60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayedRun)->Arg(10)->Unit(benchmark::kMillisecond);

// The whole game as `scripts/play` plays it from a fresh store, with one set of service mini-games:
// every level of both categories, back to the menu, for the default run's simulated minutes. The
// counter is per wall-clock second.
void BM_WholeGamePlayed(benchmark::State& state, scenes::MinigameSet minigames) {
  testing_support::ScratchFolder folder;
  const auto store = folder / "prefs.sqlite";
  app::RunOptions options;
  options.autoplay = true;
  options.quiet = true;
  options.minigames = minigames;
  for (auto _ : state) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store.string() + suffix);
    options.store_file = store;
    std::ostringstream out, err;
    if (app::run_game(options, out, err) != app::kExitNormal) state.SkipWithError(err.str().c_str());
    state.PauseTiming();
    auto prefs = engine::KeyValueStore::open_file(store);
    if (prefs->get_int("Contruction_Played_Completely") != 1 || prefs->get_int("Destruction_Played_Completely") != 1)
      state.SkipWithError("the run ended before both categories were played through");
    state.ResumeTiming();
  }
  state.counters["simulated_s_per_wall_s"] =
      benchmark::Counter(options.minutes * 60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_WholeGamePlayed, first_generation, scenes::MinigameSet::FirstGeneration)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeGamePlayed, live, scenes::MinigameSet::Live)->UseRealTime()->Unit(benchmark::kMillisecond);

// The washing scene of the first construction level, played by the scripted child from the truck's
// arrival to its hand-over to the hub: simulated seconds per wall-clock second. In-memory store.
void BM_WashingScenePlayed(benchmark::State& state) {
  double simulated = 0;
  for (auto _ : state) {
    engine::Engine e;
    e.system<engine::EventSystem>();
    const scenes::SceneTable table;
    table.register_all(e);
    app::AutoplayChild child(e, table);
    AdsIdsDef::Is_Construction = true;
    e.store().set_int("Selected_Construction_Truck", 1);
    e.store().set_string("Next_Scene_Automatically", "Construction Scene 01");
    e.store().set_string("Next_Scene", "Construction Scene 02");
    e.boot("Washing");
    if (!e.run_until([&] { return e.scenes().active_scene_name() != "Washing"; }, 120))
      state.SkipWithError("the washing scene did not hand over within two simulated minutes");
    simulated += e.clock().time();
    AdsIdsDef::Is_Construction = false;
  }
  state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WashingScenePlayed)->Unit(benchmark::kMillisecond);

// Switching to the fueling scene of the first construction level again and again: each turn is one
// frame that starts what the last build made and then unloads that scene and builds it anew.
void BM_FuelingSceneSwitch(benchmark::State& state) {
  engine::Engine e;
  e.system<engine::EventSystem>();
  const scenes::SceneTable table;
  table.register_all(e);
  AdsIdsDef::Is_Construction = true;
  e.store().set_int("Selected_Construction_Truck", 1);
  e.boot("Fueling");
  e.step_frame();
  for (auto _ : state) {
    e.scenes().load("Fueling");
    e.step_frame();
  }
  AdsIdsDef::Is_Construction = false;
  state.counters["objects"] = static_cast<double>(e.object_count());
}
BENCHMARK(BM_FuelingSceneSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
