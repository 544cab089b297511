#include <gtest/gtest.h>

#include <box2d/box2d.h>


namespace {

// A pile of boxes falling onto a floor: enough work per step that a running clock would measure it.
float profiled_step_milliseconds(b2World& world, int steps) {
  b2BodyDef floor_def;
  b2PolygonShape floor_shape;
  floor_shape.SetAsBox(50, 1);
  world.CreateBody(&floor_def)->CreateFixture(&floor_shape, 0);
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  for (int i = 0; i < 60; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(i % 10) - 5, 2.0f + static_cast<float>(i / 10));
    world.CreateBody(&def)->CreateFixture(&box, 1);
  }
  float total = 0;
  for (int i = 0; i < steps; ++i) {
    world.Step(0.02f, 8, 3);
    const b2Profile& p = world.GetProfile();
    total += p.step + p.collide + p.solve + p.broadphase;
  }
  return total;
}

// The engine's physics never reads Box2D's step profile, so the step's phase timers are stubbed out of
// the program: a step reads no clock, and the profile it leaves stays zero.
TEST(PhysicsStepClock, BoxTwoDStepsReadNoClock) {
  b2World world(b2Vec2(0, -9.81f));
  EXPECT_EQ(profiled_step_milliseconds(world, 200), 0.0f);
  b2Timer timer;
  EXPECT_EQ(timer.GetMilliseconds(), 0.0f);
}

}  // namespace
