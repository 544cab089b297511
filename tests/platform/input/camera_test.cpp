/*
 * Checks that screen pixels and world points convert into each other through the camera, and which
 * camera the engine picks as the main one. The first test runs once per screen size and ends with
 * a tap aimed by object name, so the conversion is also proved through real pointer events.
 */
#include <gtest/gtest.h>

#include "pointer_test_support.h"
#include "support/test_engine.h"

using namespace engine;
using namespace input_test;

namespace {

struct ScreenCase {
  int width, height;
};

class CameraTest : public testing_support::EngineTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CameraTest, ScreenAndWorldRoundTripAndATapFindsTheObject) {
  const ScreenCase screen = GetParam();
  engine.device().set_screen_size(screen.width, screen.height);
  std::vector<std::string>& log = trace;
  boot_scene([&](Engine& e) {
    make_camera(e, {100, -50});
    // The target must lie inside the narrower view too. At 1280x960 a pixel covers 1.125 units, so
    // the view reaches 720 units either side of the camera's x of 100, and the target is 700 to
    // its left.
    auto& target = make_box_object(e, "Target", {-600, 300}, {80, 80});
    target.add_component<PointerRecorder>(&log, "target", std::set<std::string>{"click"});
  });
  const Camera& camera = *Camera::main(engine);
  // The camera always shows 1080 units of height, so the units per pixel follow the screen height.
  EXPECT_FLOAT_EQ(camera.world_units_per_pixel(), 1080.0f / float(screen.height));
  // The z of a screen point is a depth from the camera: 10 lands on world z 0 here.
  const Vec3 centre = camera.screen_to_world_point({float(screen.width) / 2, float(screen.height) / 2, 10});
  EXPECT_EQ(centre, (Vec3{100, -50, 0}));
  for (Vec3 world : {Vec3{-600, 300, 0}, Vec3{0, 0, 5}, Vec3{123.5f, -77.25f, 0}}) {
    const Vec3 pixel = camera.world_to_screen_point(world);
    const Vec3 back = camera.screen_to_world_point(pixel);
    EXPECT_NEAR(back.x, world.x, 1e-3);
    EXPECT_NEAR(back.y, world.y, 1e-3);
    EXPECT_NEAR(back.z, world.z, 1e-3);
  }
  ASSERT_TRUE(engine.system<EventSystem>().scripted().tap("Target"));
  engine.run_frames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"target:mouse_down", "target:mouse_up_as_button", "target:mouse_up",
                                             "target:click"}));
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraTest, ::testing::Values(ScreenCase{1920, 1080}, ScreenCase{1280, 960}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// "Other" is made first, so creation order alone would pick it. Disabling a camera, or switching
// off its object, takes it out of the choice, and null is what remains.
TEST(CameraMainTest, PrefersTheTaggedCameraAndIgnoresDisabledOnes) {
  Engine engine;
  engine.scenes().register_scene("Test", [](Engine& e) {
    e.create_object("Other").add_component<Camera>();
    make_camera(e);
  });
  engine.boot("Test");
  ASSERT_NE(Camera::main(engine), nullptr);
  EXPECT_EQ(Camera::main(engine)->name(), "Main Camera");
  Camera::main(engine)->set_enabled(false);
  EXPECT_EQ(Camera::main(engine)->name(), "Other");
  engine.find("Other")->set_active(false);
  EXPECT_EQ(Camera::main(engine), nullptr);
}

}  // namespace
