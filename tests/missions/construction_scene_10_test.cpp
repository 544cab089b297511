// "Construction Scene 10": the platform rising with the gate open at its start, the four batches of 16
// bricks from one list, the stage ends that take a tap at once, and the completion's at-once hand-over.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "missions/construction/Construction_Scene_10.h"
#include "missions/truck_stages_fixture.h"
#include "shell/loadingScene.h"

using namespace engine;

namespace {

// Covers a scene where taps are allowed while other things still move: the platform is rising when
// the first tap comes, and the still art is settling when the next batch could start. The four
// taps share one list of 64 bricks, and the scene's index and load counter carry the position from
// batch to batch. The completion is called alone to show that it stores its results and changes
// scene within one frame.
constexpr const char* kScene = "Construction Scene 10";

class ConstructionScene10Test : public testing_support::LifterSceneTest<Construction_Scene_10> {
 protected:
  [[nodiscard]] float still_art_size() { return lifter().DropSide_Static->transform().local_scale().x; }
};

}  // namespace

TEST_F(ConstructionScene10Test, TheGateOpensAsThePlatformStartsToRiseAndATapThenStartsTheFirstBatch) {
  open(kScene);
  run_until_gate_opens(7);
  // The sum is 5.35 s. The platform only begins to rise at this point, so half a second later its
  // height must lie strictly between 200 and 280.
  EXPECT_NEAR(since_open(), 0.1 + 4 + 0.75 + 0.5, 2 * kFrame) << "after the still art's two steps";
  EXPECT_FLOAT_EQ(still_art_size(), 0.8f);
  EXPECT_TRUE(lifter().Lifter_Sound->is_playing());
  EXPECT_TRUE(lifter().Tap_To_Apply_Bricks_Sound->is_playing());
  engine.run_for(0.5);
  EXPECT_GT(grill_y(), 200);
  EXPECT_LT(grill_y(), 280) << "still rising";
  ASSERT_TRUE(tap("DropSide_Holder"));
  EXPECT_EQ(lifter().Button_Press_Counter, 0);
  EXPECT_TRUE(lifter().Button_Sound[1]->is_playing());
  EXPECT_TRUE(lifter().Button_Sound[0]->is_playing());
  run_until([&] { return grill_y() >= 280; }, 2);
  EXPECT_FLOAT_EQ(lifter().Wood_Stick_02->transform().local_rotation_z(), 12);
}

// A brick leaves every 0.35 s; after each batch the child may tap again at once, and the still art
// settles (to 0.9 and back after the third) before the prompt.
TEST_F(ConstructionScene10Test, EachTapSendsTheNext16BricksOfTheOneList) {
  open(kScene);
  // Each batch is a first index, the index after the last, and the interval between bricks. {16,
  // 32, 0.35} therefore sends bricks 16 to 31, and neighbouring batches neither overlap nor leave
  // a gap.
  play_batches(lifter().Pillar_01, {{0, 16, 0.35}, {16, 32, 0.35}, {32, 48, 0.35}, {48, 64, 0.35}}, {600, -65, 0},
               [this](int stage, double) {
                 // The load shrinks to 48, 32, 16 and then 0.
                 EXPECT_EQ(lifter().Inner_Rods_In_Truck_Counter, 64 - 16 * (stage + 1));
                 if (stage == 3) {
                   // The index is reset only after the last batch. After the others it stays at
                   // 16, 32 or 48, where the next tap has to continue.
                   EXPECT_EQ(lifter().Pillar_Index, 0);
                   EXPECT_TRUE(lifter().Hit_01->is_playing()) << "the finale's burst";
                   return;
                 }
                 EXPECT_EQ(lifter().Pillar_Index, 16 * (stage + 1)) << "kept for the next batch";
                 EXPECT_TRUE(gate_open()) << "a tap may come at once";
                 EXPECT_FALSE(lifter().Hit_01->is_playing());
                 float largest = 0;
                 // The condition never becomes true on purpose: run_until serves as a sampler that
                 // looks at the size over the whole 1.9 s and keeps the peak. A single check at
                 // the end would miss the growth to 0.9, since the art is back at 0.8 by then.
                 engine.run_until([&] {
                   largest = std::max(largest, still_art_size());
                   return false;
                 }, 1.4 + 0.2 + 0.3 + kFrame);
                 EXPECT_NEAR(largest, stage == 2 ? 0.9f : 0.8f, 1e-4);
                 EXPECT_NEAR(still_art_size(), 0.8f, 1e-4);
                 // Only the first stage end repeats the opening prompt; the second and third use
                 // the other one.
                 AudioSource& prompt = stage == 0 ? *lifter().Tap_To_Apply_Bricks_Sound : *lifter().Tap_Again_Sound;
                 EXPECT_TRUE(prompt.is_playing());
               });
  EXPECT_FLOAT_EQ(grill_y(), 280) << "the platform stays up as the truck leaves";
}

TEST_F(ConstructionScene10Test, TheCompletionClosesTheLevelAndLeavesInTheSameStep) {
  Prefs::set_int("Video_Counter_to_Unlock", 3);
  open(kScene);
  lifter().call_method("Show_Congratulation");
  EXPECT_EQ(Prefs::get_int("SkipLevel_Scene_10"), 1);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs::get_int("Level  6", -1), 0);
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock"), 5);
  EXPECT_TRUE(lifter().Scene_Switch_Image->active_self());
  // A single frame is enough for the change of scene. Any added delay in the completion would fail
  // the next check.
  engine.step_frame();
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Construction Scene 11");
}
