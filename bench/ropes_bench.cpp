// One physics step of the fueling hose (35 points, 50 constraint passes), beside a plain loop of the
// same arithmetic over bare floats: the time per pair correction shows what the rope's layout costs.
// Then a step of ropes of several lengths on the fastest path beside the same step worked in place four
// pairs at a time, which gives the same points (see beside_baseline.h for the counters).
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/beside_baseline.h"
#include "minigames/ropes/verlet_rope.h"

namespace {

constexpr int kPoints = 35;
constexpr float kRestLength = 0.25f;
constexpr int kCorrectionsPerStep = (kPoints - 1) * verlet::kConstraintPasses;

void report(benchmark::State& state) {
  state.counters["correction"] =
      benchmark::Counter(kCorrectionsPerStep, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FuelHoseStep(benchmark::State& state) {
  std::vector<verlet::RopeSegment> hose;
  verlet::build_points(hose, {0, 0}, kPoints, kRestLength);
  const verlet::RopeMotion motion{1, 1};
  const verlet::Pins pins{{0, 0}, engine::Vec2{4, -1}};
  for (auto _ : state) {
    verlet::step(hose, kPoints, kRestLength, motion, 0.02, pins);
    benchmark::DoNotOptimize(hose.data());
    benchmark::ClobberMemory();
  }
  report(state);
}
BENCHMARK(BM_FuelHoseStep);

// The same integration and corrections, written out over two float arrays.
void BM_PlainCorrectionLoop(benchmark::State& state) {
  std::vector<float> x(kPoints, 0), y(kPoints), ox(kPoints, 0), oy(kPoints);
  for (int i = 0; i < kPoints; ++i) oy[i] = y[i] = -kRestLength * static_cast<float>(i);
  for (auto _ : state) {
    for (int i = 1; i < kPoints; ++i) {
      const float vx = x[i] - ox[i], vy = y[i] - oy[i];
      ox[i] = x[i];
      oy[i] = y[i];
      x[i] += vx;
      y[i] += vy - 0.02f;
    }
    for (int pass = 0; pass < verlet::kConstraintPasses; ++pass) {
      x[0] = 0;
      y[0] = 0;
      x[kPoints - 1] = 4;
      y[kPoints - 1] = -1;
      for (int i = 0; i + 1 < kPoints; ++i) {
        const float dx = x[i] - x[i + 1], dy = y[i] - y[i + 1];
        const float d = std::sqrt(dx * dx + dy * dy);
        const float e = std::abs(d - kRestLength);
        float ux = 0, uy = 0;
        if (d > 1e-5f && d != kRestLength) {
          const float s = (d > kRestLength ? 1.0f : -1.0f) / d;
          ux = dx * s;
          uy = dy * s;
        }
        if (i == 0) {
          x[1] += ux * e;
          y[1] += uy * e;
        } else {
          x[i] -= ux * e * 0.5f;
          y[i] -= uy * e * 0.5f;
          x[i + 1] += ux * e * 0.5f;
          y[i + 1] += uy * e * 0.5f;
        }
      }
    }
    benchmark::DoNotOptimize(x.data());
    benchmark::DoNotOptimize(y.data());
    benchmark::ClobberMemory();
  }
  report(state);
}
BENCHMARK(BM_PlainCorrectionLoop);

void BM_RopeStepBesideInPlace(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  std::vector<verlet::RopeSegment> fastest, in_place;
  verlet::build_points(fastest, {0, 0}, points, kRestLength);
  in_place = fastest;
  const verlet::RopeMotion motion{1, 1};
  const verlet::Pins pins{{0, 0}, engine::Vec2{4, -1}};
  const auto step = [&](std::vector<verlet::RopeSegment>& rope, verlet::PassPath path) {
    verlet::step(rope, points, kRestLength, motion, 0.02, pins, verlet::kConstraintPasses, path);
    benchmark::DoNotOptimize(rope.data());
    benchmark::ClobberMemory();
  };
  bench::run_beside_baseline(state, (points - 1) * verlet::kConstraintPasses,
                             [&] { step(fastest, verlet::PassPath::fastest); },
                             [&] { step(in_place, verlet::PassPath::in_place); });
}
BENCHMARK(BM_RopeStepBesideInPlace)->Arg(6)->Arg(35)->Arg(128)->UseManualTime();

}  // namespace
