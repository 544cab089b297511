#pragma once
// The real destruction scenes and scene hub beside the ad manager with two test networks, with
// stand-ins for the scenes they hand over to. Taps go through the real pointer path.
#include <string>
#include <vector>

#include "missions/construction_mission_fixture.h"
#include "platform/anim/tween.h"
#include "platform/ui/widgets/button.h"
#include "shell/AdsIdsDef.h"

namespace testing_support {

class DestructionMissionTest : public ConstructionMissionTest {
 protected:
  void SetUp() override {
    ConstructionMissionTest::SetUp();
    std::vector<std::string> real = table.names_in(scenes::SceneGroup::DestructionMission);
    real.push_back("Prefabs/Destruction_Stone");
    table.register_only(engine, real);
    AdsIdsDef::Is_Construction = AdsIdsDef::Is_Destruction = false;
  }
  void TearDown() override { AdsIdsDef::Is_Construction = AdsIdsDef::Is_Destruction = false; }

  // Runs until the object named is shown (active in the scene), at most `max_seconds`.
  bool until_shown(const std::string& name, double max_seconds = 30) {
    return run_until([&] { return engine.find(name) != nullptr; }, max_seconds);
  }
  // Taps the machine once its hand shows and its button takes taps.
  void tap_when_ready(const std::string& hand, const std::string& machine) {
    ASSERT_TRUE(until_shown(hand, 60)) << hand;
    ASSERT_TRUE(run_until([&] { return gate_open(machine); }, 5)) << machine;
    ASSERT_TRUE(tap(machine)) << machine;
  }
  [[nodiscard]] bool gate_open(const std::string& machine) {
    const engine::GameObject* holder = engine.find(machine);
    const auto* button = holder ? holder->get_component<engine::Button>() : nullptr;
    return button && button->enabled();
  }
  [[nodiscard]] static std::string destruction_event(const std::string& scene, const std::string& status) {
    return "{\"Destruction_Mode\":{\"" + scene + "\":\"" + status + "\"}}";
  }
  [[nodiscard]] static double tween_time_scale() { return engine::tween::time_scale(); }
};

// The fixture of one scene's own tests: its controller, live once the scene has started.
template <class Controller>
class DestructionSceneTest : public DestructionMissionTest {
 protected:
  [[nodiscard]] Controller& mission() { return *Controller::instance; }
};

}  // namespace testing_support
