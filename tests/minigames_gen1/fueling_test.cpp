// The first generation's "Fueling": the nozzle, the pedal and its needle, the panel lock, the screen fit
// and the drive-off to the level's mission.
#include <string>

#include <gtest/gtest.h>

#include "first_generation_fixture.h"
#include "minigames_gen1/fueling/Drag_Fueling.h"
#include "minigames_gen1/fueling/Fuel_Working.h"
#include "minigames_gen1/fueling/Fueling.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/button.h"

using namespace engine;
using testing_support::Category;
using testing_support::kFueling;
namespace keys = progression;

namespace {

// Plays the fueling scene through the Fueling controller and the Fuel_Working pump, which holds
// the nozzle, the pedal and the needle. The usual path is to open the scene, wait until the nozzle
// shows, drag it onto the lid of the chosen truck and tap the pedal three times, after which the
// truck drives off to the mission. The scene runs at time scale 5, so run() with real seconds
// covers five times as much game time as wait() with the same number. The fueling pointer is
// borrowed from the scene and must be set after each opening.
class FuelingTest : public testing_support::FirstGenerationTest {
 protected:
  void open_construction_fueling(int truck = 2) {
    open_level(kFueling, truck);
    fueling = Fueling::instance.get();
  }
  void wait_for_nozzle() { ASSERT_TRUE(until_shown("Fuel_Nozzle", 2)); }
  // Reads the singleton on each call, so no pointer from an earlier scene is kept.
  [[nodiscard]] Fuel_Working& pump() { return *Fuel_Working::instance; }
  [[nodiscard]] Button& pedal() { return *pump().Fuel_Pedal_Button->get_component<Button>(); }
  // The lid is the first child of the chosen truck, so this needs a level with a category and a
  // truck.
  [[nodiscard]] GameObject& lid() { return *fueling->chosen_truck()->child(0); }
  [[nodiscard]] float needle() { return pump().Needle->transform().rotation_z(); }
  void put_nozzle_in() {
    wait_for_nozzle();
    // One more frame passes between the nozzle's appearance and the grab.
    engine.step_frame();
    ASSERT_TRUE(drag("Fuel_Nozzle", "Fuel_Lid"));
  }

  Fueling* fueling = nullptr;
};

TEST_F(FuelingTest, TheNozzleShowsAfterItsDelayWhichIsAFifthOfItInRealTime) {
  open_construction_fueling();
  EXPECT_EQ(Time::time_scale(), 5);
  EXPECT_TRUE(fueling->chosen_truck()->active_self());
  // 0.44 s of real time is 2.2 s of game time, just short of the delay of 2.35 s. The next 0.06 s
  // bring it to 2.5 s, just past it.
  run(0.44);
  EXPECT_FALSE(pump().Fuel_Tool->active_self());
  run(0.06);
  EXPECT_TRUE(pump().Fuel_Tool->active_self()) << "2.35 s of game time, 0.47 s of real time";
  EXPECT_TRUE(pump().Fuel_Indication->active_self());
  EXPECT_TRUE(pump().Fuel_Tool->get_component<BoxCollider2D>()->enabled());
  EXPECT_TRUE(pump().Fuel_Tool->get_component<Drag_Fueling>()->enabled());
}

TEST_F(FuelingTest, TheNozzleOnTheLidLightsThePedalAndThreeTapsTurnTheNeedleThenTheTruckLeaves) {
  open_construction_fueling();
  put_nozzle_in();
  EXPECT_FALSE(pump().Fuel_Tool->active_self()) << "the nozzle went into the tank";
  EXPECT_EQ(lid().tag(), "Untagged") << "the lid acts once";
  EXPECT_TRUE(pump().Filling_Fuel->active_self());
  EXPECT_TRUE(pedal().enabled());
  EXPECT_TRUE(pump().Fuel_Pedal_Indication->active_self());
  EXPECT_FALSE(pump().Mouse_Down_Indication->active_self());
  // The wrong sound belongs to a release away from the lid. Here the contact with the lid ends the
  // drag first, so the sound must stay silent.
  EXPECT_FALSE(fueling->Wrong_Sound->is_playing()) << "the drag ended without its release";

  // The needle's rotation in degrees after the first, second and third turn; tap_number counts
  // from 1, hence the index minus one.
  const float angles[] = {0, -30, -55};
  for (int tap_number = 1; tap_number <= 3; ++tap_number) {
    // Silenced before each tap, so that a sound found playing after the turn was started by this
    // round and is not left over from the last.
    fueling->Tap_On_Pump_Sound->stop();
    ASSERT_TRUE(tap("Fuel_Pedal_Button"));
    EXPECT_EQ(fueling->Fuel_Pedal_Button_Counter, tap_number);
    // The tap disables the pedal at once and the end of the turn enables it again, so the counter
    // can rise by only one per turn.
    EXPECT_FALSE(pedal().enabled()) << "taps cannot overlap a turn";
    EXPECT_FALSE(pump().Fuel_Pedal_Indication->active_self());
    // Long enough in scaled seconds for the needle's turn to end.
    wait(0.55);
    EXPECT_NEAR(needle(), angles[tap_number - 1], 0.01) << "turn " << tap_number;
    // True after taps 1 and 2, when the pedal, its hint and the pump sound come back; false after
    // tap 3, which ends the pumping.
    const bool again = tap_number < 3;
    EXPECT_EQ(pedal().enabled(), again) << "turn " << tap_number;
    EXPECT_EQ(pump().Fuel_Pedal_Indication->active_self(), again) << "turn " << tap_number;
    EXPECT_EQ(fueling->Tap_On_Pump_Sound->is_playing(), again) << "turn " << tap_number;
  }
  EXPECT_TRUE(pump().Fuel_Tool->active_self()) << "the nozzle goes back to the pump";
  // The nozzle is visible again but cannot be dragged, so the lid cannot be reached a second time
  // while the truck gets ready to leave.
  EXPECT_FALSE(pump().Fuel_Tool->get_component<Drag_Fueling>()->enabled());
  EXPECT_FALSE(pump().Filling_Fuel->active_self());
  // The nozzle needs about one scaled second to travel back to its place at the pump.
  wait(1.05);
  EXPECT_EQ(pump().Fuel_Tool->transform().local_position(), (Vec3{-5, -23, 1}));
  EXPECT_EQ(fueling->Fuel_Pedal_Button_Counter, 0) << "reset when the truck moves out";
  wait(1.3);
  EXPECT_TRUE(pump().Animation_Truck->active_self());
  EXPECT_FALSE(pump().Simple_Truck->active_self());
  ASSERT_TRUE(run_until([&] { return Scenes::active_name() == "LoadingScene"; }, 2));
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Construction Scene 03") << "the mission stored under Next_Scene";
  EXPECT_EQ(keys::read_int("SkipLevel_Fueling_Construction Scene 03"), 1);
}

TEST_F(FuelingTest, AFourthTapPumpsNoMore) {
  open_construction_fueling();
  put_nozzle_in();
  // Sets the state after three taps directly and calls the handler itself, because a real third
  // tap would leave the pedal disabled and start the drive-off.
  fueling->Fuel_Pedal_Button_Counter = 3;
  fueling->Fuel_Pedal_Button_Func();
  EXPECT_EQ(fueling->Fuel_Pedal_Button_Counter, 3);
  // Only a turn disables the pedal, so one that is still enabled shows that the handler stopped at
  // its limit.
  EXPECT_TRUE(pedal().enabled()) << "no turn started";
  EXPECT_FALSE(pump().Fuel_Pedal_Indication->active_self()) << "the tap itself hides the hint";
}

TEST_F(FuelingTest, TheNozzleLetGoAnywhereButOnTheLidReturnsWithTheWrongSound) {
  open_construction_fueling();
  wait_for_nozzle();
  engine.step_frame();
  GameObject& nozzle = *pump().Fuel_Tool;
  const Vec3 start = nozzle.transform().position();
  ASSERT_TRUE(drag("Fuel_Nozzle", "Fuel_Pump"));
  // The position is restored at once on the release, while the tilt takes the short wait below to
  // go back.
  EXPECT_EQ(nozzle.transform().position(), start);
  EXPECT_TRUE(fueling->Wrong_Sound->is_playing());
  EXPECT_FALSE(pump().Mouse_Down_Indication->active_self());
  EXPECT_FALSE(pedal().enabled());
  wait(0.3);
  EXPECT_NEAR(nozzle.transform().local_rotation_z(), 0, 0.01) << "it tilts back";
  // The lid keeps its tag after a miss, so the next attempt can still succeed; a hit would have
  // set it to "Untagged".
  EXPECT_EQ(lid().tag(), "FuelLid");
}

TEST_F(FuelingTest, AnOpenPanelLocksTheNozzleAndHidesTheFuelStreamUntilItCloses) {
  open_construction_fueling();
  wait_for_nozzle();
  GameObject& panel = *fueling->Exit_Panel;
  BoxCollider2D& grip = *pump().Fuel_Tool->get_component<BoxCollider2D>();
  panel.set_active(true);
  EXPECT_FALSE(grip.enabled());
  EXPECT_FALSE(pump().Fuel_Indication->active_self());
  panel.set_active(false);
  EXPECT_TRUE(grip.enabled());
  // Closing the panel must bring back only what was running when it opened, and no fuel was
  // flowing yet.
  EXPECT_FALSE(pump().Filling_Fuel->active_self()) << "opened before the nozzle reached the lid";
  EXPECT_FALSE(pump().Fuel_Indication->active_self()) << "the hint stays hidden";

  engine.step_frame();
  // With the nozzle in the tank the stream is running, so this second round of opening and closing
  // has something to hide and restore.
  ASSERT_TRUE(drag("Fuel_Nozzle", "Fuel_Lid"));
  panel.set_active(true);
  EXPECT_FALSE(pump().Filling_Fuel->active_self());
  panel.set_active(false);
  EXPECT_TRUE(pump().Filling_Fuel->active_self()) << "the stream comes back";
}

// A screen size in pixels and the placement expected there: the scale in x and y, the shift added
// to the truck's own x, and its z.
struct Fit {
  const char* name;
  int width, height;
  float scale;
  float x_shift;
  float z;
};

// Inherits the fixture as well as the parameter, so the fit tests can use the same helpers as the
// plain ones.
class ScreenFit : public FuelingTest, public testing::WithParamInterface<Fit> {};

// The width over height runs 2.22, 1.8, 1.78, 1.4 and 1.25. The sizes at exactly 1.8 and 1.4 pin
// the edges: both still get the scale 0.8, while 2.22 keeps the full size and 1.25 drops to 0.75.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit,
                         testing::Values(Fit{"Wide", 2400, 1080, 1, 0, 0}, Fit{"AtOnePointEight", 1944, 1080, 0.8f, 100, 1},
                                         Fit{"SixteenByNine", 1920, 1080, 0.8f, 100, 1},
                                         Fit{"AtOnePointFour", 1512, 1080, 0.8f, 100, 1},
                                         Fit{"Narrow", 1280, 1024, 0.75f, 100, 1}),
                         [](const testing::TestParamInfo<Fit>& info) { return std::string(info.param.name); });

TEST_P(ScreenFit, TheTruckShrinksAndMovesOnNarrowerScreens) {
  const Fit& fit = GetParam();
  // The screen is set before the scene opens, so that the controller already finds this size when
  // it starts.
  engine.device().set_screen_size(fit.width, fit.height);
  open_construction_fueling(4);
  const Transform& truck = fueling->chosen_truck()->transform();
  EXPECT_FLOAT_EQ(truck.local_scale().x, fit.scale);
  EXPECT_FLOAT_EQ(truck.local_scale().y, fit.scale);
  EXPECT_FLOAT_EQ(truck.local_scale().z, 1);
  // Truck 4 stands at x -200 on the wide screen; with the shift of 100 it is expected at -100.
  EXPECT_FLOAT_EQ(truck.local_position().x, -200 + fit.x_shift);
  EXPECT_FLOAT_EQ(truck.local_position().z, fit.z);
}

TEST_F(FuelingTest, WithNoCategoryNoTruckShowsButTheNozzleAndPedalStillWork) {
  open("Fueling", Category::None, 0, "Destruction Scene 01", "Destruction Scene 01");
  fueling = Fueling::instance.get();
  for (const auto& truck : fueling->Destruction_Truck_Array) EXPECT_FALSE(truck->active_self());
  wait_for_nozzle();
  // With no truck shown there is no lid to drag the nozzle onto, so the arrival is reported to the
  // controller directly.
  fueling->nozzle_at_lid();
  EXPECT_TRUE(pedal().enabled());
}

}  // namespace
