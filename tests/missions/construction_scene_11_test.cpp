// "Construction Scene 11": the platform up before the first tap, the three batches of 15, 15 and 13
// wooden parts turning upright as they hop, and the lowering with its bursts before the drive-out.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "missions/construction/Construction_Scene_11.h"
#include "missions/truck_stages_fixture.h"

using namespace engine;

namespace {

constexpr const char* kScene = "Construction Scene 11";

class ConstructionScene11Test : public testing_support::LifterSceneTest<Construction_Scene_11> {
 protected:
  [[nodiscard]] auto bursts_playing() {
    const Ref<ParticleSystem>* hits[] = {&lifter().Hit_01, &lifter().Hit_02, &lifter().Hit_03, &lifter().Hit_04};
    return std::ranges::count_if(hits, [](const Ref<ParticleSystem>* hit) { return (*hit)->is_playing(); });
  }
};

}  // namespace

TEST_F(ConstructionScene11Test, TheGateWaitsForThePlatformToBeUp) {
  open(kScene);
  run_until_gate_opens(10);
  EXPECT_NEAR(since_open(), 0.1 + 4 + 0.75 + 0.5 + 2, 2 * kFrame);
  EXPECT_FLOAT_EQ(grill_y(), 280);
  EXPECT_TRUE(lifter().Tap_To_Apply_WoodParts_Sound->is_playing());
}

// A part leaves every 0.35 s; after batches 1 and 2 the still art settles and the gate returns 1.9 s
// after the praise; after the last the platform comes down and the bursts play 0.5 s and 2 s later.
TEST_F(ConstructionScene11Test, EachTapSendsItsBatchOfWoodenPartsAndTheLastLowersThePlatform) {
  open(kScene);
  play_batches(lifter().Pillar_01, {{0, 15, 0.35}, {15, 30, 0.35}, {30, 43, 0.35}}, {600, -65, 0},
               [this](int stage, double) {
                 const double praised = Time::time();
                 EXPECT_EQ(lifter().Inner_Rods_In_Truck_Counter, stage == 2 ? 0 : 43 - 15 * (stage + 1));
                 if (stage < 2) {
                   run_until_gate_opens(3);
                   EXPECT_NEAR(Time::time() - praised, 1.9, 2 * kFrame);
                   EXPECT_TRUE(lifter().Tap_Again_Sound->is_playing());
                   return;
                 }
                 EXPECT_EQ(lifter().Pillar_Index, 0);
                 EXPECT_TRUE(lifter().Lifter_Sound->is_playing());
                 ASSERT_TRUE(run_until([&] { return grill_y() <= 200; }, 3));
                 EXPECT_NEAR(Time::time() - praised, 2, 2 * kFrame);
                 EXPECT_EQ(bursts_playing(), 0);
                 engine.run_for(0.5 + kFrame);
                 EXPECT_EQ(bursts_playing(), 4);
                 EXPECT_TRUE(lifter().DropSide_Animation->active_self()) << "it drives out";
               });
  for (const auto& part : lifter().Pillar_01) EXPECT_NEAR(part->transform().local_rotation_z(), 90, 1e-3);
}
