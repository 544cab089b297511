// "Construction Scene 09": the arrival's later pause, the three rod pillars of the placement table with
// the side change, the lying rods turning back to their poses, and pillar 3's lower jump.
#include <string>

#include <gtest/gtest.h>

#include "missions/construction/Construction_Scene_09.h"
#include "missions/truck_stages_fixture.h"

using namespace engine;

namespace {

constexpr const char* kScene = "Construction Scene 09";

class ConstructionScene09Test : public testing_support::TruckSceneTest<Construction_Scene_09> {
 protected:
  [[nodiscard]] part_placement::PartList& pillar(int stage) {
    part_placement::PartList* pillars[] = {&truck().Pillar_01, &truck().Pillar_02, &truck().Pillar_03};
    return *pillars[stage];
  }
  // How far the stage's first rod rises above the straight line of its hop, halfway through it.
  float jump_height_of_first_rod(int stage) {
    const Transform& rod = pillar(stage)[0]->transform();
    const float place = rod.local_position().y;  // its place before the tap
    run_until_gate_opens(10);
    EXPECT_TRUE(tap("DropSide_Holder"));
    const float top = rod.local_position().y + 200;  // where its rise ends
    EXPECT_TRUE(engine.run_until([&] { return rod.local_position().y >= top; }, 1));
    engine.run_for(0.25);  // half of the 0.5 s hop
    return rod.local_position().y - (top + place) / 2;
  }
};

}  // namespace

TEST_F(ConstructionScene09Test, TheTruckPausesASecondLaterThanTheFrameBeforeTheFirstTap) {
  open(kScene);
  run_until_gate_opens(6);
  EXPECT_NEAR(since_open(), 0.1 + 3.5 + 1 + 0.45, 2 * kFrame);
  EXPECT_TRUE(truck().Tap_To_Apply_SteelRods_Sound->is_playing());
}

// A rod leaves every 0.35 s; each stage ends with a burst at once; the gate comes back 1.95 s after the
// first praise (its pause starts after 1.5 s) and 7.45 s after the second (the side change).
TEST_F(ConstructionScene09Test, EachTapBuildsOneRodPillarWhoseRodsHopToTheirPlacesAndPoses) {
  open(kScene);
  Construction_Scene_09& t = truck();
  const testing_support::TruckFields fields =
      testing_support::pillar_fields(t, t.Tap_To_Apply_SteelRods_Sound, t.Static_Truck_Bricks_Array,
                                     t.Animation_Truck_Bricks_Array, part_placement::kAllParts);
  play_stages(fields, {{{675, -285, 0}, 90, 0.35, 0, 1.95, "Tap_Again_Sound"},
                       {{675, -285, 0}, 90, 0.35, 0, 7.45, "Tap_To_Apply_SteelRods_Sound", Vec3{-190, -158, 0}},
                       {{250, -275, 0}, 0, 0.35, 0, -1, ""}});
}

TEST_F(ConstructionScene09Test, PillarThreesRodsKeepTheirPoseAndJumpLower) {
  open(kScene);
  const Transform& second = pillar(2)[1]->transform();
  const float pose = second.local_rotation_z();
  const float first_pillar = jump_height_of_first_rod(0);
  jump_height_of_first_rod(1);
  const float third_pillar = jump_height_of_first_rod(2);
  EXPECT_NEAR(first_pillar, 200, 8);
  EXPECT_NEAR(third_pillar, 150, 8);
  EXPECT_FLOAT_EQ(second.local_rotation_z(), pose) << "neither laid down at the pick-up";
  engine.run_for(0.35 + 0.2);
  EXPECT_FLOAT_EQ(second.local_rotation_z(), pose) << "nor turned while it hops";
}
