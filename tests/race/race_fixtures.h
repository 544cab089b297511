#pragma once
// Two ways to meet the race: a run manager on its own with a car stand-in that the test moves, and the
// real race scenes (menu, tracks, templates, the scene hub) beside the ad manager with two test
// networks, played through the real pointer path.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text.h"
#include "race/FinishPoint.h"
#include "race/GameManager.h"
#include "race/GameManager_racingGame.h"
#include "scenes/scene_table.h"
#include "services/ads_test_fixture.h"
#include "shell/Game_AdsManager_Values.h"
#include "support/test_engine.h"

namespace testing_support {

// A run manager with its HUD, and a body tagged "Player" that floats where the test puts it.
class RunManagerTest : public EngineTest {
 protected:
  GameManager_racingGame* manager = nullptr;
  engine::GameObject* car = nullptr;
  engine::RigidBody2D* body = nullptr;

  // Builds the scene (again, when called again) and runs until the run has started.
  void build(const std::function<void(engine::Engine&)>& extra = {}) {
    engine::Time::set_time_scale(1);  // a run left lost or won stops the clock; a new track starts it
    boot_scene([this, extra](engine::Engine& e) {
      using namespace engine;
      manager = &e.create_object("GameManager_racingGame").add_component<GameManager_racingGame>();
      auto text = [&e](const char* name) { return &e.create_object(name).add_component<Text>(); };
      auto slider = [&e](const char* name, float max) {
        auto& s = e.create_object(name).add_component<Slider>();
        s.set_max_value(max);
        return &s;
      };
      manager->DistanceTXT = text("DistanceTXT");
      manager->RecordTXT = text("RecordTXT");
      manager->CoinTXT = text("CoinTXT");
      manager->FuelTXT = text("FuelTXT");
      manager->LastRecord = text("LastRecord");
      manager->awardedText = text("AwardedText");
      manager->FuelSlider = slider("FuelSlider", 100);
      manager->DitanceSlider = slider("DitanceSlider", 5000);
      auto panel = [&e](const char* name) {
        GameObject& p = e.create_object(name);
        p.set_active(false);
        return &p;
      };
      manager->coinAwardedBox = panel("CoinAwardedBox");
      manager->youWinMenu = panel("YouWinMenu");
      manager->youLostMenu = panel("YouLostMenu");
      auto controller = std::make_shared<AnimatorController>();
      controller->states.push_back({"Idle", 1, true, 1, {}});
      controller->parameters.push_back({"Award", AnimatorParameterType::Bool, false});
      manager->awardAnimator = &e.create_object("Banner").add_component<Animator>();
      manager->awardAnimator->set_controller(controller);
      car = &e.create_object("Car");
      car->set_tag("Player");
      body = &car->add_component<RigidBody2D>();
      body->set_gravity_scale(0);
      if (extra) extra(e);
    }, "Track" + std::to_string(++builds_));
    engine.run_frames(2);
  }

  // Puts the car at x and runs one frame.
  void drive_to(float x) {
    car->transform().set_position({x, 0});
    engine.step_frame();
  }
  void drive_along(float from, float to, float step) {
    for (float x = from; step > 0 ? x <= to : x >= to; x += step) drive_to(x);
  }
  [[nodiscard]] int coins() const { return engine::Prefs::get_int("Coins"); }
  [[nodiscard]] bool lost() const { return manager->youLostMenu->active_self(); }

 private:
  int builds_ = 0;
};

// The real race scenes, the scene hub, and the ad manager; the track's first visit does not reload
// unless a test asks for it.
class RaceSceneTest : public AdsFixture {
 protected:
  scenes::SceneTable table;

  void SetUp() override {
    FinishPoint::instance = nullptr;
    GameManager::_instance = nullptr;
    Game_AdsManager_Values::instance = nullptr;
    engine.system<engine::EventSystem>();
    std::vector<std::string> rows = table.names_in(scenes::SceneGroup::Race);
    for (const scenes::SceneRow& row : table.rows())
      if (row.name.starts_with("Race/")) rows.push_back(row.name);
    rows.push_back("LoadingScene");
    table.register_only(engine, rows);
    engine.scenes().register_scene("MainMenu", [](engine::Engine&) {});
    boot_ads();
    engine.create_object("Game_AdsManager_Values").add_component<Game_AdsManager_Values>();
  }

  // Opens the scene and runs its first frames; a track is entered as if it had just reloaded itself.
  void open(const std::string& scene, bool reload_first = false) {
    if (!reload_first) engine::Prefs::set_int("Loaded", 3);
    engine::Scenes::load(scene);
    engine.step_frame();
    engine.step_frame();
    ASSERT_EQ(engine::Scenes::active_name(), scene);
  }

  [[nodiscard]] engine::ScriptedTouches& touches() { return engine.system<engine::EventSystem>().scripted(); }
  void tap(const std::string& target) {
    ASSERT_TRUE(touches().tap(target)) << "nothing to tap at " << target;
    engine.run_until([&] { return !touches().busy(); }, 1);
    engine.step_frame();
  }
  void hold(const std::string& target) {
    ASSERT_TRUE(touches().hold(target)) << "nothing to hold at " << target;
    engine.run_until([&] { return !touches().busy(); }, 1);
  }
  void lift() {
    touches().lift();
    engine.run_until([&] { return !touches().busy(); }, 1);
  }
  template <class Condition>
  bool run_until(Condition condition, double max_seconds) {
    return engine.run_until(condition, max_seconds);
  }
  void run(double seconds) { engine.run_for(seconds); }

  [[nodiscard]] engine::GameObject& object(const std::string& name) {
    engine::GameObject* found = engine.find(name);
    if (!found) throw std::runtime_error("no active object " + name);
    return *found;
  }
  template <class T>
  [[nodiscard]] T& the() {
    T* found = engine.find_object_of_type<T>();
    if (!found) throw std::runtime_error("no live component of the asked type");
    return *found;
  }
  [[nodiscard]] std::string text_of(const std::string& name) { return object(name).get_component<engine::Text>()->text(); }
  [[nodiscard]] float car_x() { return object("Body").transform().position().x; }
  // Holds the gas until the car has passed x (or the time is up).
  bool drive_past(float x, double max_seconds = 90) {
    hold("GasPedal");
    const bool passed = run_until([&] { return car_x() >= x; }, max_seconds);
    return passed;
  }
  [[nodiscard]] std::vector<std::string> scenes_loaded() {
    std::vector<std::string> names;
    for (const auto& entry : journal("scene")) names.push_back(entry.fields["name"]);
    return names;
  }
};

}  // namespace testing_support
