// Cost of an engine frame and of delayed calls by name.
#include <benchmark/benchmark.h>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"

namespace {

using namespace engine;

class Spinner : public Behaviour {
 public:
  Spinner() { expose("Noop", &Spinner::Noop); }
  void update() override { transform().rotate_z(1); }
  void Noop() { ++calls; }
  Routine spin() {
    for (;;) co_await next_frame();
  }
  int calls = 0;
};

// 1,000 objects with an updating behaviour, 100 running routines and 100 pending delayed calls.
void BM_Frame(benchmark::State& state) {
  Engine e;
  std::vector<Spinner*> spinners;
  e.scenes().register_scene("Bench", [&](Engine& engine) {
    for (int i = 0; i < 1000; ++i) spinners.push_back(&engine.create_object(std::to_string(i)).add_component<Spinner>());
  });
  e.boot();
  e.step_frame();
  for (int i = 0; i < 100; ++i) {
    spinners[static_cast<std::size_t>(i)]->start_routine(spinners[static_cast<std::size_t>(i)]->spin());
    spinners[static_cast<std::size_t>(i)]->invoke("Noop", 1e9);
  }
  for (auto _ : state) e.step_frame();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// n delayed calls scheduled and fired; the time per call should stay near flat as n grows.
void BM_DelayedCalls(benchmark::State& state) {
  Engine e;
  Spinner* spinner = nullptr;
  e.scenes().register_scene("Bench", [&](Engine& engine) { spinner = &engine.create_object("S").add_component<Spinner>(); });
  e.boot();
  const auto n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) spinner->invoke("Noop", 0.001 * (i % 1000));
    e.run_for(1.1);
  }
  state.SetComplexityN(n);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DelayedCalls)->RangeMultiplier(4)->Range(625, 40000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
