// The small behaviours a track or race menu may carry beside the race flow.
#include <string>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
#include "platform/device/input_system.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "race/race_extras.h"
#include "shell/loadingScene.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Gives every test two empty scenes to load into and helpers for dropping bodies onto blocks.
// Bodies and blocks pair up by x, so each pair stands in a lane of its own.
class TrackExtrasTest : public EngineTest {
 protected:
  void SetUp() override {
    // The loading target is a static member that outlives a test's engine, so run state is reset
    // before the scenes are registered.
    loadingScene::reset_run_state();
    for (const char* name : {"LoadingScene", "Other"}) engine.scenes().register_scene(name, [](Engine&) {});
  }
  // A body that falls onto whatever lies under it.
  GameObject& faller(const std::string& name, const std::string& tag, float x) {
    GameObject& o = engine.create_object(name);
    o.set_tag(tag);
    // With boxes centred on their objects, the faller's underside starts at 80 - 20 = 60 and a
    // block's top is at 20, so it has 40 units to fall before contact.
    o.transform().set_position({x, 80});
    o.add_component<RigidBody2D>();
    o.add_component<BoxCollider2D>().set_size({40, 40});
    return o;
  }
  // A block gets no rigid body, so it stays where it is placed. It spans 50 units to either side
  // of x, which leaves a gap between blocks placed 200 apart.
  GameObject& block(const std::string& name, float x, bool trigger = false) {
    GameObject& o = engine.create_object(name);
    o.transform().set_position({x, 0});
    auto& box = o.add_component<BoxCollider2D>();
    box.set_size({100, 40});
    box.set_is_trigger(trigger);
    return o;
  }
};

TEST_F(TrackExtrasTest, AFinishTriggerShowsItsMenuForTheCarAlone) {
  GameObject* menu = nullptr;
  boot_scene([&](Engine& e) {
    menu = &e.create_object("FinishMenu");
    menu->set_active(false);
    block("Gate", 0, true).add_component<FinishTrigger>().finishMenu = menu;
    faller("Crate", "Untagged", 0);
  });
  // The crate needs this time to reach the gate. Checked at once, the hidden menu would say
  // nothing about the tag.
  run(1);
  EXPECT_FALSE(menu->active_self());
  faller("Car", "Player", 0);
  run(1);
  EXPECT_TRUE(menu->active_self());
}

// Three lanes at x 0, 200 and 400 run at once. The wheel is untagged, so its name is what sets it
// apart from the crate that must leave its block standing.
TEST_F(TrackExtrasTest, DemoBlocksGoWhenAWheelHitsThemAndTheEndIsLoggedForTheCar) {
  boot_scene([&](Engine& e) {
    block("Demo", 0).add_component<DemoDestroy>();
    block("Kept", 200).add_component<DemoDestroy>();
    block("End", 400).add_component<TheEnd>();
    faller("FrontCarWheel", "Untagged", 0);
    faller("Crate", "Untagged", 200);
    faller("Body", "Player", 400);
    (void)e;
  });
  run(1);
  EXPECT_EQ(engine.find("Demo"), nullptr);
  EXPECT_NE(engine.find("Kept"), nullptr);
  EXPECT_TRUE(engine.log().contains("The End", LogLevel::Info));
}

TEST_F(TrackExtrasTest, HomeAndRestartButtonsLeaveThroughTheHub) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> press;
    const char* target;
  };
  const std::vector<Case> cases = {
      {"home", [](GameObject& o) { o.add_component<BackHome>().LoadHome(); }, "MainScene"},
      {"restart", [](GameObject& o) { o.add_component<DemoManager>().OnClickRestart(); }, "Test"},
  };
  boot_scene([](Engine&) {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.press(engine.create_object(c.name));
    // The target is already set when the button method returns, while the scene change itself
    // needs the next frame.
    EXPECT_EQ(loadingScene::sceneToBeLoad, c.target);
    engine.step_frame();
    EXPECT_EQ(Scenes::active_name(), "LoadingScene");
    // Leaves LoadingScene again, otherwise the second case would find it active without having
    // loaded anything.
    Scenes::load("Test");
    engine.step_frame();
  }
}

TEST_F(TrackExtrasTest, TheIntroLoadsByBuildIndexAndOpensItsPage) {
  boot_scene([](Engine&) {});
  auto& intro = engine.create_object("Intro").add_component<IntroManager>();
  intro.OpenWebPage();
  ASSERT_EQ(engine.journal().of_type("url").size(), 1u);
  EXPECT_EQ(engine.journal().of_type("url")[0].fields["url"], intro.WebPage);
  // The index is looked up by name because it depends on which scenes were registered before.
  intro.LoadScene(engine.scenes().index_of("Other"));
  engine.step_frame();
  EXPECT_EQ(Scenes::active_name(), "Other");
}

TEST_F(TrackExtrasTest, TheKeyboardCarIsPushedWhileAKeyIsHeldAndKeepsUnderItsTopSpeed) {
  VehicleController* car = nullptr;
  boot_scene([&](Engine& e) {
    GameObject& o = e.create_object("KeyboardCar");
    auto& body = o.add_component<RigidBody2D>();
    // Without gravity the body has no falling speed, so the length of its velocity can be compared
    // with maxSpeed.
    body.set_gravity_scale(0);
    o.add_component<BoxCollider2D>();
    car = &o.add_component<VehicleController>();
    car->force = 5000;
  });
  run(0.5);
  auto& body = *car->get_component<RigidBody2D>();
  EXPECT_FLOAT_EQ(body.velocity().x, 0);
  engine.system<InputSystem>().key_down(KeyCode::RightArrow);
  run(3);
  EXPECT_NEAR(body.velocity().length(), car->maxSpeed, 1);
  engine.system<InputSystem>().key_up(KeyCode::RightArrow);
  engine.system<InputSystem>().key_down(KeyCode::LeftArrow);
  // The turn need not be complete: a loss of more than 50 from the top speed already shows that
  // the left key pushes.
  run(0.2);
  EXPECT_LT(body.velocity().x, car->maxSpeed - 50) << "pushed the other way";
}

TEST_F(TrackExtrasTest, AFollowerSitsAtItsTargetPlusItsOffsets) {
  GameObject* target = nullptr;
  FollowTarget* follower = nullptr;
  boot_scene([&](Engine& e) {
    target = &e.create_object("Target");
    follower = &e.create_object("Follower").add_component<FollowTarget>();
    follower->target = target;
    follower->xOffset = 5;
    follower->yOffset = -3;
    follower->zOffset = 10;
  });
  // The target moves after the follower was built, so the offsets must be applied in the frame:
  // 100 + 5, 200 - 3 and 1 + 10 give 105, 197, 11.
  target->transform().set_position({100, 200, 1});
  engine.step_frame();
  EXPECT_EQ(follower->transform().position(), (Vec3{105, 197, 11}));
}

}  // namespace
