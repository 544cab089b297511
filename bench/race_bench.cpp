// The driving race: a 60-second run of a track played by the autoplay child (simulated seconds per
// wall second), and the race car's physics step (its vehicle behaviour and the engine's physics step)
// beside Box2D's own step of the same bodies.
#include <benchmark/benchmark.h>
#include <box2d/b2_body.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>
#include <stdlib.h>

#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>

#include "app/game_run.h"
#include "bench/beside_baseline.h"
#include "minigames/vehicle/CarController.h"
#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/physics/physics_world.h"
#include "scenes/scene_table.h"

namespace {

using namespace engine;

std::filesystem::path scratch_folder() {
  std::string folder = (std::filesystem::temp_directory_path() / "truckgame-race-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return {};
  return folder;
}

void BM_RaceRun(benchmark::State& state) {
  const std::filesystem::path folder = scratch_folder();
  if (folder.empty()) return state.SkipWithError("no scratch folder");
  app::RunOptions options;
  options.autoplay = true;
  options.quiet = true;
  options.start_scene = "Level0";
  options.minutes = 1;
  for (auto _ : state) {
    std::filesystem::remove(folder / "prefs.sqlite");
    options.store_file = folder / "prefs.sqlite";
    std::ostringstream out, err;
    if (app::run_game(options, out, err) != app::kExitNormal) state.SkipWithError(err.str().c_str());
  }
  std::filesystem::remove_all(folder);
  state.counters["simulated_s_per_wall_s"] =
      benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RaceRun)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The race car's driven joint and body as Box2D holds them: the joint with a motor, the heaviest body.
struct RawCar {
  b2WheelJoint* motor = nullptr;
  b2Body* body = nullptr;
};

RawCar raw_car(b2World& world) {
  RawCar car;
  for (b2Joint* j = world.GetJointList(); j; j = j->GetNext())
    if (auto* wheel = dynamic_cast<b2WheelJoint*>(j); wheel && wheel->IsMotorEnabled()) car.motor = wheel;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    if (!car.body || b->GetMass() > car.body->GetMass()) car.body = b;
  return car;
}

// Level0's car on its ground, gas held, stepped in alternating turns: the engine's turn is the vehicle
// behaviour's step and the engine's physics step (bodies synced, Box2D stepped, moves written back,
// contacts delivered to the pickups, the roof sensor and the finish line); the baseline's turn steps
// the same world by Box2D alone, its motor and tilt set through Box2D as the vehicle would set them.
// Every 200 turns (8 s of driving) the car is put back at the start, outside the timing.
void BM_RaceCarStep(benchmark::State& state) {
  Engine e;
  scenes::SceneTable table;
  table.register_all(e);
  Prefs::set_int("Loaded", 3);
  e.boot("Level0");
  e.run_for(1);
  auto& car = *e.find_object_of_type<CarController>();
  car.HoriTemp = 1;
  auto& world = e.system<PhysicsWorld>();
  GameObject& root = *car.game_object().parent();
  const RawCar raw = raw_car(world.box2d());
  const float tilt = car.RotateForce * 1e-4f;  // kg·units²/s² to N·m: the engine's scale of 100 units a metre
  const float drive = -car.motorPower * std::numbers::pi_v<float> / 180;
  int turns = 0;
  bench::run_beside_baseline(
      state, 1,
      [&] {
        car.fixed_update();
        world.step();
      },
      [&] {
        raw.motor->SetMotorSpeed(raw.motor->GetMotorSpeed() + (drive - raw.motor->GetMotorSpeed()) * 0.028f);
        raw.body->ApplyTorque(tilt, true);
        world.box2d().Step(0.02f, 8, 3);
      },
      [&] {
        if (++turns % 200 != 0) return;
        root.transform().set_position({0, 0});
        for (RigidBody2D* body : root.get_components_in_children<RigidBody2D>()) body->set_velocity({0, 0});
        world.sync_transforms();
      });
  state.counters["bodies"] = static_cast<double>(world.body_count());
  state.counters["colliders"] = static_cast<double>(world.collider_count());
}
BENCHMARK(BM_RaceCarStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
