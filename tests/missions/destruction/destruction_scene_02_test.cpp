// "Destruction Scene 02": the arm hammers each target while it shakes, the target breaks into falling
// pieces, the bar grows by a fifth and the machine moves on; the completion follows the category and
// the flow switch.
#include <string>

#include <gtest/gtest.h>

#include "missions/destruction/Destruction_Scene_02.h"
#include "missions/destruction/destruction_mission_fixture.h"
#include "platform/physics/rigid_body_2d.h"
#include "shell/loadingScene.h"

using namespace engine;

namespace {

// Plays the mission on simulated time: a test opens the scene, taps the crane, steps the engine
// and reads the mission's public members back. The fixture adds small readers for the break, the
// bar and the machine. The targets' objects, pieces and expected values come from the mission's
// own table, so an edit to that table moves the expectations with it. Times are measured from a
// tap or a break, with two frames of slack.
constexpr const char* kScene = "Destruction Scene 02";
using D = Destruction_Scene_02;

class DestructionScene02Test : public testing_support::DestructionSceneTest<D> {
 protected:
  void tap_arm() { tap_when_ready("Hand_Indication", "DemolishingCrane_Holder"); }
  // The table holds pointers to members, so each lookup goes through the live mission. The first
  // piece stands for the whole set, which must therefore not be empty, and it has to be both shown
  // and dynamic.
  [[nodiscard]] bool broken(int target) {
    const D::Target& t = D::kTargets[static_cast<std::size_t>(target)];
    const auto& pieces = mission().*t.pieces;
    return pieces.front()->active_self() &&
           pieces.front()->get_component<RigidBody2D>()->body_type() == RigidbodyType2D::Dynamic;
  }
  [[nodiscard]] float bar() { return mission().FillBar_Filling->fill_amount(); }
  [[nodiscard]] float machine_x() { return x_of(mission().DemolishingCrane_Holder); }
};

}  // namespace

TEST_F(DestructionScene02Test, TheArrivalShowsTheEmptyBar) {
  open(kScene);
  EXPECT_FALSE(mission().FillBar_Bg->game_object().active_self());
  ASSERT_TRUE(until_shown("Hand_Indication", 6));
  EXPECT_TRUE(mission().FillBar_Bg->game_object().active_self());
  EXPECT_EQ(bar(), 0);
  engine.run_for(0.55);
  EXPECT_EQ(mission().FillBar_Bg->alpha(), 1);
}

TEST_F(DestructionScene02Test, EachTargetIsHammeredWhileItShakesAndThenBreaks) {
  open(kScene);
  for (int target = 0; target < 5; ++target) {
    SCOPED_TRACE("target " + std::to_string(target + 1));
    const D::Target& t = D::kTargets[static_cast<std::size_t>(target)];
    GameObject& object = *(mission().*t.object);
    // Read before the tap, because the shaking moves the object away from this place.
    const Vec3 rest = object.transform().local_position();
    tap_arm();
    const double tapped = Time::time();
    // 1.5 s lies well inside the hammering, which lasts until 0.7 + 4.2 = 4.9 s after the tap.
    engine.run_for(1.5);
    EXPECT_NE(object.transform().local_position(), rest) << "it shakes while hammered";
    EXPECT_TRUE(mission().Truck_StoneCrush_Sound->is_playing());
    EXPECT_TRUE((t.pillar ? mission().Pillar_Crushing_Particles : mission().Stone_Crushing_Particles)->is_playing());
    ASSERT_TRUE(run_until([&] { return broken(target); }, 5));
    EXPECT_NEAR(Time::time() - tapped, 0.7 + 6 * 0.7, 2 * kFrame);
    EXPECT_FALSE(mission().Truck_StoneCrush_Sound->is_playing());
    EXPECT_TRUE(mission().Dust_Particles_Array[static_cast<std::size_t>(target)]->game_object().active_self());
    EXPECT_EQ(object.get_component<Image>()->enabled(), t.pillar) << "a stone block's own image gives way to its pieces";
    for (const Ref<GameObject>& piece : mission().*t.pieces) EXPECT_TRUE(piece->get_component<Image>()->enabled());
    // The last target has no further prompt to wait for; its ending has a test of its own.
    if (target == 4) break;
    ASSERT_TRUE(until_shown("Hand_Indication", 8));
    EXPECT_FLOAT_EQ(bar(), t.bar_after);
    EXPECT_FLOAT_EQ(machine_x(), t.next_x);
    EXPECT_EQ(mission().Dust_Particles_Array[static_cast<std::size_t>(target)]->game_object().active_self(), target >= 2)
        << "the dust of the first two targets goes when the machine moves on";
  }
  EXPECT_FLOAT_EQ(mission().DemolishingCrane_Holder->transform().local_position().y, -105) << "set by the first move";
}

TEST_F(DestructionScene02Test, TheLastBreakFillsTheBarFadesItAndCompletesToWashing) {
  open(kScene);
  // No pause is needed between the taps, since tap_arm runs the scene on until the crane takes the
  // next one. The fifth break follows about 4.9 s after its tap, within the 6 s limit below.
  for (int target = 0; target < 5; ++target) tap_arm();
  ASSERT_TRUE(run_until([&] { return broken(4); }, 6));
  const double broke = Time::time();
  engine.run_for(0.55);
  EXPECT_FLOAT_EQ(bar(), 1);
  ASSERT_TRUE(run_until([&] { return !mission().FillBar_Bg->game_object().active_self(); }, 3));
  EXPECT_NEAR(Time::time() - broke, 1.5 + 0.5, 2 * kFrame);
  EXPECT_EQ(bar(), 0);
  EXPECT_TRUE(mission().Dust_Particles_Array[4]->game_object().active_self());
  run_until_scene("LoadingScene", 6);
  EXPECT_NEAR(Time::time() - broke, 1.5 + 3.5 + 1, 2 * kFrame);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Washing");
  EXPECT_EQ(Prefs::get_int("Selected_Destruction_Truck"), 1);
}

TEST_F(DestructionScene02Test, ASkipWhileHammeringLetsTheHammeringPlayOnAndFillsTheBarNoFurther) {
  Prefs::set_int("SkipLevel_Destruction_Scene_02", 1);
  open(kScene);
  tap_arm();
  engine.run_for(2);
  ASSERT_TRUE(tap("Skip_Button"));
  const float rod = mission().Moving_Rod_03->transform().local_rotation_z();
  engine.run_for(0.8);
  EXPECT_NE(mission().Moving_Rod_03->transform().local_rotation_z(), rod) << "the arm beats on under the switch";
  EXPECT_EQ(bar(), 0);
  // The skip comes 2 s after the tap and the scene ends at most 1.8 s later. That is 3.8 s, before
  // the break due at 4.9 s, so the bar does not get its first fifth.
  run_until_scene("LoadingScene", 1);
  // The newest event is still the start, so this skip has sent no completion event.
  EXPECT_EQ(custom_events().back(), destruction_event(kScene, "Start"));
}
