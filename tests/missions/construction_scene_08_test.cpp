// "Construction Scene 08": the arrival's pause, the four brick pillars of the placement table with the
// side change, and the bricks' landing sound after the stage end.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "missions/construction/Construction_Scene_08.h"
#include "missions/truck_stages_fixture.h"

using namespace engine;

namespace {

constexpr const char* kScene = "Construction Scene 08";

class ConstructionScene08Test : public testing_support::TruckSceneTest<Construction_Scene_08> {
 protected:
  [[nodiscard]] testing_support::TruckFields fields() {
    Construction_Scene_08& t = truck();
    return testing_support::pillar_fields(t, t.Tap_To_Apply_Bricks_Sound, t.Static_Truck_Bricks_Array,
                                          t.Animation_Truck_Bricks_Array, 0);
  }
};

}  // namespace

TEST_F(ConstructionScene08Test, TheTruckStopsItsWheelsAndPausesBeforeTheFirstTap) {
  open(kScene);
  const Vec3 size = truck().DropSide_Holder->transform().local_scale();
  run_until_gate_opens(6);
  EXPECT_NEAR(since_open(), 0.1 + 4 + 0.75 + 0.45, 2 * kFrame);
  EXPECT_EQ(truck().DropSide_Holder->transform().local_scale(), size) << "the pause steps keep the size";
  const float wheel = truck().Tyre_01->transform().local_rotation_z();
  engine.run_for(0.5);
  EXPECT_FLOAT_EQ(truck().Tyre_01->transform().local_rotation_z(), wheel) << "the wheels stopped at the arrival";
  ASSERT_TRUE(tap("DropSide_Holder"));
  EXPECT_TRUE(truck().Button_Sound[1]->is_playing());
  EXPECT_TRUE(truck().Button_Sound[2]->is_playing());
}

// A brick leaves every 0.3 s (pillar 2's 0.14 s rise ends on the frame after 0.14 s, so it keeps that
// rhythm at 60 frames a second); each stage ends with a burst at once, and the gate comes back 1.45 s
// after the praise, 7.95 s after it at the side change.
TEST_F(ConstructionScene08Test, EachTapBuildsOneBrickPillarWhoseBricksHopToTheirPlaces) {
  open(kScene);
  play_stages(fields(), {{{675, -285, 0}, 0, 0.3, 0, 1.45, "Tap_Again_Sound"},
                         {{400, -285, 0}, 0, 0.3, 0, 7.95, "Tap_To_Apply_Bricks_Sound", Vec3{-190, -188, 0}},
                         {{-400, -285, 0}, 0, 0.3, 0, 1.45, "Tap_Again_Sound"},
                         {{-700, -285, 0}, 0, 0.3, -1, -1, ""}});
  EXPECT_TRUE(truck().DropSide_Animation->active_self()) << "it drives away";
}

TEST_F(ConstructionScene08Test, TheLastBrickOfAStageLandsAfterTheStageEndAndStillSounds) {
  open(kScene);
  run_until_gate_opens(6);
  const int praise = Instant_Triggers_Script::rand_num_animator;
  ASSERT_TRUE(tap("DropSide_Holder"));
  ASSERT_TRUE(run_until([&] { return Instant_Triggers_Script::rand_num_animator != praise; }, 9));
  const double praised = Time::time();
  EXPECT_FALSE(truck().Move_Sound->is_playing()) << "the stage end stops the landing sound";
  const Transform& last = truck().Pillar_01.back()->transform();
  const float place = truck().Position_Array_01.back().x;
  ASSERT_TRUE(run_until([&] { return std::abs(last.local_position().x - place) < 1e-3f; }, 1));
  EXPECT_NEAR(Time::time() - praised, 0.5, 2 * kFrame) << "its hop takes 0.5 s";
  EXPECT_TRUE(truck().Move_Sound->is_playing());
  EXPECT_LT(truck().Move_Sound->time(), 2 * kFrame) << "it plays for the last brick";
  EXPECT_GT(last.local_scale().x, 1) << "which still shrinks back";
}
