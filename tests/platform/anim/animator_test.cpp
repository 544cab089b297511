// The animator: states and clip times, animation events, parameters and transitions, enabling.
#include <gtest/gtest.h>

#include "anim_doubles.h"
#include "platform/anim/animator.h"
#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using anim_testing::Receiver;

namespace {

// Each call builds a new controller, so a test may change its copy. Tests rely on the clip
// lengths, the event times and, in one case, the position of a state in the list.
std::shared_ptr<AnimatorController> switch_controller() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "SceneSwitch";
  c->states = {
      {"Idle", 1, true, 1, {}},
      {"Scene_Switch_Anim_In", 1, false, 1, {{0.5, "Hit", {}}, {1.0, "Done", {}}}},
      {"Spin", 0.5, true, 1, {{0.25, "Hit", {}}}},
      {"Walk", 2, true, 1, {}},
      {"Rest", 1, false, 1, {}},
  };
  c->default_state = "Idle";
  c->parameters = {{"isIdle", AnimatorParameterType::Bool, false}, {"Go", AnimatorParameterType::Trigger, false}};
  // The last row has no condition: the time 1.5 alone leads back to Idle, half a second after the
  // one-second clip has ended.
  c->transitions = {
      {"Idle", "Walk", {{"Go", AnimatorCondition::Mode::If}}, {}},
      {"Walk", "Rest", {{"isIdle", AnimatorCondition::Mode::If}}, {}},
      {"Scene_Switch_Anim_In", "Idle", {}, 1.5},
  };
  return c;
}

class AnimatorTest : public testing_support::EngineTest {
 protected:
  GameObject* image = nullptr;
  Animator* animator = nullptr;
  Receiver* receiver = nullptr;
  void SetUp() override {
    boot_scene([this](Engine& e) {
      image = &e.create_object("Scene_Switch_Image");
      receiver = &image->add_component<Receiver>();
      animator = &image->add_component<Animator>();
      animator->set_controller(switch_controller());
    });
    engine.step_frame();
  }
  int calls(const std::string& method) {
    return static_cast<int>(std::count(receiver->calls.begin(), receiver->calls.end(), method));
  }
};

}  // namespace

TEST_F(AnimatorTest, StartsInTheDefaultState) {
  EXPECT_EQ(animator->current_state(), "Idle");
  EXPECT_FALSE(animator->get_bool("isIdle"));
}

TEST_F(AnimatorTest, AnEventAtAClipTimeCallsItsMethodOncePerPlayOnTheExactFrame) {
  const double start = Time::time();
  animator->play("Scene_Switch_Anim_In");
  // 29 frames of 1/60 s reach 0.483 s, just short of the event at 0.5 s; the next frame is the
  // thirtieth and lands on it.
  engine.run_frames(29);
  EXPECT_EQ(calls("Hit"), 0);
  engine.step_frame();
  ASSERT_EQ(calls("Hit"), 1);
  EXPECT_NEAR(receiver->times[0] - start, 0.5, 1e-9);
  engine.run_frames(30);
  EXPECT_EQ(calls("Done"), 1) << "an event at the clip's end fires";
  EXPECT_NEAR(animator->normalized_time(), 1.0, 1e-9);
  // This makes 80 frames since the play, still short of the 90 at which the exit time would lead
  // to Idle.
  engine.run_frames(20);  // the clip holds; its events do not come again
  EXPECT_EQ(calls("Hit"), 1);
  EXPECT_EQ(animator->current_state(), "Scene_Switch_Anim_In");
  // The explicit instant matters: without it, playing the current state again would change nothing
  // and no event would repeat.
  animator->play("Scene_Switch_Anim_In", 0);  // a new play from the start
  run(1);
  EXPECT_EQ(calls("Hit"), 2);
  EXPECT_EQ(calls("Done"), 2);
}

// The event lies mid-clip, so it is due at 0.25, 0.75, 1.25 and 1.75 s, well away from the loop's
// edge where rounding could change the count.
TEST_F(AnimatorTest, ALoopingClipFiresItsEventOncePerLoop) {
  animator->play("Spin");
  run(2);  // four loops of 0.5 s
  EXPECT_EQ(calls("Hit"), 4);
}

// The instant is a fraction of the clip, not seconds: one second of the two-second Walk gives 0.5,
// and 0.25 stands for half a second in.
TEST_F(AnimatorTest, PlayingTheStateAlreadyPlayingGoesOnUnlessAnInstantIsGiven) {
  animator->play("Walk");
  run(1);
  animator->play("Walk");
  EXPECT_NEAR(animator->normalized_time(), 0.5, 1e-9);
  animator->play("Walk", 0.25);
  EXPECT_NEAR(animator->normalized_time(), 0.25, 1e-9);
}

TEST_F(AnimatorTest, ADisabledAnimatorNeitherAdvancesNorFiresAndStartsOverWhenEnabled) {
  animator->play("Spin");
  animator->set_enabled(false);
  run(2);
  EXPECT_EQ(calls("Hit"), 0);
  // The animator was disabled before any frame could pass, so Spin gathered no time.
  EXPECT_EQ(animator->state_time(), 0);
  animator->set_enabled(true);
  EXPECT_EQ(animator->current_state(), "Idle");
  // Enabling has put the animator back in Idle, so Spin must be played again before its event can
  // come.
  animator->play("Spin");
  run(0.5);
  EXPECT_EQ(calls("Hit"), 1);
}

TEST_F(AnimatorTest, AnInactiveObjectStopsItsAnimator) {
  animator->play("Spin");
  image->set_active(false);
  run(1);
  EXPECT_EQ(calls("Hit"), 0);
}

TEST_F(AnimatorTest, TransitionsFollowTriggersBoolsAndExitTime) {
  animator->set_bool("isIdle", true);
  engine.step_frame();
  EXPECT_EQ(animator->current_state(), "Idle") << "isIdle leads out of Walk only";
  // Cleared before the trigger is set, as Walk would otherwise have its way out to Rest open from
  // the start.
  animator->set_bool("isIdle", false);
  animator->set_trigger("Go");
  engine.step_frame();
  EXPECT_EQ(animator->current_state(), "Walk");
  animator->set_bool("isIdle", true);
  engine.step_frame();
  EXPECT_EQ(animator->current_state(), "Rest");

  animator->play("Scene_Switch_Anim_In");
  // 89 frames give 1.483 s; the ninetieth reaches the exit time of 1.5 s.
  engine.run_frames(89);
  EXPECT_EQ(animator->current_state(), "Scene_Switch_Anim_In");
  engine.step_frame();
  EXPECT_EQ(animator->current_state(), "Idle");
  // A trigger reads as a bool while it is pending. Had it stayed set, Idle would lead straight on
  // to Walk again.
  EXPECT_FALSE(animator->get_bool("Go")) << "the trigger was used up";
}

TEST_F(AnimatorTest, AResetTriggerTakesNoTransition) {
  animator->set_trigger("Go");
  // No frame runs between the set and the reset, so the transition has had no chance to use the
  // trigger.
  animator->reset_trigger("Go");
  engine.step_frame();
  EXPECT_EQ(animator->current_state(), "Idle");
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultStateAndParameters) {
  animator->set_bool("isIdle", true);
  // With isIdle set, Walk's transition to Rest is open during the run, so rebind has a changed
  // state, a changed parameter and elapsed time to undo.
  animator->play("Walk");
  run(0.5);
  animator->rebind();
  EXPECT_EQ(animator->current_state(), "Idle");
  EXPECT_FALSE(animator->get_bool("isIdle"));
  EXPECT_EQ(animator->state_time(), 0);
}

TEST_F(AnimatorTest, ASwappedControllerBringsItsOwnStates) {
  auto reverse = std::make_shared<AnimatorController>();
  // No default state is named here; the only state is expected to become the current one.
  reverse->states = {{"Release", 0.5, false, 1, {{0.5, "Done", {}}}}};
  animator->set_controller(reverse);
  EXPECT_EQ(animator->current_state(), "Release");
  run(0.5);
  EXPECT_EQ(calls("Done"), 1);
  // Walk belonged to the replaced controller. Playing an unknown state logs a warning with its
  // name and leaves the current state alone.
  animator->play("Walk");
  EXPECT_TRUE(engine.log().contains("Walk", LogLevel::Warning));
  EXPECT_EQ(animator->current_state(), "Release");
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTheEngineIsPaused) {
  animator->update_mode = AnimatorUpdateMode::UnscaledTime;
  animator->play("Spin");
  Time::set_time_scale(0);
  run(0.5);
  EXPECT_EQ(calls("Hit"), 1);
  // Back on scaled time with the scale still 0, a whole second of frames adds nothing to the clip.
  animator->update_mode = AnimatorUpdateMode::Normal;
  run(1);
  EXPECT_EQ(calls("Hit"), 1);
}

TEST_F(AnimatorTest, AnEventWithAnArgumentPassesIt) {
  auto c = std::make_shared<AnimatorController>();
  // The argument is held as an int, the type that Take receives.
  c->states = {{"Count", 1, false, 1, {{0.2, "Take", std::any(3)}}}};
  animator->set_controller(c);
  run(0.5);
  EXPECT_EQ(receiver->taken, (std::vector<int>{3}));
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheOldStatesEvents) {
  class Switcher : public Behaviour {
   public:
    Switcher() { expose("Hit", &Switcher::Hit); }
    void Hit() { get_component<Animator>()->play("Walk"); }
  };
  image->add_component<Switcher>();
  auto c = std::make_shared<AnimatorController>(*switch_controller());
  // Index 2 is Spin, so reordering the states in switch_controller would break this test. Both
  // events share one instant: Hit switches to Walk, and Done, next in the list, must then be
  // dropped although it was due in the same frame.
  c->states[2].events = {{0.25, "Hit", {}}, {0.25, "Done", {}}};
  animator->set_controller(c);
  animator->play("Spin");
  run(0.5);
  EXPECT_EQ(animator->current_state(), "Walk");
  EXPECT_EQ(calls("Done"), 0);
}
