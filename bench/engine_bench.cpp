// Cost of an engine frame, of delayed calls by name, of unloading a scene, of finding an object by
// name and by type, each beside a hand-written
// baseline of the same work (see beside_baseline.h for the counters).
#include <benchmark/benchmark.h>

#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bench/beside_baseline.h"
#include "platform/anim/tween.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace {

using namespace engine;

class Counter : public Behaviour {
 public:
  void update() override { ++updates; }
  long updates = 0;
};

class Spinner : public Behaviour {
 public:
  Spinner() {
    expose("Noop", &Spinner::Noop);
    expose("Other", &Spinner::Noop);
  }
  void update() override { transform().rotate_z(1); }
  void Noop() { ++calls; }
  Routine spin() {
    for (;;) co_await next_frame();
  }
  int calls = 0;
};

// The baseline of an update pass: virtual calls through a vector of owned objects.
struct RawUpdater {
  virtual ~RawUpdater() = default;
  virtual void update() = 0;
};
struct RawCounter final : RawUpdater {
  void update() override { ++updates; }
  long updates = 0;
};
struct RawSpinner final : RawUpdater {
  explicit RawSpinner(Transform& t) : transform(&t) {}
  void update() override { transform->rotate_z(1); }
  Transform* transform;
};

std::unique_ptr<Engine> engine_with(const std::function<void(Engine&)>& build) {
  auto e = std::make_unique<Engine>();
  e->scenes().register_scene("Bench", build);
  e->scenes().register_scene("Empty", [](Engine&) {});
  e->boot("Bench");
  e->run_frames(2);
  return e;
}

// A frame of n objects with an updating behaviour and nothing else, per behaviour.
void BM_FramePerBehaviour(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  auto e = engine_with([n](Engine& engine) {
    for (int i = 0; i < n; ++i) engine.create_object("C").add_component<Counter>();
  });
  std::vector<std::unique_ptr<RawUpdater>> raw;
  for (int i = 0; i < n; ++i) raw.push_back(std::make_unique<RawCounter>());
  bench::run_beside_baseline(state, n, [&] { e->step_frame(); }, [&] {
    for (auto& u : raw) u->update();
  });
}
BENCHMARK(BM_FramePerBehaviour)->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

// A frame of n objects with an updating behaviour of which only one in four runs: the others are
// disabled or sit on inactive objects, as hidden parts of a scene do. Per running behaviour; the
// baseline is the running ones alone, as virtual calls in a vector.
void BM_FrameWithIdleBehaviours(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  auto e = engine_with([n](Engine& engine) {
    for (int i = 0; i < n; ++i) {
      GameObject& o = engine.create_object("C");
      Counter& c = o.add_component<Counter>();
      if (i % 4 == 1) c.set_enabled(false);
      if (i % 4 >= 2) o.set_active(false);
    }
  });
  std::vector<std::unique_ptr<RawUpdater>> raw;
  for (int i = 0; i < n / 4; ++i) raw.push_back(std::make_unique<RawCounter>());
  bench::run_beside_baseline(state, n / 4, [&] { e->step_frame(); }, [&] {
    for (auto& u : raw) u->update();
  });
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

// A busy frame: 1,000 objects with an updating behaviour, 100 running routines and 100 pending delayed
// calls. The baseline is the 1,000 updates alone, as virtual calls in a vector.
void BM_Frame(benchmark::State& state) {
  std::vector<Spinner*> spinners;
  auto e = engine_with([&](Engine& engine) {
    for (int i = 0; i < 1000; ++i) spinners.push_back(&engine.create_object(std::to_string(i)).add_component<Spinner>());
  });
  for (std::size_t i = 0; i < 100; ++i) {
    spinners[i]->start_routine(spinners[i]->spin());
    spinners[i]->invoke("Noop", 1e9);
  }
  std::vector<std::unique_ptr<RawUpdater>> raw;
  for (Spinner* s : spinners) raw.push_back(std::make_unique<RawSpinner>(s->transform()));
  bench::run_beside_baseline(state, 1, [&] { e->step_frame(); }, [&] {
    for (auto& u : raw) u->update();
  });
}
BENCHMARK(BM_Frame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The baseline of delayed calls: a binary heap of (due, receiver) popped in order, one virtual call each.
struct RawCall {
  double due;
  RawUpdater* receiver;
  bool operator>(const RawCall& o) const { return due > o.due; }
};

// n delayed calls scheduled and fired, per call; the cost per call should stay near flat as n grows.
void BM_DelayedCalls(benchmark::State& state) {
  Spinner* spinner = nullptr;
  auto e = engine_with([&](Engine& engine) { spinner = &engine.create_object("S").add_component<Spinner>(); });
  const auto n = static_cast<int>(state.range(0));
  RawCounter receiver;
  bench::run_beside_baseline(
      state, n,
      [&] {
        for (int i = 0; i < n; ++i) spinner->invoke("Noop", 0.001 * (i % 1000));
        e->run_for(1.1);
      },
      [&] {
        std::priority_queue<RawCall, std::vector<RawCall>, std::greater<>> heap;
        for (int i = 0; i < n; ++i) heap.push({0.001 * (i % 1000), &receiver});
        while (!heap.empty()) {
          heap.top().receiver->update();
          heap.pop();
        }
      });
}
BENCHMARK(BM_DelayedCalls)->RangeMultiplier(4)->Range(625, 40000)->UseManualTime()->Unit(benchmark::kMillisecond);

// 10,000 owners with three pending calls each; cancelling one name on one owner (and scheduling it
// again, to keep the scene the same). The baseline is the same change on a hash map from owner to calls.
void BM_CancelOneName(benchmark::State& state) {
  std::vector<Spinner*> owners;
  auto e = engine_with([&](Engine& engine) {
    for (int i = 0; i < 10000; ++i) owners.push_back(&engine.create_object("O").add_component<Spinner>());
  });
  for (Spinner* s : owners) {
    s->invoke("Noop", 1e9);
    s->invoke("Other", 1e9);
    s->invoke_repeating("Noop", 1e9, 1);
  }
  std::unordered_multimap<const void*, std::string> raw;
  for (Spinner* s : owners)
    for (const char* name : {"Noop", "Other", "Noop"}) raw.emplace(s, name);
  std::size_t next = 0;
  bench::run_beside_baseline(
      state, 1,
      [&] {
        Spinner* s = owners[next % owners.size()];
        s->cancel_invoke("Other");
        s->invoke("Other", 1e9);
      },
      [&] {
        const void* owner = owners[next++ % owners.size()];
        auto [first, last] = raw.equal_range(owner);
        for (auto it = first; it != last;) it = it->second == "Other" ? raw.erase(it) : std::next(it);
        raw.emplace(owner, "Other");
      });
}
BENCHMARK(BM_CancelOneName)->UseManualTime()->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Unloading a scene of 16,000 objects, each with a pending delayed call, a running routine and a tween.
// The baseline frees as many hand-made objects, each owning one component.
void BM_UnloadScene(benchmark::State& state) {
  constexpr int kObjects = 16000;
  auto e = engine_with([](Engine&) {});
  e->scenes().register_scene("Full", [](Engine& engine) {
    for (int i = 0; i < kObjects; ++i) {
      auto& s = engine.create_object("O").add_component<Spinner>();
      s.invoke("Noop", 1e9);
      s.start_routine(s.spin());
      tween::local_move_x(s.transform(), 100, 1e9);
    }
  });
  struct RawObject {
    std::unique_ptr<RawUpdater> component = std::make_unique<RawCounter>();
  };
  std::vector<std::unique_ptr<RawObject>> raw;
  bench::run_beside_baseline(
      state, kObjects,
      [&] {
        e->scenes().load("Empty");
        e->step_frame();
      },
      [&] { raw.clear(); },
      [&] {
        e->scenes().load("Full");
        e->step_frame();
        for (int i = 0; i < kObjects; ++i) raw.push_back(std::make_unique<RawObject>());
      });
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_UnloadScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Finding objects by name in a scene of n objects (roots of 20 children each, every name its own), 100
// names spread over the scene per turn. The baseline is the same lookups in a hash map from name to object.
void BM_FindByName(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::unordered_map<std::string_view, GameObject*> raw;
  auto e = engine_with([&](Engine& engine) {
    GameObject* root = nullptr;
    for (int i = 0; i < n; ++i) {
      GameObject& o = engine.create_object("O" + std::to_string(i), i % 21 == 0 ? nullptr : root);
      if (i % 21 == 0) root = &o;
      raw.emplace(o.name(), &o);
    }
  });
  std::vector<std::string> names;
  for (int i = 0; i < 100; ++i) names.push_back("O" + std::to_string((i * 7919) % n));
  std::size_t found = 0;
  bench::run_beside_baseline(state, static_cast<double>(names.size()), [&] {
    for (const std::string& name : names) found += e->find(name) != nullptr;
  }, [&] {
    for (const std::string& name : names) found += raw.find(name)->second != nullptr;
  });
  benchmark::DoNotOptimize(found);
  state.counters["objects"] = n;
}
BENCHMARK(BM_FindByName)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

// A frame's delayed-call pass with 1,000 calls waiting far ahead and four repeating every few seconds,
// so most frames have nothing due; per frame (1,000 frames a turn). The baseline asks a binary heap of
// the calls whether its earliest one is due, and makes the same calls.
void BM_IdleDelayedCallPass(benchmark::State& state) {
  Spinner* spinner = nullptr;
  auto e = engine_with([&](Engine& engine) { spinner = &engine.create_object("S").add_component<Spinner>(); });
  std::priority_queue<RawCall, std::vector<RawCall>, std::greater<>> heap;
  RawCounter receiver;
  for (int i = 0; i < 1000; ++i) {
    const double delay = 1e7 + 7.0 * i;  // far beyond the near wheel, never due here
    spinner->invoke("Noop", delay);
    heap.push({delay, &receiver});
  }
  for (int i = 0; i < 4; ++i) spinner->invoke_repeating("Other", 0.5 + i, 3.3 + 0.2 * i);
  double now = e->clock().time();
  double raw_now = now;
  std::vector<double> raw_repeats = {now + 0.5, now + 1.5, now + 2.5, now + 3.5};
  bench::run_beside_baseline(
      state, 1000,
      [&] {
        for (int i = 0; i < 1000; ++i) e->timers().fire_due(now += 1.0 / 60);
      },
      [&] {
        for (int i = 0; i < 1000; ++i) {
          raw_now += 1.0 / 60;
          benchmark::DoNotOptimize(raw_now);
          if (heap.top().due <= raw_now) heap.top().receiver->update();
          for (std::size_t r = 0; r < raw_repeats.size(); ++r)
            if (raw_repeats[r] <= raw_now) {
              raw_repeats[r] += 3.3 + 0.2 * static_cast<double>(r);
              receiver.update();
            }
        }
      });
}
BENCHMARK(BM_IdleDelayedCallPass)->UseManualTime()->Unit(benchmark::kNanosecond);

class Wheel : public Behaviour {};
class Seat : public Behaviour {};
class Horn : public Behaviour {};    // one, on the last object made
class Trailer : public Behaviour {};  // none in the scene

// The walk every lookup by type made before the engine counted components per type: each object
// not being destroyed, a dynamic_cast per component.
template <class T>
bool raw_walk(const GameObject& o, std::vector<T*>& out, bool first_only) {
  if (o.destroy_pending()) return false;
  if (o.active_in_hierarchy())
    for (const auto& c : o.components())
      if (c->alive())
        if (T* t = dynamic_cast<T*>(c.get())) {
          out.push_back(t);
          if (first_only) return true;
        }
  for (const GameObject* child : o.children())
    if (raw_walk(*child, out, first_only)) return true;
  return false;
}

template <class T>
std::size_t raw_lookup(const Engine& e, bool first_only) {
  std::vector<T*> out;
  for (const GameObject* root : e.root_objects())
    if (raw_walk(*root, out, first_only)) break;
  return out.size();
}

// Lookups by type in a scene of 1,000 objects (roots of 20 children, a Wheel and a Seat on each),
// 100 per turn: of a type nobody has (0), of the one Horn on the last object (1), and of all Seats
// (2). The baseline is the walk with a dynamic_cast per component the lookups made before.
void BM_FindByType(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  auto e = engine_with([](Engine& engine) {
    GameObject* root = nullptr;
    GameObject* last = nullptr;
    for (int i = 0; i < 1000; ++i) {
      last = &engine.create_object("O" + std::to_string(i), i % 21 == 0 ? nullptr : root);
      if (i % 21 == 0) root = last;
      last->add_component<Wheel>();
      last->add_component<Seat>();
    }
    last->add_component<Horn>();
  });
  std::size_t found = 0;
  auto engine_turn = [&] {
    for (int i = 0; i < 100; ++i) {
      if (kind == 0) found += e->find_object_of_type<Trailer>() != nullptr;
      if (kind == 1) found += e->find_object_of_type<Horn>() != nullptr;
      if (kind == 2) found += e->find_objects_of_type<Seat>().size();
    }
  };
  auto raw_turn = [&] {
    for (int i = 0; i < 100; ++i) {
      if (kind == 0) found += raw_lookup<Trailer>(*e, true);
      if (kind == 1) found += raw_lookup<Horn>(*e, true);
      if (kind == 2) found += raw_lookup<Seat>(*e, false);
    }
  };
  bench::run_beside_baseline(state, 100, engine_turn, raw_turn);
  benchmark::DoNotOptimize(found);
}
// A fixed count of turns: the engine's turn is so much shorter than the baseline's that a timed minimum
// would run the baseline for minutes.
BENCHMARK(BM_FindByType)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200)
    ->Repetitions(5)->ReportAggregatesOnly(true);

struct SystemA : EngineSystem {
  explicit SystemA(Engine&) {}
  long uses = 0;
};
struct SystemB : SystemA {
  using SystemA::SystemA;
};
struct SystemC : SystemA {
  using SystemA::SystemA;
};

// Reaching an engine system that exists (engine.system<T>()), as components do every frame; per
// lookup, cycling over three types. The baseline uses pointers held beside it.
void BM_SystemLookup(benchmark::State& state) {
  Engine engine;
  SystemA* held[] = {&engine.system<SystemA>(), &engine.system<SystemB>(), &engine.system<SystemC>()};
  bench::run_beside_baseline(
      state, 3000,
      [&] {
        for (int i = 0; i < 1000; ++i) {
          ++engine.system<SystemA>().uses;
          ++engine.system<SystemB>().uses;
          ++engine.system<SystemC>().uses;
        }
      },
      [&] {
        for (int i = 0; i < 1000; ++i)
          for (SystemA* system : held) {
            benchmark::DoNotOptimize(system);
            ++system->uses;
          }
      });
}
BENCHMARK(BM_SystemLookup)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
