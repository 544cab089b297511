// "Construction Scene 07": the two layers' timeline, the drum's flip-book through it, the stops' scale
// steps, and a drum without its flip-book.
#include <string>

#include <gtest/gtest.h>

#include "missions/construction/Construction_Scene_07.h"
#include "missions/construction_mission_fixture.h"
#include "platform/ui/widgets/image.h"
#include "shell/OnOff_Script.h"

using namespace engine;

namespace {

// Follows the mixer through its arrival, two taps that each pour a layer, and the moves between
// them. The drum's turning is observed from outside, by watching which picture of its flip-book is
// enabled, so a check that it stands still has to let real scene time pass. Later timings must
// allow for that time. The last test removes the flip-book component and expects a warning, while
// both layers still finish and the scene still hands over.
constexpr const char* kScene = "Construction Scene 07";

class ConstructionScene07Test : public testing_support::ConstructionSceneTest<Construction_Scene_07> {
 protected:
  // Dereferences the component directly, so it may only be called while the drum still carries its
  // flip-book; the test that destroys the component does not use it afterwards.
  [[nodiscard]] OnOff_Script& flip_book() { return *mission().CementMisture_Drum->get_component<OnOff_Script>(); }
  // The drum picture shown now, or -1 when none is.
  [[nodiscard]] int drum_picture() {
    // The lowest enabled index wins if several pictures are enabled at once.
    for (std::size_t i = 0; i < flip_book().OnOff_Array.size(); ++i)
      if (flip_book().OnOff_Array[i]->get_component<Image>()->enabled()) return static_cast<int>(i);
    return -1;
  }
  // Whether the drum shows another picture within the next `seconds`.
  bool drum_turns_within(double seconds) {
    // The picture is remembered at the call, so any change counts, not a full turn. A false result
    // has used up all of `seconds`, which moves the clock on for the caller.
    const int shown = drum_picture();
    return run_until([&] { return drum_picture() != shown; }, seconds);
  }
  // The sign is kept: layer 1 spreads towards positive x and layer 2 is mirrored, so callers
  // compare with 0.9 and -0.9.
  [[nodiscard]] float layer_spread(const Ref<GameObject>& layer) { return layer->transform().local_scale().x; }
};

}  // namespace

TEST_F(ConstructionScene07Test, TheMixerStopsAndSettlesItsStillArtBeforeTheChildCanTap) {
  open(kScene);
  // Lets the first 0.2 s pass, so the wait for the still art cannot be ended by the state of the
  // opening moments.
  run_to(0.2);
  ASSERT_TRUE(run_until([&] { return mission().CementMixture_Static->active_self(); }, 5));
  EXPECT_NEAR(since_open(), 4.1, 2 * kFrame);
  // Read at the arrival and compared again when the gate opens, 1.2 s later. An unchanged angle
  // over that time means the wheels no longer turn.
  const float wheel = mission().Tyre_03->transform().local_rotation_z();
  EXPECT_FALSE(gate_open());
  run_until_gate_opens(2);
  EXPECT_NEAR(since_open(), 4.1 + 0.75 + 0.45, 2 * kFrame);
  EXPECT_FLOAT_EQ(mission().Tyre_03->transform().local_rotation_z(), wheel) << "the wheels stopped at the arrival";
  EXPECT_EQ(mission().CementMixture_Static->transform().local_scale(), (Vec3{0.7f, 0.7f, 1}));
  EXPECT_TRUE(mission().Tap_To_Start_Sound->is_playing());
}

TEST_F(ConstructionScene07Test, EachLayerPoursWhileTheDrumTurnsAndSpreadsAfterwards) {
  open(kScene);
  run_until_gate_opens(6);
  EXPECT_FALSE(flip_book().enabled()) << "the drum stands until the first tap";
  ASSERT_TRUE(tap("CementMixture_Holder"));
  const double tapped = Time::time();
  EXPECT_FALSE(gate_open());
  EXPECT_TRUE(mission().CementMixture_Animation->active_self());
  ASSERT_TRUE(run_until([&] { return mission().Cement_Falling_Sound->is_playing(); }, 0.1));
  EXPECT_TRUE(mission().Cement_Particles->is_playing());
  EXPECT_TRUE(flip_book().enabled());
  EXPECT_TRUE(drum_turns_within(0.3));
  // Subtracts the time the drum check has already used and stops one frame short of 1.5 s after
  // the tap, the last moment at which the layer must still have no width.
  engine.run_for(1.5 - (Time::time() - tapped) - kFrame);
  EXPECT_FLOAT_EQ(layer_spread(mission().Cement_Layer_01), 0) << "the layer waits 1.5 s";
  // The tap itself is delivered, so success here says nothing about the stage. The counter staying
  // at 0, its value after the first tap, shows that it was ignored.
  ASSERT_TRUE(tap("CementMixture_Holder"));
  EXPECT_EQ(mission().Button_Press_Counter, 0) << "a tap while pouring is not taken";
  ASSERT_TRUE(run_until([&] { return layer_spread(mission().Cement_Layer_01) >= 0.9f; }, 6));
  // The spread is reached about 6.5 s after the tap: the 1.5 s wait plus 5 s.
  EXPECT_NEAR(Time::time() - tapped, kFrame + 1.5 + 5, 2 * kFrame);
  EXPECT_FALSE(mission().Cement_Small_Layer_01->active_self());
  EXPECT_FALSE(mission().Cement_Falling_Sound->is_playing());
  EXPECT_FALSE(mission().Cement_Particles->game_object().active_self());
  EXPECT_FALSE(drum_turns_within(1)) << "the drum stands while the mixer moves on";

  // The drum check above ran for a full second without seeing a change, so the moment of the
  // spread lies one second back. Without the subtraction the 5.45 s below would be measured from
  // the wrong point.
  const double spread = Time::time() - 1;
  run_until_gate_opens(6);
  EXPECT_NEAR(Time::time() - spread, 1 + 4 + 0.45, 2 * kFrame);
  EXPECT_FLOAT_EQ(mission().CementMixture_Holder->transform().local_position().x, 645);
  EXPECT_TRUE(mission().Tap_Again_Sound->is_playing());
  EXPECT_FALSE(drum_turns_within(0.5));

  ASSERT_TRUE(tap("CementMixture_Holder"));
  EXPECT_TRUE(drum_turns_within(0.5)) << "it turns again from the second tap";
  ASSERT_TRUE(run_until([&] { return layer_spread(mission().Cement_Layer_02) <= -0.9f; }, 7));
  EXPECT_FALSE(mission().Cement_Small_Layer_02->active_self());
  EXPECT_FALSE(mission().Skip_Button_02->active_self()) << "the finale";
  EXPECT_FALSE(drum_turns_within(1)) << "and the drum stands again";
}

TEST_F(ConstructionScene07Test, ADrumWithoutItsFlipBookIsLoggedAndTheLayersGoOn) {
  open(kScene);
  Debug::set_log_enabled(true);
  // Removed before the first tap, so both pours run without it. The 15 s limits below are only
  // upper bounds; this test checks that the stages go on, not their timing.
  engine.destroy(flip_book());
  run_until_gate_opens(6);
  ASSERT_TRUE(tap("CementMixture_Holder"));
  run_until_gate_opens(15);
  ASSERT_TRUE(tap("CementMixture_Holder"));
  ASSERT_TRUE(run_until([&] { return Prefs::has_key("SkipLevel_Scene_07"); }, 15));
  EXPECT_TRUE(engine.log().contains("CementMisture_Drum carries no OnOff_Script", LogLevel::Warning));
  run_until_scene("LoadingScene", 2);
}
