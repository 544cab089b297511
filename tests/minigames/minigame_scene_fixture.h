#pragma once
// One real mini-game scene beside empty stand-ins for the scenes it leads to, in the real frame loop;
// the child's taps and drags take the real pointer path.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "scenes/aimed_drag.h"
#include "scenes/child_plan.h"
#include "scenes/scene_table.h"
#include "shell/AdsIdsDef.h"
#include "shell/progression_keys.h"
#include "support/test_engine.h"

namespace testing_support {

// A truck stored for the level and the entry of the scene's truck list that it picks.
struct TruckEntry {
  const char* name;
  bool construction;  // else destruction
  int stored;
  int entry;
};
inline std::string truck_entry_name(const ::testing::TestParamInfo<TruckEntry>& info) { return info.param.name; }

class MinigameSceneTest : public EngineTest {
 protected:
  MinigameSceneTest(std::string scene, std::vector<std::string> stand_ins)
      : scene_(std::move(scene)), stand_ins_(std::move(stand_ins)) {}

  void SetUp() override {
    AdsIdsDef::Is_Construction = AdsIdsDef::Is_Destruction = false;
    engine.system<engine::EventSystem>();
    for (const std::string& name : stand_ins_) engine.scenes().register_scene(name, [](engine::Engine&) {});
    table.register_only(engine, {scene_});
  }
  void TearDown() override { AdsIdsDef::Is_Construction = AdsIdsDef::Is_Destruction = false; }

  // Chooses the category as the menu does and stores the level's truck.
  static void choose_truck(bool construction, int truck) {
    namespace keys = progression;
    (construction ? AdsIdsDef::Is_Construction : AdsIdsDef::Is_Destruction) = true;
    keys::write_int(construction ? keys::Selected_Construction_Truck : keys::Selected_Destruction_Truck, truck);
  }
  // Boots the scene and runs its first frame (its start).
  void boot_scene() {
    engine.boot(scene_);
    engine.step_frame();
  }
  // With no category chosen the scene sets up no truck: none is current, none drives, none shows.
  template <class Scene>
  static void expect_no_truck_set_up(Scene& scene) {
    EXPECT_EQ(scene.current_truck(), nullptr);
    EXPECT_FALSE(scene.carMainBody);
    for (const auto& truck : scene.myTrucks) {
      if (truck.truckModel) {
        EXPECT_FALSE(truck.truckModel->active_self()) << "no truck shows";
      }
    }
  }

  engine::ScriptedTouches& touches() { return engine.system<engine::EventSystem>().scripted(); }
  // Runs until the tap or drag under way has ended, at most 5 s.
  void finish_gesture() {
    engine.run_until([&] { return !touches().busy(); }, 5);
  }
  // Drags `from` so that its `tool` ends over `to`, aimed frame by frame as the autoplay child does.
  bool drag_onto(const std::string& from, const std::string& tool, const std::string& to) {
    scenes::AimedDrag aimed(engine, engine.system<engine::EventSystem>());
    if (!aimed.begin(from, tool, to)) return false;
    return engine.run_until([&] { return aimed.advance(); }, 5);
  }

  // Plays one step of the scene's child plan as the autoplay child would; false where its tap or drag
  // found nothing to aim at (the child goes on: a tool that has gone is not dragged).
  bool play_step(const scenes::ChildStep& step) {
    using Kind = scenes::ChildStep::Kind;
    switch (step.kind) {
      case Kind::Wait: run(step.seconds); return true;
      case Kind::WaitForObject:
        engine.run_until([&] { return engine.find(step.target) != nullptr; }, step.seconds);
        return true;
      case Kind::Drag:
        if (!step.tool.empty()) return drag_onto(step.target, step.tool, step.drag_to);
        if (!touches().drag(step.target, step.drag_to)) return false;
        finish_gesture();
        return true;
      case Kind::Tap:
        if (!touches().tap(step.target)) return false;
        finish_gesture();
        return true;
      case Kind::BackKey:
      case Kind::Hold:
      case Kind::TapIfShown:
      case Kind::SkipIfPlayed: return true;  // no mini-game's child presses back or holds; only the menu's chooses
    }
    return true;
  }
  // Plays the plan's steps [from, to) while the scene lasts.
  void play_plan(std::size_t from = 0, std::size_t to = std::numeric_limits<std::size_t>::max()) {
    const scenes::ChildPlan& plan = *table.child_plan(scene_);
    for (std::size_t i = from; i < std::min(to, plan.size()) && in_scene(); ++i) play_step(plan[i]);
  }
  [[nodiscard]] bool in_scene() const { return engine::Scenes::active_name() == scene_; }

  scenes::SceneTable table;

 private:
  std::string scene_;
  std::vector<std::string> stand_ins_;
};

}  // namespace testing_support
