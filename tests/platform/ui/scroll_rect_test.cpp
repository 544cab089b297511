/*
 * Drives a ScrollRect directly through begin_drag, drag and end_drag, without the event system,
 * and reads the result from the content's anchored position. The content can move (2400 - 800) / 2
 * = 800 units either way before its edge shows, and most expected numbers follow from that range.
 * Motion after the release needs frames to pass, so those tests run the engine before they
 * compare.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/widgets/scroll_rect.h"
#include "support/test_engine.h"
#include "ui_test_support.h"

using namespace engine;
using ui_testing::make_canvas;
using ui_testing::make_element;

namespace {

// An 800x600 view in the middle of a 1920x1080 screen over a 2400-unit-wide strip of pages.
class ScrollRectTest : public testing_support::EngineTest {
 protected:
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;

  void SetUp() override {
    boot_scene([this](Engine& e) {
      GameObject& canvas = make_canvas(e);
      GameObject& view = make_element(e, "Scroll View", canvas, {800, 600});
      scroll = &view.add_component<ScrollRect>();
      content = &RectTransform::of(make_element(e, "Content", view, {2400, 600}));
      scroll->set_content(content);
      // Horizontal scrolling alone is left on, so unless a test turns the other axis on, only x
      // can change.
      scroll->set_vertical(false);
    });
  }

  // Drags by dx pixels in steps of step pixels, one step per frame, starting at the screen centre.
  void swipe(float dx, float step, bool release = true) {
    Vec2 at{960, 540};
    scroll->begin_drag(at);
    // The step carries the direction, while dx counts only by its size, so both should have the
    // same sign. For example, swipe(-100, -10) makes ten moves of 10 pixels to the left.
    for (float moved = 0; std::abs(moved) < std::abs(dx); moved += step) {
      at.x += step;
      scroll->drag(at);
      // A frame between moves gives the drag a duration, from which the view can measure a
      // velocity.
      engine.step_frame();
    }
    if (release) scroll->end_drag();
  }
};

TEST_F(ScrollRectTest, TheContentFollowsTheDragAlongEnabledAxesOnly) {
  scroll->begin_drag({960, 540});
  scroll->drag({860, 440});
  EXPECT_EQ(content->anchored_position(), (Vec2{-100, 0})) << "vertical scrolling is off";
  scroll->set_vertical(true);
  scroll->set_movement_type(ScrollRect::MovementType::Clamped);
  scroll->drag({860, 500});
  EXPECT_EQ(content->anchored_position(), (Vec2{-100, 0})) << "content as tall as the view has no room to move";
  scroll->end_drag();
  EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollRectTest, AfterReleaseTheContentGlidesOnWhileItsVelocityDecays) {
  swipe(-100, -10);
  const float released = scroll->velocity().x;
  EXPECT_LT(released, -400) << "about 600 units per second were measured";
  const float x_at_release = content->anchored_position().x;
  run(1);
  // After t seconds the speed is about 0.135^t of the speed at release.
  EXPECT_NEAR(scroll->velocity().x / released, 0.135, 0.01) << "the deceleration rate is per second";
  EXPECT_LT(content->anchored_position().x, x_at_release - 100);
  run(5);
  // Six seconds after release pure decay would still leave a tiny speed, about 600 * 0.135^6 =
  // 0.004. Exact zero shows that the glide is ended outright, which keeps the content at rest from
  // then on.
  EXPECT_EQ(scroll->velocity().x, 0);
  const float rest = content->anchored_position().x;
  run(1);
  EXPECT_EQ(content->anchored_position().x, rest);
}

TEST_F(ScrollRectTest, WithoutInertiaTheContentStopsAtRelease) {
  scroll->set_inertia(false);
  swipe(-100, -10);
  const float x = content->anchored_position().x;
  run(1);
  EXPECT_EQ(content->anchored_position().x, x);
}

TEST_F(ScrollRectTest, AClampedViewStopsTheContentAtItsEdge) {
  scroll->set_movement_type(ScrollRect::MovementType::Clamped);
  scroll->begin_drag({960, 540});
  scroll->drag({1960, 540});
  // The finger asks for 1000 units, but the left edge of the content meets the view's at 800.
  EXPECT_FLOAT_EQ(content->anchored_position().x, 800);
}

TEST_F(ScrollRectTest, AnElasticViewStretchesPastTheEdgeAndSpringsBack) {
  scroll->begin_drag({960, 540});
  scroll->drag({1960, 540});
  // The same drag would go 200 units past the edge; an elastic view yields only part of that.
  const float stretched = content->anchored_position().x;
  EXPECT_GT(stretched, 800);
  EXPECT_LT(stretched, 1000);
  scroll->end_drag();
  run(1);
  EXPECT_NEAR(content->anchored_position().x, 800, 0.5);
}

TEST_F(ScrollRectTest, TheNormalizedPositionRunsFromTheFirstToTheLastPage) {
  // The position is (800 - x) / 1600, so it grows as the content moves left: x = 800 gives 0, x =
  // 0 gives 0.5 and x = -800 gives 1.
  content->set_anchored_position({800, 0});
  EXPECT_FLOAT_EQ(scroll->horizontal_normalized_position(), 0);
  content->set_anchored_position({-800, 0});
  EXPECT_FLOAT_EQ(scroll->horizontal_normalized_position(), 1);
  scroll->set_velocity({-300, 0});
  scroll->set_horizontal_normalized_position(0.5f);
  EXPECT_NEAR(content->anchored_position().x, 0, 1e-3);
  // Setting the position must also cancel the velocity, or the content would glide away from where
  // it was put.
  EXPECT_EQ(scroll->velocity().x, 0);
}

TEST_F(ScrollRectTest, AMoveIsReportedWithTheNormalizedPosition) {
  std::vector<Vec2> reported;
  scroll->on_value_changed().add_listener([&](Vec2 p) { reported.push_back(p); });
  // This frame passes without a move and must stay silent, since exactly one report is expected in
  // the end.
  engine.step_frame();
  content->set_anchored_position({800, 0});
  engine.step_frame();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_FLOAT_EQ(reported[0].x, 0);
}

}  // namespace
