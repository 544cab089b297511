/*
 * Builds a bare truck from scene objects, hands it to change_sides and follows the whole manoeuvre
 * on simulated time. The single test body runs once per Route row, so the times, heights and wheel
 * behaviour it expects come from the row. Its checks depend on order: the swap of art at the call,
 * the way out, the turn, the way back and the stop, each run starting where the last one ended.
 */
#include "missions/construction/side_change.h"

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using namespace side_change;

namespace {

constexpr double kFrame = 1.0 / 60;

struct RouteCase {
  const char* name;
  Route route;
};
// GoogleTest finds this overload by argument lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.name; }

class SideChangeTest : public testing_support::EngineTest, public ::testing::WithParamInterface<RouteCase> {
 protected:
  Truck truck;
  void SetUp() override {
    boot_scene([this](Engine& e) {
      truck.holder = &e.create_object("DropSide_Holder");
      truck.holder->transform().set_local_position({150, -235, 0});
      truck.static_art = &e.create_object("DropSide_Static", truck.holder);
      truck.animated_art = &e.create_object("DropSide_Animation", truck.holder);
      truck.animated_art->set_active(false);
      for (const char* name : {"Tyre_01", "Tyre_02"}) truck.wheels.push_back(&e.create_object(name, truck.holder));
      truck.sound = &e.create_object("Truck_Sound").add_component<AudioSource>();
      truck.sound->set_clip(AudioClip{"Truck", 2});
      // A looping source does not run out by itself, so the silence checked at the stop has to
      // come from the side change.
      truck.sound->set_loop(true);
    });
  }
  [[nodiscard]] Vec3 holder_position() const { return truck.holder->transform().local_position(); }
  [[nodiscard]] float wheel_angle() const { return truck.wheels[0]->transform().local_rotation_z(); }
};

}  // namespace

TEST_P(SideChangeTest, TheTruckDrivesOutTurnsAboutAndStopsOnTheOtherSide) {
  const Route& route = GetParam().route;
  // -1 marks "not stopped yet"; the callback stores an elapsed time, which cannot be negative.
  double stopped_at = -1;
  const double started = Time::time();
  change_sides(truck, route, [&] { stopped_at = Time::time() - started; });
  EXPECT_TRUE(truck.animated_art->active_self());
  EXPECT_FALSE(truck.static_art->active_self());
  EXPECT_TRUE(truck.sound->is_playing());

  run(0.4);
  EXPECT_GT(holder_position().x, 150);
  EXPECT_LT(wheel_angle(), 0) << "the wheels roll the truck forward";
  EXPECT_EQ(truck.holder->transform().local_scale(), Vec3::one());

  // With the 0.4 s already run, this lands one frame past out_seconds, just after the turn.
  run(route.out_seconds - 0.4 + kFrame);
  EXPECT_EQ(truck.holder->transform().local_scale(), (Vec3{-1, 1, 1})) << "turned about at the right edge";
  EXPECT_NEAR(holder_position().y, route.re_entry_y, 1e-3);
  EXPECT_LT(holder_position().x, -1400) << "it re-enters from the far left";
  EXPECT_TRUE(truck.sound->is_playing());
  const float angle = wheel_angle();
  run(0.5);
  // Compares two truths: a row with spin -360 needs the angle to fall, a row with 360 needs it to
  // rise.
  EXPECT_EQ(wheel_angle() > angle, route.return_spin > 0) << "the wheels turn the scene's way back in";

  ASSERT_TRUE(engine.run_until([&] { return stopped_at >= 0; }, route.in_seconds + 1));
  EXPECT_NEAR(stopped_at, route.out_seconds + route.in_seconds, 2 * kFrame);
  EXPECT_EQ(holder_position(), (Vec3{kStopX, route.re_entry_y, 0}));
  EXPECT_FALSE(truck.sound->is_playing());
  EXPECT_TRUE(truck.static_art->active_self());
  EXPECT_FALSE(truck.animated_art->active_self());
  const float at_stop = wheel_angle();
  run(0.5);
  // Where the flag is false the angle must differ, so those wheels have to keep turning after the
  // stop.
  EXPECT_EQ(wheel_angle() == at_stop, route.wheels_stop_at_the_stop);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SideChangeTest,
                         ::testing::Values(RouteCase{"Rods06", {2, -235, 2, -360, false}},
                                           RouteCase{"Bricks08", {3, -188, 3.5, 360, true}},
                                           RouteCase{"Rods09", {2.5, -158, 3.5, 360, true}}),
                         [](const auto& info) { return std::string(info.param.name); });
