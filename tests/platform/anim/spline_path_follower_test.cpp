// The spline path and its follower: the path's shape, the walk at a set speed, the end of the path.
#include <gtest/gtest.h>

#include "platform/anim/spline_path_follower.h"
#include "support/test_engine.h"

using namespace engine;

// point_at takes a distance along the path, not a fraction: 2.5 on a line of length 10 gives x =
// 2.5. Distances before the start or past the end are held to the end points.
TEST(SplinePath, TwoPointsMakeAStraightLineWalkedByDistance) {
  const SplinePath line({{0, 0, 0}, {10, 0, 0}});
  EXPECT_NEAR(line.length(), 10, 1e-4);
  EXPECT_NEAR(line.point_at(2.5).x, 2.5f, 1e-3);
  EXPECT_EQ(line.point_at(-1), (Vec3{0, 0, 0}));
  EXPECT_EQ(line.point_at(99), (Vec3{10, 0, 0}));
}

TEST(SplinePath, TheCurvePassesThroughEveryPoint) {
  const std::vector<Vec3> points = {{0, 0, 0}, {5, 5, 0}, {10, 0, 0}, {15, -5, 0}};
  const SplinePath path(points);
  EXPECT_GT(path.length(), distance(points[0], points[3]));
  // The walk meets each given point at some distance along the path.
  for (const Vec3& p : points) {
    float nearest = 1e9f;
    // Samples lie 0.01 apart, far finer than the 0.05 allowed below, so a failure means that the
    // curve itself misses the point.
    for (double d = 0; d <= path.length(); d += 0.01) nearest = std::min(nearest, distance(path.point_at(d), p));
    EXPECT_LT(nearest, 0.05f) << p.x << "," << p.y;
  }
}

namespace {

class FollowerTest : public testing_support::EngineTest {
 protected:
  GameObject* blob = nullptr;
  SplinePathFollower* follower = nullptr;
  int ends = 0;
  void SetUp() override {
    boot_scene([this](Engine& e) {
      blob = &e.create_object("pumpFuelParticle");
      follower = &blob->add_component<SplinePathFollower>();
      // At speed 5 the path of length 10 takes two seconds; the run times in the tests below are
      // chosen around that.
      follower->speed = 5;
      follower->set_points({{0, 0, 0}, {10, 0, 0}});
      follower->set_on_end_of_path([this] { ++ends; });
    });
  }
};

}  // namespace

TEST_F(FollowerTest, MovesAtItsSpeedOnPhysicsStepsAndStopsAtTheEnd) {
  run(1);
  // One step covers 5 * 0.02 = 0.1, so the tolerance of 0.11 admits a single step more or less.
  EXPECT_NEAR(blob->transform().local_position().x, 5, 0.11);  // 50 steps of 0.02 s, give or take one
  run(1.2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(follower->running());
  EXPECT_FLOAT_EQ(blob->transform().local_position().x, 10);
  run(2);
  EXPECT_EQ(ends, 1);
}

TEST_F(FollowerTest, RestartGoesBackToTheStartAndRunsAgain) {
  run(2.5);
  // The return to the start is immediate; no step is needed before the position is checked.
  follower->restart();
  EXPECT_EQ(blob->transform().local_position(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(follower->running());
  run(2.5);
  EXPECT_EQ(ends, 2);
}

TEST_F(FollowerTest, ALoopingFollowerStartsOverAndReportsEveryEnd) {
  follower->loop = true;
  // Ends fall near 2, 4 and 6 s; the extra 0.1 s leaves room for the third.
  run(6.1);
  EXPECT_EQ(ends, 3);
  EXPECT_TRUE(follower->running());
}

TEST_F(FollowerTest, ADisabledFollowerHolds) {
  run(0.5);
  follower->set_enabled(false);
  const float x = blob->transform().local_position().x;
  // Long enough to pass the end if the follower still moved, so the zero count below means
  // something.
  run(3);
  EXPECT_FLOAT_EQ(blob->transform().local_position().x, x);
  EXPECT_EQ(ends, 0);
}
