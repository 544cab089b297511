// Frame cost of the animation layer: 1,000 running fluent tweens on 1,000 objects, and 200 animators
// whose looping clips fire animation events. Each measures whole engine frames (every stage), so the
// figure is an upper bound on the animation stage itself; the empty frame is the baseline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/beside_baseline.h"
#include "platform/anim/animator.h"
#include "platform/anim/ease.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"

using namespace engine;

namespace {

class EventSink : public Behaviour {
 public:
  EventSink() { expose("Step", &EventSink::Step); }
  void Step() { ++steps; }
  long steps = 0;
};

std::unique_ptr<Engine> engine_with(int objects, const std::function<void(Engine&, GameObject&, int)>& fill) {
  auto engine = std::make_unique<Engine>();
  engine->scenes().register_scene("Bench", [objects, fill](Engine& e) {
    for (int i = 0; i < objects; ++i) fill(e, e.create_object("Item"), i);
  });
  engine->boot("Bench");
  engine->run_frames(2);
  return engine;
}

void BM_EmptyFrame(benchmark::State& state) {
  auto engine = engine_with(1000, [](Engine&, GameObject&, int) {});
  for (auto _ : state) engine->step_frame();
}

void BM_ThousandTweensFrame(benchmark::State& state) {
  auto engine = engine_with(1000, [](Engine&, GameObject& o, int i) {
    Transform& t = o.transform();
    switch (i % 4) {
      case 0: tween::local_move_x(t, 500, 1.5).set_loops(-1, LoopType::Yoyo); break;
      case 1: tween::local_rotate(t, {0, 0, 360}, 1.5, RotateMode::FastBeyond360).set_ease(Ease::Linear).set_loops(-1); break;
      case 2: tween::scale(t, {1.2f, 1.2f, 1}, 1).set_ease(Ease::InOutSine).set_loops(-1, LoopType::Yoyo); break;
      default: tween::local_move(t, {100, -50, 0}, 2).set_ease(Ease::OutBack).set_loops(-1, LoopType::Restart); break;
    }
  });
  for (auto _ : state) engine->step_frame();
  state.counters["tweens"] = static_cast<double>(engine->system<TweenManager>().active_count());
}

void BM_TwoHundredAnimatorsFrame(benchmark::State& state) {
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {{"Loop", 0.5, true, 1, {{0.1, "Step", {}}, {0.35, "Step", {}}}}};
  auto engine = engine_with(200, [controller](Engine&, GameObject& o, int) {
    o.add_component<EventSink>();
    o.add_component<Animator>().set_controller(controller);
  });
  for (auto _ : state) engine->step_frame();
}

// n objects, each with one endless eased move, per running tween. The baseline is the same eased lerp
// written by hand into the same transforms from a vector of plain records.
void BM_TweenPerTween(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  auto engine = engine_with(n, [](Engine&, GameObject& o, int) {
    tween::local_move(o.transform(), {500, 200, 0}, 1.5).set_ease(Ease::InOutSine).set_loops(-1, LoopType::Restart);
  });
  struct RawTween {
    Transform* transform;
    Vec3 from, change;
    double duration, elapsed;
  };
  std::vector<RawTween> raw;
  for (GameObject* o : engine->root_objects()) raw.push_back({&o->transform(), {}, {500, 200, 0}, 1.5, 0});
  const double dt = engine->clock().unscaled_delta_time();
  bench::run_beside_baseline(state, n, [&] { engine->step_frame(); }, [&] {
    for (RawTween& t : raw) {
      t.elapsed += dt;
      const double loop = std::floor(t.elapsed / t.duration);
      const float e = ease_value(Ease::InOutSine, static_cast<float>((t.elapsed - loop * t.duration) / t.duration));
      t.transform->set_local_position(t.from + t.change * e);
    }
  });
}

}  // namespace

BENCHMARK(BM_TweenPerTween)->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ThousandTweensFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TwoHundredAnimatorsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
