#pragma once
// The first generation's mini-game scenes, as a run with "--minigames first" registers them, beside the
// real scene hub and stand-ins for the menu and the missions. The child's steps take the real pointer
// path; rewarded videos come from the ad fixture's test networks.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames_gen1/FirstGenerationGame.h"
#include "minigames_gen1/assembling/Assembling_BarHandler.h"
#include "minigames_gen1/fueling/Fueling.h"
#include "minigames_gen1/washing/Washing.h"
#include "platform/core/facades.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "scenes/aimed_drag.h"
#include "scenes/scene_table.h"
#include "services/ads_test_fixture.h"
#include "shell/AdsIdsDef.h"
#include "shell/Game_AdsManager_Values.h"
#include "shell/loadingScene.h"
#include "shell/progression_keys.h"
#include "support/analytics_lines.h"

namespace testing_support {

enum class Category { None, Construction, Destruction };

// The construction level each scene's tests play: the chain it starts from, where its hand-over leads
// and the key its finish stores.
struct SceneLevel {
  const char* scene;
  const char* level;       // "Next_Scene_Automatically" at the start
  const char* next_scene;  // "Next_Scene" at the start
  const char* target;
  const char* skip_key;
};
inline const SceneLevel kWashing{"Washing", "Construction Scene 01", "Construction Scene 02", "Assembling",
                                 "SkipLevel_Washing_Construction Scene 02"};
inline const SceneLevel kFueling{"Fueling", "Construction Scene 03", "Construction Scene 03", "Construction Scene 03",
                                 "SkipLevel_Fueling_Construction Scene 03"};
inline const SceneLevel kAssembling{"Assembling", "Construction Scene 03", "Construction Scene 03", "Fueling",
                                    "SkipLevel_Assembling_Construction Scene 03"};

class FirstGenerationTest : public AdsFixture {
 protected:
  const scenes::SceneTable table{{.minigames = scenes::MinigameSet::FirstGeneration}};

  void SetUp() override {
    AdsIdsDef::Is_Construction = AdsIdsDef::Is_Destruction = false;
    Game_AdsManager_Values::instance = nullptr;
    engine.system<engine::EventSystem>();
    boot_ads();
    engine.create_object("Ad_Flow_Values").add_component<Game_AdsManager_Values>();
    for (const char* scene : {"MainMenu", "Construction Scene 02", "Construction Scene 03", "Construction Scene 05",
                              "Destruction Scene 01", "Destruction Scene 02", "Destruction Scene 03"})
      engine.scenes().register_scene(scene, [](engine::Engine&) {});
    table.register_only(engine, {"LoadingScene", "Washing", "Fueling", "Assembling"});
  }
  void TearDown() override {
    AdsIdsDef::Is_Construction = AdsIdsDef::Is_Destruction = false;
    Game_AdsManager_Values::instance = nullptr;
  }

  // Chooses the category and the truck as the menu does, places the level chain, opens the scene and
  // runs its first frame (the load switches scenes at the end of a frame, the next one starts it).
  void open(const char* scene, Category category, int truck, const char* level, const char* next_scene) {
    namespace keys = progression;
    AdsIdsDef::Is_Construction = category == Category::Construction;
    AdsIdsDef::Is_Destruction = category == Category::Destruction;
    keys::write_int(category == Category::Destruction ? keys::Selected_Destruction_Truck
                                                      : keys::Selected_Construction_Truck,
                    truck);
    keys::write_string(keys::Next_Scene_Automatically, level);
    keys::write_string(keys::Next_Scene, next_scene);
    engine::Scenes::load(scene);
    engine.run_frames(2);
    ASSERT_EQ(engine::Scenes::active_name(), scene);
  }

  // Opens the scene at its construction level, with the truck.
  void open_level(const SceneLevel& at, int truck) {
    open(at.scene, Category::Construction, truck, at.level, at.next_scene);
  }

  engine::ScriptedTouches& touches() { return engine.system<engine::EventSystem>().scripted(); }
  void run(double unscaled_seconds) { engine.run_for(unscaled_seconds); }
  // Runs until the condition holds, for at most this much unscaled time.
  bool run_until(const std::function<bool()>& condition, double seconds = 30) {
    return engine.run_until(condition, seconds);
  }
  // Runs until the object named is shown (active in the scene), for at most this much unscaled time.
  bool until_shown(const std::string& name, double seconds) {
    return run_until([&] { return engine.find(name) != nullptr; }, seconds);
  }
  // Scaled seconds of the scene's own clock, or until `unless` holds.
  void wait(double scaled_seconds, const std::function<bool()>& unless = [] { return false; }) {
    const double until = engine.clock().time() + scaled_seconds;
    engine.run_until([&] { return unless() || engine.clock().time() + engine::FrameClock::kEpsilon >= until; }, 120);
  }
  bool drag(const std::string& from, const std::string& to) {
    if (!touches().drag(from, to)) return false;
    return run_until([&] { return !touches().busy(); }, 5);
  }
  // Drags `from` so that its `tool` ends over `to`, aimed frame by frame as the autoplay child does.
  bool drag_onto(const std::string& from, const std::string& tool, const std::string& to) {
    scenes::AimedDrag aimed(engine, engine.system<engine::EventSystem>());
    if (!aimed.begin(from, tool, to)) return false;
    return run_until([&] { return aimed.advance(); }, 5);
  }
  bool tap(const std::string& target) {
    if (!touches().tap(target)) return false;
    return run_until([&] { return !touches().busy(); }, 5);
  }
  // Plays the scene's child plan as the autoplay child does, until the scene is left: a wait counts
  // from when the step before it was given, a tap or a drag waits for the gesture before it to end.
  void play_child_plan(const std::string& scene) {
    using scenes::ChildStep;
    const auto left = [&] { return engine::Scenes::active_name() != scene; };
    for (const ChildStep& step : *table.child_plan(scene)) {
      if (left()) return;
      switch (step.kind) {
        case ChildStep::Kind::Wait: wait(step.seconds, left); break;
        case ChildStep::Kind::WaitForObject:
          wait(step.seconds, [&] { return left() || engine.find(step.target) != nullptr; });
          break;
        case ChildStep::Kind::Drag:
          run_until([&] { return !touches().busy(); }, 5);
          if (step.tool.empty()) touches().drag(step.target, step.drag_to);
          else drag_onto(step.target, step.tool, step.drag_to);
          break;
        case ChildStep::Kind::Tap:
          run_until([&] { return !touches().busy(); }, 5);
          touches().tap(step.target);
          break;
        case ChildStep::Kind::BackKey:
        case ChildStep::Kind::Hold:
        case ChildStep::Kind::TapIfShown:
        case ChildStep::Kind::SkipIfPlayed: break;  // only the menu's child chooses what to play
      }
    }
  }
  // The controller of the named scene, once it has started.
  [[nodiscard]] static FirstGenerationGame& controller(const std::string& scene) {
    if (scene == "Washing") return *Washing::instance;
    if (scene == "Fueling") return *Fueling::instance;
    return *Assembling_BarHandler::instance;
  }
  // The hub has opened and named its target.
  [[nodiscard]] bool handed_over_to(const std::string& target) const {
    return engine::Scenes::active_name() == "LoadingScene" && loadingScene::sceneToBeLoad == target;
  }
  [[nodiscard]] std::vector<std::string> analytics(const char* event) {
    return analytics_lines(engine.journal(), event);
  }
};

}  // namespace testing_support
