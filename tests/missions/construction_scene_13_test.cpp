// "Construction Scene 13": the mirror parts that arrive small and grow into place, the finale's title
// sign, and the back key that asks for the medium rectangle once per opening of the quit panel.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "missions/construction/Construction_Scene_13.h"
#include "missions/truck_stages_fixture.h"
#include "shell/OnOff_Script.h"

using namespace engine;

namespace {

constexpr const char* kScene = "Construction Scene 13";

using ConstructionScene13Test = testing_support::LifterSceneTest<Construction_Scene_13>;

}  // namespace

TEST_F(ConstructionScene13Test, TheMirrorPartsWaitSmallAndGrowToFullSizeOnTheWay) {
  open(kScene);
  run_until_gate_opens(10);
  ASSERT_TRUE(tap("DropSide_Holder"));
  const Transform& first = lifter().Pillar_01[0]->transform();
  // The waiting scale has a z of 0, and the full size checked at the end has a z of 1, so the
  // growth covers all three axes.
  EXPECT_EQ(first.local_scale(), (Vec3{0.4f, 0.4f, 0}));
  EXPECT_EQ(lifter().Pillar_01[7]->transform().local_position(), (Vec3{110, -75, 0}));
  EXPECT_TRUE(lifter().Pillar_01[0]->transform().parent()->game_object().active_self());
  EXPECT_TRUE(lifter().Pillar_01[4]->transform().parent()->game_object().active_self()) << "both fronts show";
  // Rising above -75 marks the moment the first part leaves. The time is taken here rather than at
  // the tap, so a delay before the first part does not enter the measurement.
  ASSERT_TRUE(run_until([&] { return first.local_position().y > -75; }, 1));
  const double left = Time::time();
  ASSERT_TRUE(run_until([&] { return first.local_scale().x >= 1 - 1e-4f; }, 2.5));
  // The 0.1 s is the rise and the 1.5 s the growth, together 1.6 s from leaving.
  EXPECT_NEAR(Time::time() - left, 0.1 + 1.5, 2 * kFrame) << "it reaches full size 1.5 s after its rise";
  // The wait above accepts a scale just below 1. Two more frames let the growth finish, so the
  // next check can ask for exactly 1.
  engine.run_for(2 * kFrame);
  EXPECT_EQ(first.local_scale(), (Vec3{1, 1, 1}));
}

TEST_F(ConstructionScene13Test, TheFinaleShowsTheTitleSignWithItsLightsOnceThePlatformIsDown) {
  open(kScene);
  EXPECT_FALSE(lifter().Title_Holder->active_self());
  play_child_plan(kScene);
  ASSERT_TRUE(run_until([&] { return lifter().Title_Holder->active_self(); }, 6));
  EXPECT_FLOAT_EQ(lifter().Grill->transform().local_position().y, 200);
  EXPECT_TRUE(lifter().Wood_Holder_02->active_self());
  EXPECT_TRUE(lifter().Title_Holder->get_component<OnOff_Script>()->enabled());
  EXPECT_TRUE(lifter().Hit_01->is_playing() && lifter().Hit_02->is_playing() && lifter().Hit_03->is_playing());
  // The sign is already active when the platform stands at 200, but it needs about 2 s more to
  // reach its resting height of 115.
  engine.run_for(2 + kFrame);
  EXPECT_FLOAT_EQ(lifter().Title_Holder->transform().local_position().y, 115);
}

TEST_F(ConstructionScene13Test, TheBackKeyAsksForTheMediumRectangleOncePerOpeningOfTheQuitPanel) {
  // Counts by the start of the recorded call, so whatever follows the "@" does not matter. It is
  // evaluated anew at each use.
  const auto mrec_shows = [&] {
    return std::ranges::count_if(admob->calls, [](const std::string& call) { return call.starts_with("ShowMREC@"); });
  };
  open(kScene);
  run_to(1);
  // Taken one second after the opening, so requests made up to then do not count towards the back
  // key.
  const auto before = mrec_shows();
  back_key();
  EXPECT_TRUE(lifter().Exit_Panel->active_self());
  EXPECT_EQ(mrec_shows(), before + 1);
  back_key();
  EXPECT_EQ(mrec_shows(), before + 1) << "not again while the panel is open";
  ASSERT_TRUE(tap("Exit_No_Button"));
  // Gives the panel time to close. The third press has to meet a closed panel, or it would repeat
  // the second press instead of testing a new opening.
  engine.run_for(0.5);
  ASSERT_FALSE(lifter().Exit_Panel->active_self());
  back_key();
  EXPECT_EQ(mrec_shows(), before + 2) << "the next opening asks again";
}
