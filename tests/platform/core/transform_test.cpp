#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "support/test_engine.h"

using namespace engine;

namespace {

using TransformTest = testing_support::EngineTest;

// A parent turned again and again, back to earlier angles too: its child's world place, and the way
// back from the world, follow every turn.
TEST_F(TransformTest, WorldPointsFollowEveryTurnOfAParent) {
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  boot_scene([&](Engine& e) {
    parent = &e.create_object("Parent");
    parent->transform().set_local_position({100, 50, 0});
    parent->transform().set_local_scale({2, 3, 1});
    child = &e.create_object("Child", parent);
    child->transform().set_local_position({10, 5, 0});
  });
  Transform& t = parent->transform();
  const auto expect_turned_by = [&](float degrees) {
    SCOPED_TRACE(degrees);
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float x = 10 * 2, y = 5 * 3;
    const Vec3 world = child->transform().position();
    EXPECT_NEAR(world.x, 100 + std::cos(a) * x - std::sin(a) * y, 1e-3);
    EXPECT_NEAR(world.y, 50 + std::sin(a) * x + std::cos(a) * y, 1e-3);
    const Vec3 back = t.inverse_transform_point(world);
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 5, 1e-3);
    EXPECT_NEAR(child->transform().rotation_z(), degrees, 1e-3);
  };
  expect_turned_by(0);
  for (const float degrees : {90.0f, 30.0f, 90.0f, -0.0f, 0.0f, 720.5f, -45.0f}) {
    t.set_local_euler_angles({0, 0, degrees});
    expect_turned_by(degrees);
  }
  t.rotate_z(15);
  expect_turned_by(-30);
  child->transform().set_position({0, 0, 0});
  EXPECT_NEAR(child->transform().position().x, 0, 1e-3);
  EXPECT_NEAR(child->transform().position().y, 0, 1e-3);
}

}  // namespace
