/*
 * Feeds raw touches, keys and mouse events into the input system and reads them back through the
 * static Input calls. Queued events show only after the engine steps a frame, so each test queues,
 * steps and then reads. A press and its release from one source never share a frame, which lets
 * game code that polls once per frame see both. The later tests cover the mouse driven by the
 * first finger, the back key and the smoothed axis.
 */
#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/device/input.h"
#include "pointer_test_support.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

class InputSystemTest : public testing_support::EngineTest {
 protected:
  // Nothing in the scene matters here; it only gives step_frame something to run.
  void SetUp() override { boot_scene([](Engine&) {}); }
  InputSystem& input() { return engine.system<InputSystem>(); }
};

TEST_F(InputSystemTest, TouchGoesThroughItsPhasesFrameByFrame) {
  input().touch_down(3, {100, 200});
  engine.step_frame();
  ASSERT_EQ(Input::touch_count(), 1);
  // Touches are read by index, not by finger: finger 3 is the only one down, so it sits at index
  // 0.
  EXPECT_EQ(Input::get_touch(0).finger_id, 3);
  EXPECT_EQ(Input::get_touch(0).phase, TouchPhase::Began);

  input().touch_move(3, {110, 190});
  engine.step_frame();
  EXPECT_EQ(Input::get_touch(0).phase, TouchPhase::Moved);
  // The delta is the move since the last frame, 110 - 100 and 190 - 200, while raw_position keeps
  // the place where the touch began.
  EXPECT_EQ(Input::get_touch(0).delta_position, (Vec2{10, -10}));
  EXPECT_EQ(Input::get_touch(0).raw_position, (Vec2{100, 200}));

  engine.step_frame();
  EXPECT_EQ(Input::get_touch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::get_touch(0).delta_position, (Vec2{0, 0}));

  input().touch_up(3, {110, 190});
  engine.step_frame();
  // An ended touch stays listed for one frame so that its end can be read. The frame after, the
  // list is empty and index 0 throws.
  EXPECT_EQ(Input::get_touch(0).phase, TouchPhase::Ended);
  engine.step_frame();
  EXPECT_EQ(Input::touch_count(), 0);
  EXPECT_THROW((void)Input::get_touch(0), EngineError);
}

TEST_F(InputSystemTest, PressAndReleaseQueuedTogetherSpanTwoFrames) {
  input().touch_down(0, {5, 5});
  input().touch_up(0, {5, 5});
  input().touch_down(0, {9, 9});  // a second tap of the same finger
  input().touch_up(0, {9, 9});
  std::vector<TouchPhase> phases;
  for (int i = 0; i < 5; ++i) {
    engine.step_frame();
    // Canceled stands for "no touch" here, as get_touch would throw on an empty list. Four queued
    // events of one finger take four frames, and the fifth finds nothing.
    phases.push_back(Input::touch_count() ? Input::get_touch(0).phase : TouchPhase::Canceled);
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                             TouchPhase::Ended, TouchPhase::Canceled}));
  EXPECT_FALSE(input().has_queued_input());
}

TEST_F(InputSystemTest, TheFirstFingerDrivesTheMouse) {
  input().touch_down(0, {50, 60});
  engine.step_frame();
  // The down flag holds for the frame of the press alone, while the held flag stays until the
  // release.
  EXPECT_TRUE(Input::get_mouse_button_down(0));
  EXPECT_TRUE(Input::get_mouse_button(0));
  EXPECT_FALSE(Input::get_mouse_button(1));
  EXPECT_EQ(Input::mouse_position(), (Vec2{50, 60}));
  input().touch_down(1, {500, 600});  // a second finger does not move the mouse
  input().touch_move(0, {70, 80});
  engine.step_frame();
  EXPECT_FALSE(Input::get_mouse_button_down(0));
  EXPECT_EQ(Input::touch_count(), 2);
  EXPECT_EQ(Input::mouse_position(), (Vec2{70, 80}));
  input().touch_up(0, {70, 80});
  engine.step_frame();
  EXPECT_TRUE(Input::get_mouse_button_up(0));
  EXPECT_FALSE(Input::get_mouse_button(0));
}

TEST_F(InputSystemTest, MouseOfItsOwnComesWithoutTouches) {
  input().mouse_down({10, 10});
  engine.step_frame();
  EXPECT_TRUE(Input::get_mouse_button_down(0));
  EXPECT_EQ(Input::touch_count(), 0);
  input().mouse_move({30, 10});
  // Unlike a press and its release, a move does not hold back the release queued after it: both
  // are read in this one frame.
  input().mouse_up({30, 10});
  engine.step_frame();
  EXPECT_TRUE(Input::get_mouse_button_up(0));
  EXPECT_EQ(Input::mouse_position(), (Vec2{30, 10}));
}

TEST_F(InputSystemTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
  Input::set_multi_touch_enabled(false);
  input().touch_down(0, {1, 1});
  input().touch_down(1, {2, 2});
  engine.step_frame();
  ASSERT_EQ(Input::touch_count(), 1);
  EXPECT_EQ(Input::get_touch(0).finger_id, 0);
  // Finger 1 was never taken in, so its move and release must change nothing: finger 0 stays the
  // one touch, and stationary.
  input().touch_move(1, {3, 3});
  input().touch_up(1, {3, 3});
  engine.step_frame();
  EXPECT_EQ(Input::touch_count(), 1);
  EXPECT_EQ(Input::get_touch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputSystemTest, BackKeyIsTheEscapeKeyReleased) {
  // The script needs two frames, one for the key down and one for the key up. Back counts in the
  // second, so code that waits for back_pressed reacts on the release and for one frame.
  engine.system<EventSystem>().scripted().press_back();
  EXPECT_TRUE(engine.touch_injector()->busy());
  engine.step_frame();
  EXPECT_TRUE(Input::get_key_down(KeyCode::Escape));
  EXPECT_FALSE(Input::back_pressed());
  engine.step_frame();
  EXPECT_TRUE(Input::get_key_up(KeyCode::Escape));
  EXPECT_TRUE(Input::back_pressed());
  EXPECT_FALSE(engine.touch_injector()->busy());
  engine.step_frame();
  EXPECT_FALSE(Input::back_pressed());
}

// What each frame reads, frame by frame: a press and a release of one finger or key queued together
// span two frames, while the other sources go on; frames with nothing queued keep what is held and
// clear what happened once.
TEST_F(InputSystemTest, InputThatWaitsHoldsBackOnlyItsOwnSource) {
  input().touch_down(0, {5, 5});
  input().key_down(KeyCode::Space);
  input().key_up(KeyCode::Space);
  input().touch_up(0, {5, 5});
  input().key_down(KeyCode::H);
  struct Frame {
    int touches;
    bool space_down, space_held, space_up, h_down, h_held;
  };
  std::vector<Frame> frames;
  for (int i = 0; i < 4; ++i) {
    engine.step_frame();
    frames.push_back({Input::touch_count(), Input::get_key_down(KeyCode::Space), Input::get_key(KeyCode::Space),
                      Input::get_key_up(KeyCode::Space), Input::get_key_down(KeyCode::H), Input::get_key(KeyCode::H)});
  }
  // Frame 1 takes the touch, Space and H, although H was queued last. Both releases wait for frame
  // 2, where the touch still counts as it is listed while ending. From frame 3 on only the held H
  // is left.
  const std::vector<Frame> expected = {
      {1, true, true, false, true, true},
      {1, false, false, true, false, true},
      {0, false, false, false, false, true},
      {0, false, false, false, false, true},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_EQ(frames[i].touches, expected[i].touches);
    EXPECT_EQ(frames[i].space_down, expected[i].space_down);
    EXPECT_EQ(frames[i].space_held, expected[i].space_held);
    EXPECT_EQ(frames[i].space_up, expected[i].space_up);
    EXPECT_EQ(frames[i].h_down, expected[i].h_down);
    EXPECT_EQ(frames[i].h_held, expected[i].h_held);
  }
  EXPECT_FALSE(input().has_queued_input());
}

TEST_F(InputSystemTest, HorizontalAxisEasesTowardTheKeysAndSnapsOnReversal) {
  input().key_down(KeyCode::RightArrow);
  engine.run_frames(10);  // 3 per second for 1/6 s
  EXPECT_NEAR(Input::get_axis("Horizontal"), 0.5, 1e-3);
  EXPECT_EQ(Input::get_axis_raw("Horizontal"), 1);
  // Thirty more frames would add 1.5 to the 0.5, so this also shows the axis stopping at 1.
  engine.run_frames(30);
  EXPECT_EQ(Input::get_axis("Horizontal"), 1);
  input().key_up(KeyCode::RightArrow);
  input().key_down(KeyCode::A);
  // At 0.05 a frame, two frames give -0.1. Without the snap the axis would still be near 0.9.
  engine.run_frames(2);  // the reversal snaps to 0, then eases on from there
  EXPECT_NEAR(Input::get_axis("Horizontal"), -0.1, 1e-3);
  input().key_up(KeyCode::A);
  // With no key held the axis eases back and stops at exactly 0 instead of swinging past it, hence
  // the exact comparison.
  engine.run_frames(60);
  EXPECT_EQ(Input::get_axis("Horizontal"), 0);
  EXPECT_EQ(Input::get_axis("Vertical"), 0);
}

}  // namespace
