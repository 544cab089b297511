// "Construction Scene 03" on its physics: the rollers' drives and blockages, the heaps' passes, the
// direction change, the completion once every heap is flat, and the skips that leave uncompleted.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/construction/Construction_Scene_03.h"
#include "missions/construction/Sand_Collider.h"
#include "missions/construction_mission_fixture.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/physics/wheel_joint_2d.h"
#include "platform/ui/widgets/image.h"
#include "shell/loadingScene.h"

using namespace engine;

namespace {

constexpr const char* kScene = "Construction Scene 03";

class ConstructionScene03Test : public testing_support::ConstructionSceneTest<Construction_Scene_03> {
 protected:
  // Reads the static instance at each call, so the reference belongs to the collider of the
  // moment; do not keep it across a scene change.
  [[nodiscard]] Sand_Collider& sand() { return *Sand_Collider::instance; }
  // Heaps are numbered from 1, as in the object names. The result of find is dereferenced at once,
  // so the scene must contain the object.
  [[nodiscard]] GameObject& heap(int n) { return *engine.find(scenes::numbered("Sand_Helping_", n)); }
  [[nodiscard]] float heap_height(int n) { return heap(n).transform().local_scale().y; }
  // The sign matters: the middle strip grows towards negative x scale, the outer two towards
  // positive.
  [[nodiscard]] float strip_width(int n) { return engine.find(scenes::numbered("Sand_Long_", n))->transform().local_scale().x; }
  // Drums 0 and 1 belong to the first roller, 2 and 3 to the second.
  [[nodiscard]] float drum_speed(int drum) {
    return mission().List_Motor[static_cast<std::size_t>(drum)]->get_component<WheelJoint2D>()->motor().motor_speed;
  }
  // The gate is the enabled state of the Button component, not whether the object is active.
  [[nodiscard]] bool open_gate(const Ref<GameObject>& button) { return button->get_component<Button>()->enabled(); }
  // Counts the events instead of looking for one, so a completion sent twice shows up as 2.
  [[nodiscard]] int completes() {
    int n = 0;
    for (const std::string& event : custom_events()) n += event == mission_event(kScene, "Complete");
    return n;
  }
  // Waits for the gate before tapping, since the roller takes no tap earlier. The helper returns
  // void because the ASSERT macros need it; a failed one leaves the helper, not the calling test.
  void first_roller_rolls() {
    open(kScene);
    ASSERT_TRUE(run_until([&] { return open_gate(mission().RoadRoller_Button); }, 3));
    ASSERT_TRUE(tap("RoadRoller_Button"));
  }
  // Needs the first roller to be rolling already, as its pass over heap 3 brings the second one.
  // That explains the long limit of 15 s.
  void second_roller_rolls() {
    ASSERT_TRUE(run_until([&] { return open_gate(mission().RoadRoller_Button_02); }, 15));
    ASSERT_TRUE(tap("RoadRoller_Button_02"));
  }
};

}  // namespace

TEST_F(ConstructionScene03Test, TheFirstRollerWaitsSilentlyUntilItsArrivalAndRollsLeftAtTheFirstTap) {
  open(kScene);
  EXPECT_FALSE(mission().DropSide_Holder_02->active_self());
  run_to(0.5);
  EXPECT_FALSE(mission().Truck_Sound->is_playing()) << "no engine sound during the entry";
  ASSERT_TRUE(run_until([&] { return open_gate(mission().RoadRoller_Button); }, 2));
  // The arrival is due 1.05 s after opening, within two frames.
  EXPECT_NEAR(since_open(), 0.1 + 0.2 + 0.75, 2 * kFrame);
  EXPECT_TRUE(mission().Truck_Sound->is_playing());
  EXPECT_TRUE(mission().Tap_To_Start_Sound->is_playing());
  EXPECT_TRUE(mission().Hand_Indicatiom->active_self());
  EXPECT_TRUE(mission().DropSide_Static->active_self());
  EXPECT_FLOAT_EQ(mission().motor.max_motor_torque,
                  mission().List_Motor[1]->get_component<WheelJoint2D>()->motor().max_motor_torque);

  ASSERT_TRUE(tap("RoadRoller_Button"));
  // The counter works as an index: the first tap brings it to 0, the same number as the button
  // sound it plays.
  EXPECT_EQ(mission().Button_Press_Counter, 0);
  EXPECT_FALSE(open_gate(mission().RoadRoller_Button));
  EXPECT_FALSE(mission().Hand_Indicatiom->active_self());
  EXPECT_TRUE(mission().Dust_Particles_01->is_playing());
  EXPECT_TRUE(mission().Button_Sound[0]->is_playing());
  EXPECT_TRUE(mission().is_invoking("Brake"));
  // The drum speeds are read a little after the tap, not in the same frame.
  engine.run_for(0.2);
  for (int drum : {0, 1}) EXPECT_FLOAT_EQ(drum_speed(drum), -150) << drum;
  for (int drum : {2, 3}) EXPECT_FLOAT_EQ(drum_speed(drum), 0) << "the second roller stands";
  // Position is compared as well as motor speed, since a spinning drum alone would not prove that
  // the roller moves.
  const float x = x_of(mission().DropSide_Holder);
  engine.run_for(1);
  EXPECT_LT(x_of(mission().DropSide_Holder), x - 100) << "the roller rolls to the left on its drums";
  ASSERT_TRUE(tap("RoadRoller_Button"));
  EXPECT_EQ(mission().Button_Press_Counter, 0) << "a tap while the roller rolls is not taken";
}

TEST_F(ConstructionScene03Test, EachPassLowersAHeapAndThePassOverHeap3BringsTheSecondRoller) {
  first_roller_rolls();
  // Stops at the first frame in which heap 1 is lower, so heap 2 can still be seen at its full
  // height of 1.
  ASSERT_TRUE(run_until([&] { return heap_height(1) < 1; }, 5)) << "heap 1 is met first";
  EXPECT_FLOAT_EQ(heap_height(2), 1);
  // One pass takes half a heap, 1 to 0.5, and widens its strip by 0.15. Heap 3 is the last on the
  // way left, so by now all three have had exactly one pass.
  ASSERT_TRUE(run_until([&] { return heap_height(3) <= 0.5f; }, 8));
  for (int n = 1; n <= 3; ++n) {
    EXPECT_FLOAT_EQ(heap_height(n), 0.5f) << n;
    EXPECT_FALSE(sand().Sand_Bool_01) << "half a heap is not flat";
  }
  EXPECT_NEAR(strip_width(1), 0.15, 1e-4);
  EXPECT_NEAR(strip_width(2), -0.15, 1e-4) << "the middle strip widens mirrored";
  // Start of the 3 s after which the second roller must appear.
  const double passed_heap_3 = Time::time();

  // Before the second roller comes, the left blockage stops the first 0.1 s after it meets it, and
  // the first roller stays where it stopped.
  double met_blockage = -1;
  // Ends up holding the last position seen within 0.4 s of meeting the blockage, which is well
  // after the stop at 0.1 s.
  float stopped_x = 0;
  // The 4 s limit ends the loop even if the second roller never shows; the time check below then
  // fails.
  while (!mission().DropSide_Holder_02->active_self() && Time::time() - passed_heap_3 < 4) {
    engine.step_frame();
    // -1 means not met yet. The end of the pending "Brake" call marks the meeting, and only its
    // first frame is kept.
    if (met_blockage < 0 && !mission().is_invoking("Brake")) met_blockage = Time::time();
    if (met_blockage > 0 && Time::time() - met_blockage < 0.4) stopped_x = x_of(mission().DropSide_Holder);
  }
  ASSERT_GT(met_blockage, 0) << "the first roller met the left blockage";
  EXPECT_NEAR(Time::time() - passed_heap_3, 3, 2 * kFrame) << "the second roller comes 3 s after heap 3's pass";
  for (int drum : {0, 1}) EXPECT_FLOAT_EQ(drum_speed(drum), 0) << drum;
  // More than 0.6 s since the meeting leaves at least 0.2 s after the last stored position, so the
  // next comparison really shows a roller at rest.
  EXPECT_GT(Time::time() - met_blockage, 0.6);
  EXPECT_NEAR(x_of(mission().DropSide_Holder), stopped_x, 1) << "stopped";
  EXPECT_FALSE(mission().DropSide_Holder->active_self());
  EXPECT_TRUE(mission().Hand_Indicatiom->active_self()) << "the first roller's hand shows at once";
  EXPECT_FALSE(open_gate(mission().RoadRoller_Button_02));
  // The entry takes 0.75 s; the extra frame lets it reach its end position before the exact
  // comparison.
  engine.run_for(0.75 + kFrame);
  EXPECT_FLOAT_EQ(x_of(mission().DropSide_Holder_02), -585);
  ASSERT_TRUE(run_until([&] { return open_gate(mission().RoadRoller_Button_02); }, 1));
  EXPECT_TRUE(mission().Hand_Indicatiom_02->active_self());
  EXPECT_TRUE(mission().Tap_Again_Sound->is_playing());
}

TEST_F(ConstructionScene03Test, TheSecondRollerFlattensEveryHeapAndTheSceneCompletesOnce) {
  first_roller_rolls();
  second_roller_rolls();
  EXPECT_FALSE(mission().Hand_Indicatiom->active_self());
  EXPECT_FALSE(mission().Hand_Indicatiom_02->active_self());
  // "Brake" is the pending call of the first roller's run and "Race" that of the second's, so the
  // tap must end one and start the other.
  EXPECT_FALSE(mission().is_invoking("Brake"));
  EXPECT_TRUE(mission().is_invoking("Race"));
  engine.run_for(0.2);
  // Positive speed, against -150 for the first roller: this one rolls the other way.
  for (int drum : {2, 3}) EXPECT_FLOAT_EQ(drum_speed(drum), 150) << drum;

  // Each flag stands for one heap, and the completion needs all three.
  ASSERT_TRUE(run_until([&] { return sand().Sand_Bool_01 && sand().Sand_Bool_02 && sand().Sand_Bool_03; }, 10));
  const double flat = Time::time();
  EXPECT_FALSE(mission().Skip_Button_02->active_self());
  engine.run_for(0.5 + kFrame);
  // Two passes of 0.15 give 0.3, mirrored for the middle strip, while the height goes 1, 0.5, 0.
  const float finals[] = {0.3f, -0.3f, 0.3f};
  for (int n = 1; n <= 3; ++n) {
    EXPECT_NEAR(strip_width(n), finals[n - 1], 1e-4) << n;
    EXPECT_LE(heap_height(n), 0) << n;
    EXPECT_FALSE(engine.find(scenes::numbered("Sand_Collider_Inner_", n))->get_component<BoxCollider2D>()->enabled());
    EXPECT_FALSE(heap(n).get_component<PolygonCollider2D>()->enabled()) << "a flat heap stops reacting";
  }
  ASSERT_TRUE(run_until([&] { return Prefs::has_key("SkipLevel_Scene_03"); }, 3));
  // Measured from the frame in which the last flag was seen, so the half second spent above is
  // part of the 2 s.
  EXPECT_NEAR(Time::time() - flat, 2, 2 * kFrame);
  EXPECT_EQ(completes(), 1);
  EXPECT_EQ(progressions().back(), "Complete Construction Scene 03_GamePlay");
  EXPECT_TRUE(mission().Scene_Switch_Image->active_self());
  EXPECT_FALSE(mission().Confetti_Array[5]->is_playing()) << "no confetti in this scene";
  // The hub loads 2 s from here. The wait below is capped at 1.8 s, so with the 0.1 s stop delay
  // the drums are read while the scene is still there.
  const double completed = Time::time();
  // The right blockage stops the second roller before the hub takes the scene.
  ASSERT_TRUE(run_until([&] { return !mission().is_invoking("Race"); }, 1.8));
  engine.run_for(0.1 + kFrame);
  for (int drum : {2, 3}) EXPECT_FLOAT_EQ(drum_speed(drum), 0) << drum;
  run_until_scene("LoadingScene", 3);
  EXPECT_NEAR(loaded_at("LoadingScene") - completed, 2, 2 * kFrame);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Construction Scene 04");
  run_until_scene("Construction Scene 04", 5);
  // Counted again after the scene change, to catch a late second completion.
  EXPECT_EQ(completes(), 1);
}

TEST_F(ConstructionScene03Test, AHeapWhosePictureDoesNotShowIgnoresTheRollersAndTheSceneNeverCompletes) {
  open(kScene);
  Image& picture = *heap(2).get_component<Image>();
  // Works on a copy of the colour so that only alpha changes. It is set before the first tap, so
  // neither roller meets a visible heap 2.
  Color clear = picture.color();
  clear.a = 0;
  picture.set_color(clear);
  ASSERT_TRUE(run_until([&] { return open_gate(mission().RoadRoller_Button); }, 3));
  ASSERT_TRUE(tap("RoadRoller_Button"));
  second_roller_rolls();
  ASSERT_TRUE(run_until([&] { return sand().Sand_Bool_01 && sand().Sand_Bool_03; }, 10));
  // A completion would come 2 s after the last flat heap and the hub 2 s later. Five seconds
  // exceed both together, so a scene that is still active has truly not completed.
  engine.run_for(5);
  EXPECT_FLOAT_EQ(heap_height(2), 1);
  EXPECT_FLOAT_EQ(strip_width(2), 0);
  EXPECT_FALSE(sand().Sand_Bool_02);
  EXPECT_FALSE(Prefs::has_key("SkipLevel_Scene_03"));
  EXPECT_EQ(Scenes::active_name(), kScene);
}

TEST_F(ConstructionScene03Test, HeapsFlattenedByTheFirstRollerCompleteTheSceneOnceAndTheSecondRollerStillComes) {
  open(kScene);
  // At half height a single pass is enough: 0.5 - 0.5 = 0. The first roller alone can then flatten
  // all three heaps.
  for (int n = 1; n <= 3; ++n) heap(n).transform().set_local_scale({1, 0.5f, 1});
  ASSERT_TRUE(run_until([&] { return open_gate(mission().RoadRoller_Button); }, 3));
  ASSERT_TRUE(tap("RoadRoller_Button"));
  ASSERT_TRUE(run_until([&] { return Prefs::has_key("SkipLevel_Scene_03"); }, 12));
  EXPECT_EQ(completes(), 1);
  // The completion comes 2 s after heap 3 is flat and the second roller 3 s after that pass, so
  // about one second is left to wait, still ahead of the hub.
  ASSERT_TRUE(run_until([&] { return mission().DropSide_Holder_02->active_self(); }, 2))
      << "the direction change comes after heap 3 all the same";
  run_until_scene("LoadingScene", 3);
  EXPECT_EQ(completes(), 1);
}

TEST_F(ConstructionScene03Test, TheSkipsLeaveForScene04AtOnceReportingBackAndOnlyAVideoStoresTheSkipKey) {
  struct Case {
    const char* name;
    bool video;
  };
  for (const Case& c : {Case{"free", false}, Case{"video", true}}) {
    SCOPED_TRACE(c.name);
    // Clears what the round before stored; a leftover SkipLevel_Scene_03 would offer the free skip
    // in the video case too.
    Prefs::delete_all();
    // Must be set before the scene opens, as the stored key decides which skip is offered.
    if (!c.video) Prefs::set_int("SkipLevel_Scene_03", 1);
    first_roller_rolls();
    engine.run_for(2);
    if (c.video) {
      // The video has to be loaded before the tap, and the skip takes effect once deliver() has
      // run.
      max->rewarded_loaded = true;
      ASSERT_TRUE(tap("Skip_Button_02"));
      deliver();
    } else {
      ASSERT_TRUE(tap("Skip_Button"));
    }
    // Read without running any further engine time, which is what "at once" means here.
    EXPECT_EQ(Scenes::active_name(), "LoadingScene") << "at once";
    EXPECT_EQ(loadingScene::sceneToBeLoad, "Construction Scene 04");
    EXPECT_EQ(custom_events().back(), mission_event(kScene, "Back"));
    EXPECT_EQ(progressions().back(), "Fail Construction Scene 03_GamePlay");
    // In the free case the key was 1 from the start, so this line tells something new only for the
    // video case.
    EXPECT_EQ(Prefs::get_int("SkipLevel_Scene_03"), 1) << "the next visit offers the free skip";
    run_until_scene("Construction Scene 04", 5);
    // A second visit shows the result of the stored key: the free skip button is active.
    open(kScene);
    EXPECT_TRUE(mission().Skip_Button->active_self());
    open("MainMenu");
  }
}
