// The order in which fluent tweens advance and complete, and what handles reach, as tweens end, their
// places are used again, and callbacks make new tweens in the middle of a frame's pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/tween.h"
#include "platform/anim/tween_manager.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

class TweenOrderTest : public testing_support::EngineTest {
 protected:
  GameObject* box = nullptr;
  void SetUp() override {
    boot_scene([this](Engine& e) { box = &e.create_object("Box"); });
    engine.step_frame();
  }
  Transform& tr() { return box->transform(); }
  // Ends (and is released) a number of tweens, so the next ones made take the places they leave.
  void make_and_release(int count) {
    std::vector<TweenHandle> gone;
    for (int i = 0; i < count; ++i) gone.push_back(tween::scale(tr(), 2, 5));
    for (const TweenHandle& h : gone) h.kill();
    engine.step_frame();
  }
};

}  // namespace

// Two tweens of one property made in the same frame: the later one writes last, so its value shows,
// and both complete in the order they were made, whether or not they reuse places of ended tweens.
TEST_F(TweenOrderTest, TweensMadeInOneFrameAdvanceAndCompleteInTheOrderTheyWereMade) {
  for (int released : {0, 1, 2, 5}) {
    SCOPED_TRACE(std::to_string(released) + " ended tweens before");
    make_and_release(released);
    tr().set_local_position({});
    std::vector<std::string> completions;
    tween::local_move_x(tr(), 10, 0.5).set_ease(Ease::Linear).on_complete([&] { completions.push_back("first"); });
    tween::local_move_x(tr(), 20, 0.5).set_ease(Ease::Linear).on_complete([&] { completions.push_back("second"); });
    tween::local_move_x(tr(), 30, 0.5).set_ease(Ease::Linear).on_complete([&] { completions.push_back("third"); });
    run(0.25);
    EXPECT_GT(tr().local_position().x, 10) << "half way, the last one made writes last";
    run(0.25);
    EXPECT_EQ(completions, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FLOAT_EQ(tr().local_position().x, 30);
  }
}

// Killing a tween in the middle closes its gap without reordering the others.
TEST_F(TweenOrderTest, KillingATweenKeepsTheOrderOfTheRest) {
  std::vector<int> completions;
  std::vector<TweenHandle> handles;
  for (int i = 0; i < 6; ++i)
    handles.push_back(tween::local_move_x(tr(), 10.f * i, 0.5).on_complete([&completions, i] { completions.push_back(i); }));
  run(0.1);
  handles[1].kill();
  handles[4].kill();
  run(0.1);
  tween::local_move_x(tr(), 99, 0.3).on_complete([&] { completions.push_back(99); });  // takes a freed place
  run(0.4);
  EXPECT_EQ(completions, (std::vector<int>{0, 2, 3, 5, 99}));
  EXPECT_FLOAT_EQ(tr().local_position().x, 99);
}

// A handle names its own tween only: once that tween is gone, the one that takes its place is out of
// the old handle's reach.
TEST_F(TweenOrderTest, AnEndedTweensHandleDoesNotReachTheTweenInItsPlace) {
  TweenHandle old = tween::local_move_x(tr(), 10, 0.1);
  run(0.2);
  ASSERT_FALSE(old.active());
  TweenHandle current = tween::local_move_x(tr(), 50, 1).set_ease(Ease::Linear);
  old.kill();
  old.pause();
  old.set_loops(-1);
  run(1);
  EXPECT_FALSE(old.active());
  EXPECT_FALSE(old.is_complete());
  EXPECT_FLOAT_EQ(tr().local_position().x, 50);
  EXPECT_FALSE(current.active()) << "it completed once, no loops were added to it";
}

// A completion that makes many tweens mid-pass: the tweens after it in the pass still advance and
// complete on that frame with the values they had; the new ones start in the next frame.
TEST_F(TweenOrderTest, ACompletionMakingManyTweensLeavesTheRestOfThePassIntact) {
  GameObject& other = engine.create_object("Other");
  GameObject& crowd = engine.create_object("Crowd");
  bool later_done = false;
  tween::local_move_x(tr(), 10, 0.5).on_complete([&] {
    for (int i = 0; i < 2000; ++i) tween::local_move_y(crowd.transform(), 1.f * i, 1);
  });
  tween::local_move_x(other.transform(), 40, 0.5).set_ease(Ease::Linear).on_complete([&] { later_done = true; });
  run(0.5);
  EXPECT_TRUE(later_done);
  EXPECT_FLOAT_EQ(other.transform().local_position().x, 40);
  EXPECT_EQ(tween::count(crowd), 2000);
  EXPECT_FLOAT_EQ(crowd.transform().local_position().y, 0) << "made during the pass, they wait a frame";
  run(1);
  EXPECT_FLOAT_EQ(crowd.transform().local_position().y, 1999);
  EXPECT_EQ(engine.system<TweenManager>().active_count(), 0u);
}

// Killing from a kill callback, while a target-wide kill walks that target's tweens.
TEST_F(TweenOrderTest, AKillCallbackMayKillAndMakeTweensWhileATargetIsKilled) {
  GameObject& other = engine.create_object("Other");
  std::vector<std::string> kills;
  TweenHandle third;
  tween::local_move_x(tr(), 10, 1).on_kill([&] {
    kills.push_back("first");
    third.kill();
    tween::local_move_x(other.transform(), 5, 0.5).set_ease(Ease::Linear);
  });
  tween::local_move_y(tr(), 10, 1).on_kill([&] { kills.push_back("second"); });
  third = tween::scale(tr(), 2, 1).on_kill([&] { kills.push_back("third"); });
  run(0.1);
  EXPECT_EQ(tween::kill(*box), 3);
  EXPECT_EQ(kills, (std::vector<std::string>{"first", "third", "second"}));
  EXPECT_EQ(tween::count(*box), 0);
  run(0.5);
  EXPECT_FLOAT_EQ(other.transform().local_position().x, 5);
}
