#pragma once
// Times a piece of engine work and a hand-written baseline of the same work in alternating turns inside
// one benchmark, so both see the same machine load. The benchmark's own time is the engine's (register
// it with UseManualTime); the counters give both costs per item and their ratio:
//   ns_per_item  the engine's work per item
//   raw_ns       the baseline's per item
//   ratio        engine / baseline
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// Both callables do `items` items of work per call. A setup callable, when given, runs untimed before
// each turn of the engine's work (a scene load before an unload, say).
template <class Work, class Baseline, class Setup>
void run_beside_baseline(benchmark::State& state, double items, Work&& work, Baseline&& baseline, Setup&& setup) {
  using Clock = std::chrono::steady_clock;
  double work_seconds = 0;
  double baseline_seconds = 0;
  for (auto _ : state) {
    setup();
    const auto a = Clock::now();
    work();
    const auto b = Clock::now();
    baseline();
    const auto c = Clock::now();
    const double turn = std::chrono::duration<double>(b - a).count();
    work_seconds += turn;
    baseline_seconds += std::chrono::duration<double>(c - b).count();
    state.SetIterationTime(turn);
  }
  const double done = static_cast<double>(state.iterations()) * items;
  state.counters["ns_per_item"] = work_seconds * 1e9 / done;
  state.counters["raw_ns"] = baseline_seconds * 1e9 / done;
  state.counters["ratio"] = baseline_seconds > 0 ? work_seconds / baseline_seconds : 0;
}

template <class Work, class Baseline>
void run_beside_baseline(benchmark::State& state, double items, Work&& work, Baseline&& baseline) {
  run_beside_baseline(state, items, work, baseline, [] {});
}

}  // namespace bench
