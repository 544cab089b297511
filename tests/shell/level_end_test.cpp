/*
 * Checks what happens when a level ends: the panel's three buttons and the balloon shower on the
 * completion screen. The button tests boot a small scene, tap a button by name and let its binding
 * call the panel; the outcome is read from the static `loadingScene::sceneToBeLoad` once
 * "LoadingScene" is active, and from Prefs. That static outlives an engine, so it is reset before
 * each button run. The balloon tests count the children of a parent object as time passes.
 */
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "platform/media/sprite_renderer.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/rect_transform.h"
#include "scenes/scene_table.h"
#include "shell/Congratulations_Panel.h"
#include "shell/LevelCompleteScreen.h"
#include "shell/loadingScene.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// The construction level list: the first scene of every level, in level order.
const std::vector<std::string> kLevels = {"Construction Scene 01", "Construction Scene 03", "Construction Scene 05",
                                          "Construction Scene 07", "Construction Scene 09", "Construction Scene 14"};

void add_button(Engine& e, const char* name, GameObject& canvas, Vec2 position, MethodBinding binding) {
  GameObject& object = e.create_object(name, &canvas);
  object.add_component<Image>();
  RectTransform::of(object).set_size({220, 120});
  RectTransform::of(object).set_anchored_position(position);
  object.add_component<Button>().on_click().add_binding(std::move(binding));
}

// A scene whose end-of-level panel has next (bound with "Construction Scene 06"), home and restart buttons.
void register_panel_scene(Engine& engine, const std::string& name) {
  // The builder does not use the scene name, so the registered scenes are identical; Next can only
  // differ by the active scene and by Prefs.
  engine.scenes().register_scene(name, [](Engine& e) {
    GameObject& canvas = e.create_object("Canvas");
    canvas.add_component<Canvas>();
    auto& sound = e.create_object("Button_Sound").add_component<AudioSource>();
    sound.set_clip(AudioClip{"Click", 0.3});
    GameObject& panel_object = e.create_object("Congratulations_Panel", &canvas);
    auto& panel = panel_object.add_component<Congratulations_Panel>();
    panel.Button_Sound = &sound;
    for (const auto& level : kLevels) panel.Construction_Images.push_back(Sprite{level});
    add_button(e, "Next", canvas, {300, -300},
               MethodBinding::call(panel, "Next_Button_Func", std::string("Construction Scene 06")));
    add_button(e, "Home", canvas, {0, -300}, MethodBinding::call(panel, "Home_Button_Func"));
    add_button(e, "Restart", canvas, {-300, -300}, MethodBinding::call(panel, "Restart_Button_Func"));
  });
}

class LevelEndPanelTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { loadingScene::reset_run_state(); }

  // Opens the scene, taps the button and lets the hand-over happen.
  void tap_in(const std::string& scene, const std::string& button) {
    engine.system<EventSystem>();
    scenes::SceneTable().register_only(engine, {"LoadingScene"});
    for (const char* name : {"Washing", "Fueling", "Construction Scene 05"}) register_panel_scene(engine, name);
    for (const char* name : {"MainMenu", "Assembling", "Construction Scene 06"})
      engine.scenes().register_scene(name, [](Engine&) {});
    engine.boot(scene);
    engine.step_frame();
    // ASSERT_ macros return from this helper only, so after a failed tap the calling test still
    // runs its own checks.
    ASSERT_TRUE(engine.system<EventSystem>().scripted().tap(button));
    ASSERT_TRUE(engine.run_until([] { return Scenes::active_name() == "LoadingScene"; }, 1));
  }
  [[nodiscard]] std::size_t sounds_played() const { return engine.find_system<AudioSystem>()->played().size(); }
};

// One tap on Next. An unset `position_after` demands that the key is still absent, not merely that
// it is empty.
struct NextCase {
  const char* scene;
  std::optional<std::string> position_before;  // "Next_Scene_Automatically"; none: absent
  std::optional<std::string> position_after;
  int truck_after;  // "Selected_Construction_Truck", 5 before
  std::string target;
};

}  // namespace

TEST_F(LevelEndPanelTest, NextGoesOnByTheSceneItIsShownIn) {
  // Only "Washing" rows change the position or the truck. At "Construction Scene 01" the position
  // steps to 03 and the truck goes from 5 to 2; at 09 it steps to 14 and the target is the menu,
  // not "Assembling"; at 14, the last entry, it becomes "MainMenu" and the truck stays 5.
  // "Fueling" takes its target from "Next_Scene", the construction row from the button's bound
  // argument.
  const std::vector<NextCase> cases = {
      {"Washing", "Construction Scene 09", "Construction Scene 14", 8, "MainMenu"},
      {"Washing", "Construction Scene 01", "Construction Scene 03", 2, "Assembling"},
      {"Washing", "Construction Scene 05", "Construction Scene 07", 6, "Assembling"},
      {"Washing", "Construction Scene 07", "Construction Scene 09", 7, "Assembling"},
      {"Washing", "Construction Scene 14", "MainMenu", 5, "Assembling"},
      {"Washing", "Construction Scene 08", "Construction Scene 08", 6, "Assembling"},  // not in the list: stays
      {"Washing", std::nullopt, std::nullopt, 5, "Assembling"},
      {"Fueling", "Construction Scene 03", "Construction Scene 03", 5, "Construction Scene 04"},
      {"Construction Scene 05", "Construction Scene 05", "Construction Scene 05", 5, "Construction Scene 06"},
  };
  for (const NextCase& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " at " + c.position_before.value_or("(none)"));
    // Each row needs its own engine with an empty store: the row without a position expects the
    // key to be absent although earlier rows wrote it. The static target is not part of the
    // engine, hence the separate reset.
    Engine e;
    loadingScene::reset_run_state();
    if (c.position_before) Prefs::set_string("Next_Scene_Automatically", *c.position_before);
    Prefs::set_int("Selected_Construction_Truck", 5);
    Prefs::set_string("Next_Scene", "Construction Scene 04");
    e.system<EventSystem>();
    scenes::SceneTable().register_only(e, {"LoadingScene"});
    for (const char* name : {"Washing", "Fueling", "Construction Scene 05"}) register_panel_scene(e, name);
    e.boot(c.scene);
    e.step_frame();
    ASSERT_TRUE(e.system<EventSystem>().scripted().tap("Next"));
    ASSERT_TRUE(e.run_until([] { return Scenes::active_name() == "LoadingScene"; }, 1));
    EXPECT_EQ(loadingScene::sceneToBeLoad, c.target);
    EXPECT_EQ(Prefs::has_key("Next_Scene_Automatically"), c.position_after.has_value());
    if (c.position_after) {
      EXPECT_EQ(Prefs::get_string("Next_Scene_Automatically"), *c.position_after);
    }
    EXPECT_EQ(Prefs::get_int("Selected_Construction_Truck"), c.truck_after);
    EXPECT_EQ(Prefs::get_string("Next_Scene"), "Construction Scene 04") << "never moved here";
    EXPECT_EQ(e.find_system<AudioSystem>()->played().size(), 1u) << "the button sound";
  }
}

TEST_F(LevelEndPanelTest, HomeGoesToTheMenu) {
  tap_in("Construction Scene 05", "Home");
  EXPECT_EQ(loadingScene::sceneToBeLoad, "MainMenu");
  EXPECT_EQ(sounds_played(), 1u);
}

TEST_F(LevelEndPanelTest, RestartPlaysTheSceneAgain) {
  tap_in("Construction Scene 05", "Restart");
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Construction Scene 05");
  EXPECT_EQ(sounds_played(), 1u);
  // tap_in has already seen "LoadingScene" active, so this scene being active again means it was
  // loaded anew, not that it was never left.
  ASSERT_TRUE(engine.run_until([] { return Scenes::active_name() == "Construction Scene 05"; }, 5));
}

namespace {

class BalloonShowerTest : public testing_support::EngineTest {
 protected:
  GameObject* parent = nullptr;

  void boot_shower(std::vector<std::string> templates) {
    // Both templates are registered whatever `templates` holds, so an empty list exercises the
    // screen's own handling and not a missing resource.
    for (const char* colour : {"Red", "Blue"})
      engine.resources().register_template(std::string("Prefabs/Balloon_") + colour, [colour](GameObject& root) {
        root.add_component<SpriteRenderer>().set_sprite(Sprite{std::string("Balloon_") + colour});
      });
    // Any value other than 60 would do: the later check for 60 then proves that the screen set it.
    Time::set_target_frame_rate(30);
    boot_scene([&](Engine& e) {
      parent = &e.create_object("Balloons");
      auto& screen = e.create_object("LevelCompleteScreen").add_component<LevelCompleteScreen>();
      screen.balloonTemplates = templates;
      screen.balloonsParent = parent;
    });
    engine.step_frame();
  }
};

}  // namespace

TEST_F(BalloonShowerTest, FiftyBalloonsRiseFromBothSidesOneEveryThreeQuartersOfASecondAfterASecond) {
  boot_shower({"Prefabs/Balloon_Red", "Prefabs/Balloon_Blue"});
  EXPECT_EQ(Time::target_frame_rate(), 60);
  const double started = Time::time();
  // `t` counts from `started`, not from the previous call, so calls must go in rising order. The
  // 1e-9 absorbs rounding in the summed frame times, which could otherwise cost one more frame.
  auto released_by = [&](double t) {
    engine.run_until([&] { return Time::time() + 1e-9 >= started + t; }, 60);
    return parent->child_count();
  };
  // Balloon n is due at 1 + (n - 1) * 0.75 s, and the checks fall 0.05 s beside a due time: the
  // second, due at 1.75, is absent at 1.7 and present at 1.8. The 49th is due at 37 and the 50th
  // at 37.75.
  EXPECT_EQ(released_by(0.95), 0);
  EXPECT_EQ(released_by(1.05), 1);
  EXPECT_EQ(released_by(1.7), 1);
  EXPECT_EQ(released_by(1.8), 2);
  EXPECT_EQ(released_by(1 + 48 * 0.75 + 0.05), 49);
  EXPECT_EQ(released_by(1 + 49 * 0.75 + 0.05), 50);
  EXPECT_EQ(released_by(60), 50) << "fifty and no more";

  int right = 0, left = 0;
  std::set<std::string> names;
  for (GameObject* balloon : parent->children()) {
    // The templates hold only a SpriteRenderer, so nothing in them moves a balloon and its
    // starting position can still be read after 60 s.
    const Vec3 p = balloon->transform().local_position();
    EXPECT_EQ(p.y, -682);
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(p.x, std::floor(p.x));
    // Two bands of 430 whole numbers each, mirrored by -x - 1: 370 pairs with -371 and 799 with
    // -800.
    EXPECT_TRUE((p.x >= 370 && p.x <= 799) || (p.x >= -800 && p.x <= -371)) << p.x;
    (p.x > 0 ? right : left) += 1;
    EXPECT_EQ(balloon->transform().local_scale(), (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(balloon->active_self());
    names.insert(balloon->name());
  }
  EXPECT_GT(right, left) << "twice as often from the right";
  EXPECT_GT(left, 0);
  EXPECT_EQ(names, (std::set<std::string>{"Balloon_Red(Clone)", "Balloon_Blue(Clone)"}));
}

TEST_F(BalloonShowerTest, AScreenWithoutBalloonTemplatesSaysSoAndShowsNone) {
  boot_shower({});
  // On the normal schedule three balloons would be out by now, at 1, 1.75 and 2.5 s, so an empty
  // parent is not a matter of looking too early.
  run(3);
  EXPECT_EQ(parent->child_count(), 0);
  EXPECT_EQ(Time::target_frame_rate(), 60);
  EXPECT_TRUE(engine.log().contains("no balloon templates", LogLevel::Warning));
}
