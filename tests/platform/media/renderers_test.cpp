/*
 * Checks what a line renderer and a sprite renderer report after their setters are called, with no
 * frames run after the boot. The line tests cover the two coordinate spaces and bad indices; the
 * sprite test covers alpha and the conditions for being visible.
 */
#include <gtest/gtest.h>

#include "platform/media/line_renderer.h"
#include "platform/media/sprite_renderer.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

using RenderersTest = testing_support::EngineTest;

TEST_F(RenderersTest, ALineRendererReportsItsPointsInWorldSpaceEitherWay) {
  LineRenderer* line = nullptr;
  boot_scene([&](Engine& e) {
    GameObject& o = e.create_object("Hose");
    // The offset tells the two spaces apart; at the origin both would give the same point.
    o.transform().set_local_position({10, 0, 0});
    line = &o.add_component<LineRenderer>();
  });
  line->set_position_count(2);
  line->set_position(1, {1, 2, 0});
  EXPECT_EQ(line->world_position(1), (Vec3{1, 2, 0}));
  line->set_use_world_space(false);
  // The stored point is now relative to the object: 10 + 1 = 11 in x.
  EXPECT_EQ(line->world_position(1), (Vec3{11, 2, 0}));
}

TEST_F(RenderersTest, ALineRendererIndexOutsideItsCountIsLoggedAndIgnored) {
  LineRenderer* line = nullptr;
  boot_scene([&](Engine& e) { line = &e.create_object("Line").add_component<LineRenderer>(); });
  line->set_position_count(1);
  // With a count of 1 only index 0 exists. The write does not grow the line, and reading index 3
  // gives a zero vector.
  line->set_position(3, {1, 1, 1});
  EXPECT_EQ(line->get_position(3), Vec3{});
  EXPECT_EQ(line->position_count(), 1);
  EXPECT_TRUE(engine.log().contains("out of bounds", LogLevel::Error));
}

TEST_F(RenderersTest, ASpriteRendererFadesThroughItsAlphaAndIsVisibleOnlyWithASprite) {
  SpriteRenderer* renderer = nullptr;
  boot_scene([&](Engine& e) { renderer = &e.create_object("Pump").add_component<SpriteRenderer>(); });
  // The fade goes through the AlphaAnimatable interface and lands in the alpha of the sprite's
  // colour.
  AlphaAnimatable& fade = *renderer;
  fade.set_alpha(0.25f);
  EXPECT_EQ(renderer->color().a, 0.25f);
  EXPECT_FALSE(renderer->is_visible());
  renderer->set_sprite(Sprite{"pump"});
  EXPECT_TRUE(renderer->is_visible());
  // A sprite alone is not enough: the renderer must also be enabled.
  renderer->set_enabled(false);
  EXPECT_FALSE(renderer->is_visible());
}

}  // namespace
