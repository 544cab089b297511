#pragma once
// The real construction scenes and scene hub beside the ad manager with two test networks, with
// stand-ins for the scenes they hand over to. Taps go through the real pointer path.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/construction/ConstructionMission.h"
#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"
#include "services/ads_test_fixture.h"
#include "shell/AdsIdsDef.h"
#include "shell/Game_AdsManager_Values.h"
#include "shell/Instant_Triggers_Script.h"

namespace testing_support {

class ConstructionMissionTest : public AdsFixture {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    AdsIdsDef::reset_run_state();
    Game_AdsManager_Values::instance = nullptr;
    engine.system<engine::EventSystem>();
    std::vector<std::string> real = table.names_in(scenes::SceneGroup::ConstructionMission);
    for (const std::string& finale : table.names_in(scenes::SceneGroup::ConstructionFinale)) real.push_back(finale);
    real.push_back("LoadingScene");
    table.register_only(engine, real);
    register_stand_ins();
    boot_ads();
    engine.create_object("Game_AdsManager_Values").add_component<Game_AdsManager_Values>();
  }

  // Empty scenes in place of those the missions hand over to that the table does not hold yet.
  void register_stand_ins() {
    std::vector<std::string> names = {"Washing", "Fueling", "Assembling", "MainMenu"};
    for (int scene = 1; scene <= 14; ++scene) names.push_back(scenes::numbered("Construction Scene ", scene));
    for (const std::string& name : names)
      if (!engine.scenes().has_scene(name)) engine.scenes().register_scene(name, [](engine::Engine&) {});
  }

  // Opens the scene and runs its first frame (its start).
  void open(const std::string& scene) {
    engine::Scenes::load(scene);
    engine.step_frame();
    engine.step_frame();
    ASSERT_EQ(engine::Scenes::active_name(), scene);
    opened_at = engine::Time::time();
  }
  void TearDown() override { AdsIdsDef::reset_run_state(); }

  // The live controller of the open construction scene.
  [[nodiscard]] ConstructionMission& live_mission() {
    auto* live = engine.find_object_of_type<ConstructionMission>();
    if (!live) throw std::logic_error("no construction mission is live");
    return *live;
  }
  // Where an object stands across the scene, and how far an image is filled.
  [[nodiscard]] static float x_of(const engine::Ref<engine::GameObject>& object) {
    return object->transform().local_position().x;
  }
  [[nodiscard]] static float fill_of(const engine::Ref<engine::GameObject>& image) {
    return image->get_component<engine::Image>()->fill_amount();
  }
  [[nodiscard]] bool gate_open() { return live_mission().tap_gate().get_component<engine::Button>()->enabled(); }
  [[nodiscard]] float holder_x() { return live_mission().vehicle_holder().transform().local_position().x; }
  void run_until_gate_opens(double max_seconds = 15) {
    ASSERT_TRUE(run_until([&] { return gate_open(); }, max_seconds)) << "the vehicle never waited for a tap";
  }

  // Scaled seconds since the scene started.
  [[nodiscard]] double since_open() const { return engine::Time::time() - opened_at; }
  void run_to(double after_open) {
    engine.run_until([&] { return since_open() + 1e-9 >= after_open; }, after_open + 1);
  }
  template <class Condition>
  bool run_until(Condition condition, double max_seconds) {
    return engine.run_until(condition, max_seconds);
  }
  void run_until_scene(const std::string& name, double max_seconds = 60) {
    ASSERT_TRUE(engine.run_until([&] { return engine::Scenes::active_name() == name; }, max_seconds)) << name;
  }

  [[nodiscard]] engine::ScriptedTouches& touches() { return engine.system<engine::EventSystem>().scripted(); }
  // A whole tap on the named object; false when there is nothing to aim at.
  bool tap(const std::string& target) {
    if (!touches().tap(target)) return false;
    engine.run_until([&] { return !touches().busy(); }, 1);
    engine.step_frame();
    return true;
  }
  void back_key() {
    touches().press_back();
    engine.run_until([&] { return !touches().busy(); }, 1);
    engine.step_frame();
  }

  // Plays the scene's child plan as the autoplay child does, through real taps.
  void play_child_plan(const std::string& scene) {
    const scenes::ChildPlan* plan = table.child_plan(scene);
    ASSERT_NE(plan, nullptr) << scene;
    using Kind = scenes::ChildStep::Kind;
    for (const scenes::ChildStep& step : *plan) {
      switch (step.kind) {
        case Kind::Wait: engine.run_for(step.seconds); break;
        case Kind::WaitForObject:
          ASSERT_TRUE(engine.run_until([&] { return engine.find(step.target) != nullptr; }, step.seconds)) << step.target;
          break;
        case Kind::Tap: ASSERT_TRUE(tap(step.target)) << step.target; break;
        case Kind::BackKey: back_key(); break;
        case Kind::Drag: FAIL() << "no drags in the construction scenes"; break;
        case Kind::Hold: FAIL() << "no holds in the construction scenes"; break;
        case Kind::TapIfShown:
        case Kind::SkipIfPlayed: FAIL() << "only the menu's child chooses what to play"; break;
      }
    }
  }

  // The scenes loaded so far, in order, and when.
  [[nodiscard]] std::vector<std::string> scenes_loaded() {
    std::vector<std::string> names;
    for (const auto& entry : journal("scene")) names.push_back(entry.fields["name"]);
    return names;
  }
  [[nodiscard]] double loaded_at(const std::string& scene) {
    for (const auto& entry : journal("scene"))
      if (entry.fields["name"] == scene) return entry.t;
    return -1;
  }
  // When the key was last stored; -1 when it never was.
  [[nodiscard]] double stored_at(const std::string& key) {
    double t = -1;
    for (const auto& entry : journal("key"))
      if (entry.fields["key"] == key) t = entry.t;
    return t;
  }
  // The mission's custom events as their nested JSON, and its progression events as "Status name".
  [[nodiscard]] std::vector<std::string> custom_events() {
    std::vector<std::string> out;
    for (const auto& entry : journal("analytics"))
      if (entry.fields.value("event", "") == "GameData") out.push_back(entry.fields["json"]);
    return out;
  }
  [[nodiscard]] std::vector<std::string> progressions() {
    std::vector<std::string> out;
    for (const auto& entry : journal("analytics"))
      if (entry.fields.value("event", "") == "progression")
        out.push_back(entry.fields["status"].get<std::string>() + " " + entry.fields["name"].get<std::string>());
    return out;
  }
  [[nodiscard]] static std::string mission_event(const std::string& scene, const std::string& status) {
    return "{\"Construction_Mode\":{\"" + scene + "\":\"" + status + "\"}}";
  }

  // The praise pop-up's animation counter after n more calls from its current value.
  [[nodiscard]] static int praise_counter_after(int from, int calls) {
    for (int i = 0; i < calls; ++i) from = from + 1 > 6 ? 0 : from + 1;
    return from;
  }

  const scenes::SceneTable table;
  double opened_at = 0;
};

// The fixture of one scene's own tests: its controller, live once the scene has started.
template <class Controller>
class ConstructionSceneTest : public ConstructionMissionTest {
 protected:
  [[nodiscard]] Controller& mission() { return *Controller::instance; }
  // Taps the waiting vehicle to start a stage: the gate closes and the hand hides until the stage ends.
  void start_stage(const std::string& vehicle) {
    ASSERT_TRUE(tap(vehicle)) << vehicle;
    EXPECT_FALSE(gate_open()) << "the gate closes for the stage";
    EXPECT_FALSE(mission().Hand_Indication->active_self()) << "the hand hides for the stage";
  }
};

}  // namespace testing_support
