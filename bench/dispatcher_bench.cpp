// The main-thread dispatcher: how fast a drain runs what worker threads posted, and what a frame with
// nothing queued costs.
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "services/ads/ThreadDispatcher.h"

namespace {

constexpr int kThreads = 8;
constexpr int kTotalActions = 1'000'000;
constexpr int kPerThread = kTotalActions / kThreads;

// 8 threads post 1,000,000 actions in all while the main thread drains frame after frame; every action
// must run exactly once and each thread's actions in the order it posted them.
void BM_DrainEightPostingThreads(benchmark::State& state) {
  ThreadDispatcher::reset_run_state();
  engine::Engine engine;
  engine.scenes().register_scene("Bench", [](engine::Engine&) {});
  engine.boot();
  ThreadDispatcher::Initialize();
  std::int64_t ran = 0;
  for (auto _ : state) {
    std::vector<std::int32_t> next(kThreads, 0);
    std::int64_t order_faults = 0;
    std::atomic<int> finished = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
      workers.emplace_back([&, t] {
        for (std::int32_t i = 0; i < kPerThread; ++i)
          ThreadDispatcher::Enqueue([&next, &order_faults, t, i] { order_faults += next[t]++ != i; });
        ++finished;
      });
    while (finished < kThreads) ThreadDispatcher::RunQueuedActions();
    for (auto& w : workers) w.join();
    ThreadDispatcher::RunQueuedActions();
    for (int t = 0; t < kThreads; ++t)
      if (next[t] != kPerThread) state.SkipWithError("an action was lost or ran twice");
    if (order_faults) state.SkipWithError("a thread's actions ran out of order");
    ran += kTotalActions;
  }
  state.SetItemsProcessed(ran);
  state.counters["actions"] = kTotalActions;
}
BENCHMARK(BM_DrainEightPostingThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

// Draining 1,000,000 queued actions on the main thread alone (posting excluded).
void BM_DrainQueued(benchmark::State& state) {
  ThreadDispatcher::reset_run_state();
  std::int64_t sum = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kTotalActions; ++i) ThreadDispatcher::Enqueue([&sum] { ++sum; });
    state.ResumeTiming();
    ThreadDispatcher::RunQueuedActions();
  }
  if (sum != static_cast<std::int64_t>(state.iterations()) * kTotalActions) state.SkipWithError("actions lost");
  state.SetItemsProcessed(sum);
}
BENCHMARK(BM_DrainQueued)->Unit(benchmark::kMillisecond);

// The drain of a frame with nothing queued: one atomic load, no lock.
void BM_EmptyDrain(benchmark::State& state) {
  ThreadDispatcher::reset_run_state();
  for (auto _ : state) benchmark::DoNotOptimize(ThreadDispatcher::RunQueuedActions());
}
BENCHMARK(BM_EmptyDrain);

// A whole empty frame of an engine whose only object is the dispatcher, with and without it.
void BM_EmptyFrame(benchmark::State& state) {
  ThreadDispatcher::reset_run_state();
  engine::Engine engine;
  engine.scenes().register_scene("Bench", [](engine::Engine&) {});
  engine.boot();
  if (state.range(0)) ThreadDispatcher::Initialize();
  for (auto _ : state) engine.step_frame();
  state.SetLabel(state.range(0) ? "with dispatcher" : "without dispatcher");
}
BENCHMARK(BM_EmptyFrame)->Arg(0)->Arg(1);

}  // namespace
