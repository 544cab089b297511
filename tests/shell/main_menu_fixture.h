#pragma once
// The real "MainMenu" and scene hub over the ad manager with two test networks, with stand-ins for
// the scenes a level starts in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/button.h"
#include "scenes/scene_table.h"
#include "services/ads_test_fixture.h"
#include "shell/AdsIdsDef.h"
#include "shell/MainMenu02.h"
#include "shell/Unlock_MainMenu.h"
#include "shell/WatchRewardVideo.h"
#include "shell/WatchVideoCaller.h"

namespace testing_support {

class MainMenuFixture : public AdsFixture {
 protected:
  const scenes::SceneTable table;
  MainMenu02* menu = nullptr;
  double entered = 0;  // scaled time of the menu's first frame

  void SetUp() override {
    AdsIdsDef::reset_run_state();
    MainMenu02::instance = nullptr;
    WatchVideoCaller::instance = nullptr;
    WatchVideoCaller::callBackObject = nullptr;
    WatchVideoCaller::b_videoToAdd = false;
    WatchRewardVideo::instance = nullptr;
    Game_AdsManager_Values::instance = nullptr;
    engine.system<engine::EventSystem>();
    table.register_only(engine, {"LoadingScene", "MainMenu"});
    for (const char* name : {"Fueling", "Assembling", "Construction Scene 14"})
      engine.scenes().register_scene(name, [](engine::Engine&) {});
    boot_ads();
    engine.create_object("Game_AdsManager_Values").add_component<Game_AdsManager_Values>();
    engine.step_frame();
  }

  // A returning child: the first visit, with its tutorial, is over.
  static void returning_child() { engine::Prefs::set_int("Tutorial_Watched", 1); }

  void enter_menu() {
    engine::Scenes::load("MainMenu");
    engine.step_frame();
    entered = engine.clock().time();
    engine.step_frame();
    menu = MainMenu02::instance.get_if_alive();
    ASSERT_NE(menu, nullptr);
  }
  // Runs until this many scaled seconds after the menu's first frame.
  void run_to(double after_entry) {
    engine.run_until([&] { return engine.clock().time() + 1e-9 >= entered + after_entry; }, 60);
  }
  [[nodiscard]] double since_entry() { return engine.clock().time() - entered; }

  void tap(const std::string& name) {
    ASSERT_TRUE(engine.system<engine::EventSystem>().scripted().tap(name)) << "nothing to tap at " << name;
    engine.run_until([&] { return !engine.system<engine::EventSystem>().scripted().busy(); }, 1);
    engine.step_frame();
  }
  // The category screen arrives, the child taps a category and its cards glide in.
  void choose(int category) {
    run_to(1.0);
    tap(category == 0 ? "Destruction_Button" : "Construction_Button");
    engine.run_for(1.8);
  }

  [[nodiscard]] Unlock_MainMenu& card(const std::string& name) {
    engine::GameObject* object = engine.find(name);
    if (!object) throw std::runtime_error("no active card " + name);
    return *object->get_component<Unlock_MainMenu>();
  }

  [[nodiscard]] std::vector<std::string> scenes_visited() {
    std::vector<std::string> out;
    for (const auto& entry : engine.journal().of_type("scene")) out.push_back(entry.fields["name"]);
    return out;
  }
  [[nodiscard]] std::vector<std::string> menu_events() {
    std::vector<std::string> out;
    for (const auto& entry : engine.journal().of_type("analytics"))
      if (entry.fields.value("service", "") == "AppMetrica") out.push_back(entry.fields.value("json", ""));
    return out;
  }
  [[nodiscard]] std::size_t count(const std::string& type) { return engine.journal().of_type(type).size(); }
};

}  // namespace testing_support
