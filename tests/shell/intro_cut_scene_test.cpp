/*
 * Plays the intro cut scene in simulated time and checks that its dialogue, sound and exits keep
 * to their schedule. A run boots _CutScene, waits until the character "chr" makes the boundary
 * object inactive, and measures the dialogue steps from that moment. The intro ends by itself or
 * through the skip button, and both ways pass the name MainMenu to LoadingScene through the static
 * loadingScene::sceneToBeLoad. The stored key isCutSceneAlreadyPlay decides whether the skip
 * button shows, so it has to be written before the boot.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
#include "platform/media/audio_source.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "minigames/tools/collisionScript.h"
#include "scenes/scene_table.h"
#include "shell/cutSceneScript.h"
#include "shell/loadingScene.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// The real intro scene and scene hub, with a stand-in menu.
class IntroTest : public testing_support::EngineTest {
 protected:
  // Both stay null until boot_intro has run.
  cutSceneScript* intro = nullptr;
  GameObject* boundary = nullptr;
  // run_to adds its offset to this value, so run_to_arrival has to come first; the -1 is a
  // placeholder and not a time.
  double arrival = -1;  // scaled time at which "chr" reached the boundary

  // The hub's state is static and would carry over from one engine to the next, so it is reset
  // here and again in the loops that build their own engines.
  void SetUp() override { loadingScene::reset_run_state(); }

  void boot_intro(std::optional<int> played_before) {
    // Without a value the key stays absent, which is a different starting point from a stored 0.
    if (played_before) Prefs::set_int("isCutSceneAlreadyPlay", *played_before);
    engine.system<EventSystem>();
    scenes::SceneTable().register_only(engine, {"LoadingScene", "_CutScene"});
    // An empty scene is enough here, since the tests check that the hub reaches the menu and not
    // what the menu does.
    engine.scenes().register_scene("MainMenu", [](Engine&) {});
    engine.boot("_CutScene");
    // One frame lets the scene's scripts start before anything is looked up.
    engine.step_frame();
    intro = engine.find_object_of_type<cutSceneScript>();
    boundary = engine.find("chrBoundry");
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(boundary, nullptr);
  }

  void run_to_arrival() {
    // The boundary going inactive is the sign of the arrival. The time is that of the first frame
    // on which this is seen, so checks against it allow for whole frames.
    ASSERT_TRUE(engine.run_until([&] { return !boundary->active_self(); }, 10)) << "chr never reached the boundary";
    arrival = Time::time();
  }
  // Runs until this many scaled seconds after the arrival.
  void run_to(double after_arrival) {
    // The 1e-9 absorbs the rounding error of summed frame times; without it a target that falls on
    // a frame could be reached one frame late.
    engine.run_until([&] { return Time::time() + 1e-9 >= arrival + after_arrival; }, 30);
  }
  void run_until_scene(const std::string& name, double max_seconds = 30) {
    ASSERT_TRUE(engine.run_until([&] { return Scenes::active_name() == name; }, max_seconds)) << name;
  }

  [[nodiscard]] bool idle(const Ref<GameObject>& character) const {
    return character->get_component<Animator>()->get_bool("isIdle");
  }
  // Entry 0 is the source on footStepsSound itself, and the entries after it belong to its
  // children.
  [[nodiscard]] std::vector<bool> footsteps_playing() const {
    std::vector<bool> out;
    for (AudioSource* s : intro->footStepsSound->game_object().get_components_in_children<AudioSource>(true))
      out.push_back(s->is_playing());
    return out;
  }
};

}  // namespace

TEST_F(IntroTest, TheSkipButtonShowsFromTheSecondIntroOfAnInstallationOn) {
  struct Case {
    std::optional<int> played_before;
    bool skip_shown;
  };
  // An absent key and a stored 0 both count as a first intro.
  for (const Case c : {Case{std::nullopt, false}, Case{0, false}, Case{1, true}}) {
    Engine launch;
    if (c.played_before) Prefs::set_int("isCutSceneAlreadyPlay", *c.played_before);
    scenes::SceneTable().register_only(launch, {"_CutScene"});
    launch.boot("_CutScene");
    launch.step_frame();
    auto* script = launch.find_object_of_type<cutSceneScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->skipBtn->active_self(), c.skip_shown) << c.played_before.value_or(-1);
    // The key is 1 even in the cases where the button is hidden, so the script decides about the
    // button from the earlier value before it stores the 1.
    EXPECT_EQ(Prefs::get_int("isCutSceneAlreadyPlay"), 1) << "stored as the scene starts";
    EXPECT_EQ(Time::target_frame_rate(), 60);
  }
}

TEST_F(IntroTest, TheDialogueRunsItsStepsAndHandsTheMenuToTheHub17Point3SecondsAfterTheArrival) {
  boot_intro(std::nullopt);
  EXPECT_EQ(footsteps_playing(), (std::vector<bool>{true, true, true})) << "the walk-in";
  run_to_arrival();
  EXPECT_LT(arrival, 3.0) << "before the walk-in ends";
  EXPECT_TRUE(idle(intro->chr1));
  EXPECT_EQ(footsteps_playing(), (std::vector<bool>{false, false, false}));
  engine.step_frame();
  EXPECT_EQ(intro->chr1->get_component<Animator>()->current_state(), "Idle");

  // The flags are the state expected at that moment. Entries must be in rising order of time,
  // because run_to can only move forward.
  struct Checkpoint {
    double at;
    bool dialog_1, dialog_2, second_caption, walking_off, transition;
  };
  // Each step is checked two frames before and two frames after it is due. The first bubble is due
  // at 0.5 s, so it is expected hidden at about 0.467 s and shown at about 0.533 s. The others are
  // the second bubble at 4.8 s, the second caption at 8.5 s, the walk-off at 12.8 s and the
  // transition at 16.8 s.
  const std::vector<Checkpoint> timeline = {
      {0.5 - 2 * kFrame, false, false, false, false, false}, {0.5 + 2 * kFrame, true, false, false, false, false},
      {4.5 + 0.3 - 2 * kFrame, true, false, false, false, false}, {4.8 + 2 * kFrame, true, true, false, false, false},
      {8.5 - 2 * kFrame, true, true, false, false, false},  {8.5 + 2 * kFrame, true, true, true, false, false},
      {12.8 - 2 * kFrame, true, true, true, false, false},  {12.8 + 2 * kFrame, true, true, true, true, false},
      {16.8 - 2 * kFrame, true, true, true, true, false},   {16.8 + 2 * kFrame, true, true, true, true, true}};
  for (const Checkpoint& c : timeline) {
    run_to(c.at);
    SCOPED_TRACE("at " + std::to_string(c.at) + " s after the arrival");
    EXPECT_EQ(intro->dialog_1->active_self(), c.dialog_1);
    EXPECT_EQ(intro->dialog_2->active_self(), c.dialog_2);
    // The two captions swap, so one of them is active at each checkpoint.
    EXPECT_EQ(intro->ownerText->game_object().active_self(), !c.second_caption);
    EXPECT_EQ(intro->ownerText_1->game_object().active_self(), c.second_caption);
    EXPECT_EQ(intro->transitionScreen->active_self(), c.transition);
    // The sign of the x scale is the way a character faces; both are mirrored as they turn to walk
    // off.
    EXPECT_EQ(intro->chr1->transform().local_scale().x, c.walking_off ? -0.22f : 0.22f);
    EXPECT_EQ(intro->chr2->transform().local_scale().x, c.walking_off ? 0.22f : -0.22f);
    EXPECT_EQ(idle(intro->chr1), !c.walking_off);
    EXPECT_EQ(Scenes::active_name(), "_CutScene");
  }
  // The bubble is hidden by shrinking and stays active, which is why the checkpoints expect
  // dialog_1 to be true to the end.
  EXPECT_NEAR(intro->dialog_1->transform().local_scale().x, 0, 1e-6) << "the first bubble shrank away";
  EXPECT_EQ(footsteps_playing(), (std::vector<bool>{false, true, true})) << "only the main footsteps stop";
  EXPECT_LT(intro->chr1->transform().local_position().x, -1000) << "walking off to the left";
  EXPECT_GT(intro->chr2->transform().local_position().x, 1000) << "walking off to the right";

  run_until_scene("LoadingScene");
  // The hub opens half a second after the transition screen: 16.8 + 0.5 = 17.3.
  EXPECT_NEAR(Time::time() - arrival, 17.3, 2 * kFrame);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "MainMenu");
  run_until_scene("MainMenu");
  std::vector<std::string> scenes;
  for (const auto& entry : engine.journal().of_type("scene")) scenes.push_back(entry.fields["name"]);
  EXPECT_EQ(scenes, (std::vector<std::string>{"_CutScene", "LoadingScene", "MainMenu"}));
}

TEST_F(IntroTest, TheMusicFadesInToAFifthAndOutAtTheEnd) {
  boot_intro(std::nullopt);
  AudioSource& music = *intro->Bg_Sound;
  EXPECT_TRUE(music.is_playing());
  run(1.05);
  EXPECT_NEAR(music.volume(), 0.2f, 1e-4);
  run_to_arrival();
  // One frame short of the scene change at 17.3 s, so the volume is read while the intro is still
  // there and the fade is nearly done.
  run_to(16.8 + 0.5 - kFrame);
  EXPECT_LT(music.volume(), 0.02f);
}

TEST_F(IntroTest, SkipHandsTheMenuToTheHubHalfASecondLaterWhateverTheDialogueStep) {
  // After the arrival, 2.0 falls in the first bubble, 9.0 after the caption swap at 8.5 and 13.5
  // during the walk-off. The negative value stands for a tap during the walk-in.
  for (const double tap_at : {-1.0, 2.0, 9.0, 13.5}) {
    SCOPED_TRACE("skip tapped " + std::to_string(tap_at) + " s after the arrival");
    Engine launch;
    loadingScene::reset_run_state();
    Prefs::set_int("isCutSceneAlreadyPlay", 1);
    launch.system<EventSystem>();
    scenes::SceneTable().register_only(launch, {"LoadingScene", "_CutScene"});
    launch.scenes().register_scene("MainMenu", [](Engine&) {});
    launch.boot("_CutScene");
    launch.step_frame();
    auto* script = launch.find_object_of_type<cutSceneScript>();
    GameObject* gate = launch.find("chrBoundry");
    ASSERT_TRUE(script && gate && script->skipBtn->active_self());
    // Used when the tap comes before the arrival: 2.5 - 1.0 puts it 1.5 s into the scene.
    double arrived = 2.5;
    if (tap_at >= 0) {
      ASSERT_TRUE(launch.run_until([&] { return !gate->active_self(); }, 10));
      arrived = Time::time();
    }
    launch.run_until([&] { return Time::time() + 1e-9 >= arrived + tap_at; }, 30);
    std::vector<bool> children_before;
    for (AudioSource* s : script->footStepsSound->game_object().get_components_in_children<AudioSource>(true))
      children_before.push_back(s->is_playing());
    // The main source is expected to stop. The children keep their recorded state, which depends
    // on the step: playing during the walk-in, silent once the characters stand.
    children_before[0] = false;

    ASSERT_TRUE(launch.system<EventSystem>().scripted().tap("Skip_Btn"));
    ASSERT_TRUE(launch.run_until([&] { return script->transitionScreen->active_self(); }, 1)) << "the tap reached skip";
    // The transition screen marks the moment of the skip, so the half second is counted from here
    // and not from the tap.
    const double skipped = Time::time();
    launch.run_frames(3);
    std::vector<bool> children_after;
    for (AudioSource* s : script->footStepsSound->game_object().get_components_in_children<AudioSource>(true))
      children_after.push_back(s->is_playing());
    EXPECT_EQ(children_after, children_before) << "the main footsteps stop, their children keep on";

    // Waits for any other scene, so a wrong destination fails the next check by name instead of
    // running into the time limit.
    ASSERT_TRUE(launch.run_until([] { return Scenes::active_name() != "_CutScene"; }, 5));
    EXPECT_EQ(Scenes::active_name(), "LoadingScene");
    EXPECT_NEAR(Time::time() - skipped, 0.5, 2 * kFrame);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "MainMenu");
  }
}

TEST_F(IntroTest, TheMusicFadesToATenthWhenSkipped) {
  boot_intro(1);
  run(1.5);
  intro->skipOptionFun();
  // The scene changes 0.5 s after the skip, so at 0.45 s the music can still be read, close to the
  // end of its fade from 0.2 to 0.1.
  run(0.45);
  EXPECT_NEAR(intro->Bg_Sound->volume(), 0.1f, 0.02f);
  EXPECT_EQ(Scenes::active_name(), "_CutScene");
}

TEST_F(IntroTest, OnlyTheCharacterNamedChrOpensTheBoundary) {
  boot_intro(std::nullopt);
  GameObject& truck = engine.create_object("Truck");
  // The truck gets a body and a collider so that it really touches the boundary, and its name is
  // what keeps the boundary shut.
  truck.add_component<RigidBody2D>().set_body_type(RigidbodyType2D::Kinematic);
  truck.add_component<BoxCollider2D>().set_size({200, 200});
  truck.transform().set_position(boundary->transform().position());
  run(1.0);
  EXPECT_TRUE(boundary->active_self()) << "a truck inside the boundary opens nothing";
  EXPECT_FALSE(intro->dialog_1->active_self());
  EXPECT_FALSE(idle(intro->chr1));
  run_to_arrival();
  run_to(0.5 + 2 * kFrame);
  EXPECT_TRUE(intro->dialog_1->active_self());
}

TEST_F(IntroTest, ABoundaryInASceneWithoutTheIntroControllerReportsItAndGoesOn) {
  GameObject* chr = nullptr;
  GameObject* gate = nullptr;
  boot_scene([&](Engine& e) {
    gate = &e.create_object("chrBoundry");
    gate->add_component<BoxCollider2D>().set_is_trigger(true);
    gate->add_component<collisionScript>();
    chr = &e.create_object("chr");
    // The character starts outside the trigger and is moved in after a frame, so that the entry
    // happens while the scene is running.
    chr->transform().set_position({500, 0, 0});
    chr->add_component<Animator>();
    chr->add_component<RigidBody2D>().set_body_type(RigidbodyType2D::Kinematic);
    chr->add_component<BoxCollider2D>();
  });
  engine.step_frame();
  chr->transform().set_position({0, 0, 0});
  run(0.1);
  EXPECT_FALSE(gate->active_self());
  EXPECT_TRUE(engine.log().contains("no intro controller", LogLevel::Error));
}

TEST_F(IntroTest, TheChildsPlanSkipsFromTheSecondIntroOnAndWatchesTheFirstToTheEnd) {
  for (const bool played_before : {false, true}) {
    SCOPED_TRACE(played_before ? "a later intro" : "the first intro");
    Engine launch;
    loadingScene::reset_run_state();
    if (played_before) Prefs::set_int("isCutSceneAlreadyPlay", 1);
    launch.system<EventSystem>();
    const scenes::SceneTable table;
    table.register_only(launch, {"LoadingScene", "_CutScene"});
    const scenes::ChildPlan* plan = table.child_plan("_CutScene");
    ASSERT_NE(plan, nullptr);
    launch.boot("_CutScene");
    bool tapped = false;
    for (const scenes::ChildStep& step : *plan) {
      if (step.kind == scenes::ChildStep::Kind::Wait) launch.run_for(step.seconds);
      // The tap reports false when its target cannot be tapped. The |= still performs each tap of
      // the plan and remembers whether one of them landed.
      if (step.kind == scenes::ChildStep::Kind::Tap) tapped |= launch.system<EventSystem>().scripted().tap(step.target);
    }
    EXPECT_EQ(tapped, played_before) << "the skip button is there to tap only from the second intro on";
    ASSERT_TRUE(launch.run_until([] { return Scenes::active_name() == "LoadingScene"; }, 30));
    // Watched to the end, the intro takes an arrival at about 2.6 s plus 17.3 s, which gives 19.9
    // s. With the skip, a tap at about 4 s plus 0.5 s gives 4.5 s.
    EXPECT_NEAR(Time::time(), played_before ? 4.5 : 19.9, 0.2);
  }
}
