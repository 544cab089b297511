/*
 * Plays the fueling mini-game with scripted touches and simulated time, then checks what the scene
 * shows, which keys it stores and where it leads. The shared fixture stores a truck and a mission,
 * boots the scene and offers helpers that follow the order of play: the truck stops at the pump,
 * the right nozzle is seated, the pump is pressed three times, and the window or body is soaped
 * and wiped. Leaving the scene brings up LoadingScene, so the tests compare
 * loadingScene::sceneToBeLoad with the expected target and do not wait for the target itself.
 * Parameterised suites repeat parts of this over trucks, screens, counter texts and hose lengths.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/fueling/FuelScene.h"
#include "minigames/fueling/TruckItems.h"
#include "minigames/minigame_scene_fixture.h"
#include "minigames/ropes/RopeBridge.h"
#include "minigames/tools/collisionScript.h"
#include "minigames/vehicle/CarController.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/button.h"
#include "scenes/child_plan.h"
#include "scenes/scene_table.h"
#include "shell/AdsIdsDef.h"
#include "shell/Game_AdsManager_Values.h"
#include "shell/loadingScene.h"
#include "shell/progression_keys.h"
#include "support/screens.h"
#include "support/test_engine.h"

using namespace engine;
namespace keys = progression;
using FuelTruck = FuelScene::truckItems;

namespace {

// Holds the raw pointer to the scene's controller and the steps of play that the tests share. The
// pointer is valid only while the booted scene lives; once the game has left it, tests should look
// at keys, scene names and sceneToBeLoad.
class FuelingSceneTest : public testing_support::MinigameSceneTest {
 protected:
  FuelingSceneTest()
      : MinigameSceneTest("Fueling", {"LoadingScene", "MainMenu", "Construction Scene 01", "Destruction Scene 01"}) {}

  // Boots the scene for a stored truck; `before_start` changes the scene data once it is built.
  void open(bool construction, int truck, const std::function<void(FuelScene&)>& before_start = {}) {
    // The truck and the mission are stored before the boot, because the scene picks its truck
    // entry while it starts and later leaves for the stored mission.
    choose_truck(construction, truck);
    keys::write_string(keys::Next_Scene, construction ? "Construction Scene 01" : "Destruction Scene 01");
    engine.boot("Fueling");
    fueling = Engine::current().find_object_of_type<FuelScene>();
    // Runs between the boot and the first frame: the truck entries are already filled in, so a
    // test can alter them before the scene has played a frame.
    if (before_start) before_start(*fueling);
    engine.step_frame();
  }
  void open_construction(int truck = 0) { open(true, truck); }

  // ASSERT_TRUE works only in functions that return void. That is why tap fails by itself, while
  // drag below returns a bool and leaves the judgement to its caller.
  void tap(const std::string& target) {
    ASSERT_TRUE(touches().tap(target)) << target;
    finish_gesture();
  }
  // A false result means the touch could not be made, for example because the tool is gone. Loops
  // use that to stop, tests wrap it in ASSERT_TRUE.
  bool drag(const std::string& from, const std::string& to) {
    if (!touches().drag(from, to)) return false;
    finish_gesture();
    return true;
  }
  // The brake flag marks the moment of the stop. The 3 s after it pass the 2.5 s mark by half a
  // second, so a nozzle can be dragged as soon as this returns.
  void wait_for_the_stop() {
    ASSERT_TRUE(engine.run_until([&] { return car().applyInstantBrake; }, 15)) << "the truck reached the pump";
    run(3);  // the nozzles take touches 2.5 s after the stop
  }
  // The child brings the right nozzle to the tank's mouth; it flies in and the fuel flows.
  void seat_the_nozzle() {
    // Needs wait_for_the_stop first, since the nozzles ignore touches until then. Red is the right
    // nozzle for construction truck 0, the one the callers of this helper open.
    ASSERT_TRUE(drag("fuelNozel_Red", "Tank_Panel"));
    // The litre gauge stays hidden until a nozzle is in place, so its appearance is the sign that
    // the fuel has begun to flow.
    ASSERT_TRUE(engine.run_until([&] { return fueling->fuelGuageAmount->game_object().active_self(); }, 3))
        << "the nozzle was seated";
  }
  // Returns right after the third press, while that stroke's fuel is still on its way. Callers
  // that need a full tank wait for isTankFill or for the cleaning tools.
  void pump_three_times() {
    for (int stroke = 0; stroke < 3; ++stroke) {
      // The button is locked while a stroke's fuel travels, so a press without this wait would be
      // lost.
      ASSERT_TRUE(engine.run_until([&] { return pump_button().interactable(); }, 5)) << "stroke " << stroke + 1;
      tap("Pump_Button");
    }
  }
  // Strokes of a tool along the row of window bubbles until the pass ends (or the tool is gone).
  void clean_the_window(const std::string& tool, const std::function<bool()>& pass_ended) {
    // The end of the pass is checked before each stroke, and a pass that never ends just runs out
    // after four strokes without failing. A test that depends on the end has to check it
    // afterwards.
    for (int stroke = 0; stroke < 4 && !pass_ended(); ++stroke) {
      if (!drag(tool, "Window_Row_End")) break;
      run(1.2);
    }
    // Time for what follows the pass, such as the next hint being scheduled, before the test looks
    // at the result.
    run(3);
  }

  // Looked up on each call through the chosen truck's main body, so it needs a scene in which a
  // truck was set up.
  [[nodiscard]] CarController& car() { return *fueling->carMainBody->get_component<CarController>(); }
  [[nodiscard]] Button& pump_button() { return *fueling->fuelPushBtn->get_component<Button>(); }
  // Searches by type and not through the truck entry, so tank_fill() and the cap checks rely on
  // the shown truck's TruckItems being the one found.
  [[nodiscard]] TruckItems& tank() { return *Objects::find_object_of_type<TruckItems>(); }
  [[nodiscard]] float tank_fill() { return tank().fuelFillAmount->fill_amount(); }
  [[nodiscard]] float bar() { return fueling->progressBar->get_component<Image>()->fill_amount(); }
  [[nodiscard]] float reservoir() { return fueling->fuelGuageAmount_1->fill_amount(); }
  // The target is compared only after LoadingScene is active, because sceneToBeLoad is static and
  // may still hold the value of an earlier exit. The 40 s leave room for the cleaning's end, the
  // zoom-out and the drive-off.
  [[nodiscard]] bool left_for(const std::string& scene) {
    return engine.run_until([] { return Scenes::active_name() == "LoadingScene"; }, 40) &&
           loadingScene::sceneToBeLoad == scene;
  }

  FuelScene* fueling = nullptr;
};

// Pairs a stored truck number with the entry it selects and the position the zoom moves to. The
// stored number and the entry often differ: destruction truck 0 is entry 1.
struct ZoomCase {
  testing_support::TruckEntry truck;
  Vec3 zoom;
};

class FuelingTruckTest : public FuelingSceneTest, public testing::WithParamInterface<ZoomCase> {};

TEST_P(FuelingTruckTest, TheStoredTruckPicksItsEntryAndZoomTarget) {
  const ZoomCase& c = GetParam();
  open(c.truck.construction, c.truck.stored);
  EXPECT_EQ(fueling->currentTruckIndex, c.truck.entry);
  FuelTruck& entry = *fueling->current_truck();
  EXPECT_TRUE(entry.truckModel->active_self());
  EXPECT_EQ(entry.truckModel->transform().local_position().x, 2117);
  // car() reaches the CarController through carMainBody, so a body from another entry would make
  // the other tests watch the wrong truck.
  EXPECT_EQ(fueling->carMainBody.get(), entry.truckMainBody.get());
  EXPECT_EQ(fueling->zoom_target(), c.zoom);
}

// Stored numbers are mapped, not used as indexes: construction 5 and 7 both give entry 4 and so
// share the zoom (1250, -350, 0). Construction 2 (entry 10) and destruction 3 (entry 3) have no
// zoom of their own and get (600, -600, 0).
INSTANTIATE_TEST_SUITE_P(
    Trucks, FuelingTruckTest,
    testing::Values(ZoomCase{{"ConstructionFirst", true, 0, 0}, {250, -600, 0}},
                    ZoomCase{{"ConstructionTwoIsEntryTenWithTheDefaultZoom", true, 2, 10}, {600, -600, 0}},
                    ZoomCase{{"ConstructionFive", true, 5, 4}, {1250, -350, 0}},
                    ZoomCase{{"ConstructionSevenIsEntryFourToo", true, 7, 4}, {1250, -350, 0}},
                    ZoomCase{{"ConstructionEight", true, 8, 9}, {1030, -550, 0}},
                    ZoomCase{{"DestructionFirst", false, 0, 1}, {750, -600, 0}},
                    ZoomCase{{"DestructionOne", false, 1, 8}, {850, -600, 0}},
                    ZoomCase{{"DestructionThreeZoomsToTheDefault", false, 3, 3}, {600, -600, 0}}),
    [](const testing::TestParamInfo<ZoomCase>& info) { return info.param.truck.name; });

// One planned play-through: which truck is stored, and the mission the level must lead to.
// Construction truck 0 is cleaned on the window, destruction truck 3 on the body.
struct PlanCase {
  const char* name;
  bool construction;
  int stored;
  const char* mission;
};

class FuelingPlanTest : public FuelingSceneTest, public testing::WithParamInterface<PlanCase> {};

// The child's plan fuels the truck and cleans it, window or body, and the level goes on to its mission.
TEST_P(FuelingPlanTest, TheChildsPlanFuelsAndCleansTheTruckAndTheLevelGoesOn) {
  const PlanCase& c = GetParam();
  open(c.construction, c.stored);
  play_plan();
  // Fatal, because the key and the target below mean something only once the level has been left.
  ASSERT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(keys::read_int("Fuelingstart"), 1) << "the level-complete sequence ran";
  EXPECT_EQ(loadingScene::sceneToBeLoad, c.mission) << "not home: the child's last step is never reached";
}

INSTANTIATE_TEST_SUITE_P(Plans, FuelingPlanTest,
                         testing::Values(PlanCase{"Window", true, 0, "Construction Scene 01"},
                                         PlanCase{"Body", false, 3, "Destruction Scene 01"}),
                         [](const testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlanCase. Without it a failing case is printed as raw bytes, which hold pointers and tell
// nothing about the plan.
void PrintTo(const PlanCase& plan, std::ostream* out) { *out << plan.name; }

// The camera keeps the world's height in view: narrower screens lose the sides, smaller ones put more
// world units in a pixel. The plan still fuels and cleans the truck, window or body.
class FuelingOnScreens : public FuelingSceneTest,
                         public testing::WithParamInterface<std::tuple<PlanCase, testing_support::Screen>> {};

TEST_P(FuelingOnScreens, TheChildsPlanFuelsAndCleansTheTruckAndTheLevelGoesOn) {
  const auto& [c, screen] = GetParam();
  // The size is set before open() so that the scene already starts on this screen.
  engine.device().set_screen_size(screen.width, screen.height);
  open(c.construction, c.stored);
  play_plan();
  ASSERT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(keys::read_int("Fuelingstart"), 1) << "the level-complete sequence ran";
  EXPECT_EQ(loadingScene::sceneToBeLoad, c.mission);
}

// Combine gives 2 plans x 3 screens = 6 tests.
INSTANTIATE_TEST_SUITE_P(Screens, FuelingOnScreens,
                         testing::Combine(testing::Values(PlanCase{"Window", true, 0, "Construction Scene 01"},
                                                          PlanCase{"Body", false, 3, "Destruction Scene 01"}),
                                          testing::Values(testing_support::kWide, testing_support::kFiveByFour,
                                                          testing_support::kFourByThree)),
                         [](const testing::TestParamInfo<std::tuple<PlanCase, testing_support::Screen>>& info) {
                           // Both names are joined because the plan's name alone would occur three
                           // times, and GoogleTest demands unique names within a suite.
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// Follows the time after the stop: at 0.6 s the tray is open and the voice is playing, but the
// nozzles still refuse touches; at 0.6 + 2 = 2.6 s, just past the 2.5 s mark, they take them.
TEST_F(FuelingSceneTest, TheTruckStopsAtThePumpAndTheTrayOpensForTheNozzles) {
  open_construction();
  auto takes_touches = [&] { return fueling->fuelNozzels.front()->get_component<Image>()->raycast_target(); };
  EXPECT_FALSE(takes_touches()) << "the nozzles wait for the truck";
  EXPECT_TRUE(fueling->is_invoking("showTutoFast"));
  ASSERT_TRUE(engine.run_until([&] { return car().applyInstantBrake; }, 15));
  EXPECT_TRUE(fueling->brakeSound->is_playing());
  run(0.6);
  EXPECT_TRUE(fueling->canvasGroup->blocks_raycasts()) << "the skid line has filled";
  EXPECT_TRUE(fueling->firstFuelTheTank->is_playing());
  EXPECT_TRUE(fueling->current_truck()->skidmark->active_self());
  EXPECT_FALSE(takes_touches());
  run(2);
  EXPECT_TRUE(takes_touches()) << "2.5 s after the stop";
  // The pump stays locked although the nozzles are awake, since no nozzle has been seated yet.
  EXPECT_FALSE(pump_button().interactable());
}

TEST_F(FuelingSceneTest, AWrongNozzleGoesBackAndTheRightOneIsHighlighted) {
  open_construction();
  wait_for_the_stop();
  // Drops the pending hint first. Otherwise the later is_invoking check would pass on the old hint
  // and prove nothing about the wrong nozzle starting it again.
  fueling->cancelTheTutoInvoke();
  ASSERT_TRUE(drag("fuelNozel_Blue", "Tank_Panel"));
  EXPECT_TRUE(fueling->wrongSoundEffect->is_playing());
  // Waits for the block to begin and then, below, for it to end. Checking only the end would also
  // pass if the highlight had never come.
  ASSERT_TRUE(engine.run_until([&] { return !fueling->canvasGroup->blocks_raycasts(); }, 1))
      << "back home, the right nozzle's highlight holds the tray's touches";
  ASSERT_TRUE(engine.run_until([&] { return fueling->canvasGroup->blocks_raycasts(); }, 1)) << "and gives them back";
  run(0.3);
  EXPECT_NEAR(engine.find("fuelNozel_Red")->transform().local_scale().x, 1.2f, 1e-3) << "the right nozzle grew";
  EXPECT_TRUE(fueling->is_invoking("showTutoFast")) << "the nozzle hint starts again";
  EXPECT_FALSE(fueling->fuelGuageAmount->game_object().active_self()) << "no fuel flows";
  // The wrong try must leave the scene playable: the right nozzle still seats, and seating it ends
  // the hint.
  seat_the_nozzle();
  EXPECT_FALSE(fueling->is_invoking("showTutoFast"));
}

TEST_F(FuelingSceneTest, AVisitThatStartsOnTheCleaningZoomsAtTheStopAndStillWakesTheNozzles) {
  // With isScreenClean set before the first frame, the stop leads to the cleaning voice and the
  // zoom, without nozzle or pump. The tray's own 2.5 s timer still runs, which the check after 0.6
  // + 2 s shows.
  open(true, 0, [](FuelScene& f) { f.isScreenClean = true; });
  ASSERT_TRUE(engine.run_until([&] { return car().applyInstantBrake; }, 15));
  run(0.6);
  EXPECT_TRUE(fueling->firstCleanTheWindow->is_playing());
  EXPECT_FALSE(fueling->firstFuelTheTank->is_playing());
  run(2);
  EXPECT_TRUE(fueling->fuelNozzels.front()->get_component<Image>()->raycast_target()) << "2.5 s after the stop";
  run(1.5);
  EXPECT_TRUE(fueling->gridItems->active_self()) << "zoomed in without any fuel";
  // No stroke was made, so the tools did not appear because of a filled tank.
  EXPECT_EQ(fueling->pump_strokes(), 0);
}

TEST_F(FuelingSceneTest, ThreeStrokesFillTheTankInThirdsWhileTheCounterRunsThenTheCleaningBegins) {
  open_construction();
  wait_for_the_stop();
  seat_the_nozzle();
  EXPECT_FALSE(fueling->is_invoking("showTutoFast")) << "the nozzle hint ends when the fuel flows";
  // Read anew on each call: about 120 degrees while the cap is open for the nozzle, 0 when it is
  // closed.
  auto cap_angle = [&] { return tank().tankCap->transform().local_euler_angles().z; };
  run(0.6);
  EXPECT_NEAR(cap_angle(), 120, 0.1) << "the cap opened for the nozzle";
  EXPECT_TRUE(fueling->fuelGuageAmount->game_object().active_self());
  // With 0.6 s already gone this makes 3.05 s. The counter ticks at 1.0, 1.1 and so on up to 3.0
  // s, which is 21 ticks of 0.1, so it shows 2.1. The extra 0.05 s keeps the reading between two
  // ticks.
  run(2.45);  // 3.05 s after seating
  EXPECT_EQ(fueling->literText->text(), "2.1") << "a tenth every 0.1 s from 1 s after seating";

  const float tank_after[] = {0.33f, 0.66f, 1.0f};
  // The reservoir does not sink in thirds like the tank rises: it stands at a half, then a
  // quarter, and the third stroke empties it.
  const float reservoir_after[] = {0.5f, 0.25f, 0.0f};
  for (int stroke = 0; stroke < 3; ++stroke) {
    SCOPED_TRACE(stroke + 1);
    ASSERT_TRUE(pump_button().interactable());
    tap("Pump_Button");
    EXPECT_FALSE(pump_button().interactable()) << "held until this stroke's fuel has arrived";
    // The third stroke is left out because the button stays locked after it; waiting for it here
    // would run into the time limit.
    if (stroke < 2) {
      ASSERT_TRUE(engine.run_until([&] { return pump_button().interactable(); }, 6));
      // The button comes back before the gauges are read, so the fills get 0.8 s to reach their
      // values, which are compared to 1e-4.
      run(0.8);
      EXPECT_NEAR(tank_fill(), tank_after[stroke], 1e-4);
      EXPECT_NEAR(bar(), tank_after[stroke], 1e-4);
      EXPECT_NEAR(reservoir(), reservoir_after[stroke], 1e-4);
    }
  }
  ASSERT_TRUE(engine.run_until([&] { return tank().isTankFill; }, 6));
  EXPECT_NEAR(bar(), 1, 1e-4);
  EXPECT_NEAR(reservoir(), reservoir_after[2], 1e-4);
  run(0.6);
  EXPECT_NEAR(cap_angle(), 0, 0.1) << "the cap closed on the full tank";
  EXPECT_FALSE(fueling->is_invoking("startFuelCounter")) << "the counter stops with the tank closed";
  // A counter still running would add ten ticks, a whole litre, in the second that follows, so an
  // equal text shows that it has really stopped.
  const std::string litres = fueling->literText->text();
  run(1);
  EXPECT_EQ(fueling->literText->text(), litres);
  EXPECT_FALSE(pump_button().interactable()) << "no fourth stroke";
  EXPECT_FALSE(fueling->gridItems->active_self());
  run(4);
  EXPECT_TRUE(fueling->gridItems->active_self()) << "the zoom has come in";
  EXPECT_EQ(fueling->zoomObject->transform().local_position(), fueling->zoom_target());
  // The truck is held still while it is zoomed in. Its bodies become dynamic again at the
  // zoom-out, which the window test uses as its sign for that moment.
  for (const auto& body : fueling->current_truck()->rigidBodies) EXPECT_TRUE(body->is_kinematic());
  EXPECT_TRUE(fueling->is_invoking("Show_Indication_Hand_Shower"));
}

// The text the counter starts from, the time let pass after seating, and the text expected then.
struct CounterCase {
  const char* name;
  const char* shown_before;
  double seconds_after_seating;
  const char* shown_after;
};

class LitreCounterTest : public FuelingSceneTest, public testing::WithParamInterface<CounterCase> {};

TEST_P(LitreCounterTest, CountsTenthsOnFromWhatItShows) {
  const CounterCase& c = GetParam();
  open_construction();
  // Set before the nozzle is seated, since the counter goes on from the number it finds in the
  // text.
  fueling->literText->set_text(c.shown_before);
  wait_for_the_stop();
  seat_the_nozzle();
  // The times end on 0.05 s to fall between ticks. From 9.8, 1.35 s covers the ticks at 1.0, 1.1,
  // 1.2 and 1.3 s: 9.8 + 0.4 = 10.2, still with one decimal.
  run(c.seconds_after_seating);
  EXPECT_EQ(fueling->literText->text(), c.shown_after);
}

INSTANTIATE_TEST_SUITE_P(Counter, LitreCounterTest,
                         testing::Values(CounterCase{"FromZero", "0.0", 3.05, "2.1"},
                                         CounterCase{"PastTenLitres", "9.8", 1.35, "10.2"},
                                         CounterCase{"FromNoNumber", "", 1.05, "0.1"}),
                         [](const testing::TestParamInfo<CounterCase>& info) { return info.param.name; });

// However long the hose, each stroke delivers its portion: the gauge only shows the stroke count.
class HoseLengthTest : public FuelingSceneTest, public testing::WithParamInterface<int> {};

TEST_P(HoseLengthTest, EveryStrokeDeliversItsPortion) {
  // The entry writes its own segment count during the boot, which the expectation confirms. The
  // test's length therefore has to be set after that and before the first frame, or the entry's
  // value would replace it.
  open(true, 0, [&](FuelScene& f) {
    EXPECT_EQ(f.ropBridge->segmentLength, f.myTrucks[0].ropSegments) << "the entry sets the hose's length";
    f.ropBridge->segmentLength = GetParam();
  });
  wait_for_the_stop();
  seat_the_nozzle();
  pump_three_times();
  ASSERT_TRUE(engine.run_until([&] { return tank().isTankFill; }, 6)) << "the third portion closed the tank";
  EXPECT_EQ(fueling->pump_strokes(), 3);
  EXPECT_NEAR(tank_fill(), 1, 1e-4);
  // Three strokes put out three portions and all three were taken on arrival, so a further request
  // gets nothing. A portion lost or delivered twice would show up here or in the fill.
  EXPECT_EQ(fueling->take_fuel_portion(), 0) << "every portion was delivered once";
}

INSTANTIATE_TEST_SUITE_P(Hoses, HoseLengthTest, testing::Values(2, 3, 35),
                         [](const testing::TestParamInfo<int>& info) { return "Points" + std::to_string(info.param); });

TEST_F(FuelingSceneTest, TheWindowIsSoapedAndWipedThenTheTruckDrivesOffToTheMission) {
  open_construction();
  wait_for_the_stop();
  seat_the_nozzle();
  pump_three_times();
  ASSERT_TRUE(engine.run_until([&] { return fueling->gridItems->active_self(); }, 10));
  run(1);
  FuelTruck& entry = *fueling->current_truck();
  // Taken before the pass and read after it. The soap tool only loses its collider when its pass
  // ends, so the component is still there.
  collisionScript& soap = *fueling->Shower_Object->get_component<collisionScript>();
  // The soap's switched-off collider marks the end of its pass; for the wiper below it is the hint
  // hand that is gone.
  clean_the_window("Soap_Tool", [&] { return !fueling->Shower_Object->get_component<BoxCollider2D>()->enabled(); });
  EXPECT_FALSE(entry.Window_Dirt_Array.front()->active_self()) << "the soap washed the dirt off";
  EXPECT_EQ(entry.Window_Bubbles_Array.back()->tag(), "WindowBubbles") << "the bubbles wait for the wiper";
  // The count of touched bubbles is back at 0 once the pass is over.
  EXPECT_EQ(soap.Bubbles_Counter, 0);
  EXPECT_TRUE(fueling->is_invoking("Show_Indication_Hand_Wiper"));

  clean_the_window("Wiper_Tool", [&] { return !fueling->Wiper_Hand_Indication; });
  ASSERT_TRUE(engine.run_until([&] { return !entry.rigidBodies.front()->is_kinematic(); }, 10)) << "zoomed out";
  EXPECT_FALSE(fueling->Skip_Button_02->active_self()) << "the skips go at the zoom-out";
  EXPECT_EQ(fueling->zoomObject->transform().local_position(), (Vec3{0, -148, 0}));
  // Both flags matter: the truck also moves by itself on the way to the pump, and only the
  // released brake tells the drive-off from standing there.
  ASSERT_TRUE(engine.run_until([&] { return car().isAutoMove && !car().applyInstantBrake; }, 10)) << "drive-off";
  EXPECT_TRUE(fueling->carEngineSound->is_playing());
  ASSERT_TRUE(left_for("Construction Scene 01"));
  // The key joins the mini-game's prefix with the mission's name, so it belongs to this mission
  // alone. A finished level writes it just as a skip does.
  EXPECT_EQ(keys::read_int("SkipLevel_Fueling_Construction Scene 01"), 1);
  EXPECT_EQ(keys::read_int("Fuelingstart"), 1);
  EXPECT_EQ(keys::read_int("isTutorialFirstTime_fuelScene"), 1);
}

// A window with fewer than 24 bubbles ends each pass once all of them were touched.
TEST_F(FuelingSceneTest, AWindowWithFewerBubblesEndsBothPasses) {
  // The surplus bubbles are destroyed and also cut from the list. With only the first step the
  // list would keep 24 entries, some of them for objects that are gone.
  open(true, 0, [](FuelScene& f) {
    auto& bubbles = f.myTrucks[0].Window_Bubbles_Array;
    for (std::size_t i = 10; i < bubbles.size(); ++i) Objects::destroy(*bubbles[i]);
    bubbles.resize(10);
  });
  // Set after the first frame here, which is still early enough because the flag is read when the
  // truck stops.
  fueling->isScreenClean = true;  // straight to the cleaning at the stop
  ASSERT_TRUE(engine.run_until([&] { return fueling->gridItems->active_self(); }, 25));
  run(1);
  clean_the_window("Soap_Tool", [&] { return !fueling->Shower_Object->get_component<BoxCollider2D>()->enabled(); });
  EXPECT_TRUE(fueling->is_invoking("Show_Indication_Hand_Wiper")) << "the soap pass ended at 10";
  clean_the_window("Wiper_Tool", [&] { return !fueling->Wiper_Hand_Indication; });
  // clean_the_window gives up quietly after four strokes, so this line is what tells that the
  // wiper pass truly ended.
  EXPECT_FALSE(fueling->Wiper_Hand_Indication) << "the wiper pass ended at 10";
  EXPECT_TRUE(left_for("Construction Scene 01"));
}

TEST_F(FuelingSceneTest, TheBodyIsSoapedAndWipedSpotBySpot) {
  open(false, 3);  // destruction entry 3 is cleaned on the body
  ASSERT_TRUE(fueling->current_truck()->dirtParts);
  EXPECT_FLOAT_EQ(fueling->progressAmount, 1.0f / 8);
  fueling->isScreenClean = true;
  ASSERT_TRUE(engine.run_until([&] { return fueling->gridItems->active_self(); }, 25));
  run(1);
  // The soap pass on the body is over when the winder's parent gets its collider. The result of
  // the drag is ignored, as the check after the loop decides.
  for (int stroke = 0; stroke < 3 && !fueling->wiperWinder->parent()->get_component<BoxCollider2D>()->enabled();
       ++stroke) {
    drag("Soap_Tool", "SoapSpot_01");
    run(1.2);
  }
  ASSERT_TRUE(fueling->wiperWinder->parent()->get_component<BoxCollider2D>()->enabled()) << "the winder is handed over";
  // The dirt parts stay in place and are only faded out, so their alpha is checked and not whether
  // they are active.
  for (GameObject* dirt : fueling->current_truck()->dirtParts->children())
    EXPECT_EQ(dirt->get_component<Image>()->alpha(), 0);
  // The scene name is tested before the truck is touched: after the level has been left the entry
  // behind fueling is gone, and the short-circuit keeps the loop from reading it.
  for (int stroke = 0; stroke < 3 && Scenes::active_name() == "Fueling" && fueling->current_truck()->rigidBodies.front()->is_kinematic();
       ++stroke) {
    if (!drag("Wiper_Winder_Handle", "SoapSpot_01")) break;
    run(1.2);
  }
  EXPECT_TRUE(left_for("Destruction Scene 01"));
}

TEST_F(FuelingSceneTest, ABodyWithoutSoapSpotsGoesStraightToTheZoomOut) {
  // Stored destruction truck 3 is entry 3, so these are the spots of the truck that is shown.
  open(false, 3, [](FuelScene& f) {
    for (GameObject* spot : f.myTrucks_DeCons[3].soapParts->children()) Objects::destroy(*spot);
  });
  fueling->isScreenClean = true;
  // The zoom-in has to be seen first. Without this wait a scale that had never grown would already
  // satisfy the check below 1.01.
  ASSERT_TRUE(engine.run_until([&] { return fueling->zoomObject->transform().local_scale().x > 1.7f; }, 25));
  ASSERT_TRUE(engine.run_until([&] { return fueling->zoomObject->transform().local_scale().x < 1.01f; }, 8))
      << "zoomed back out with nothing to clean";
  EXPECT_FALSE(fueling->gridItems->active_self()) << "the tools never came";
  EXPECT_TRUE(left_for("Destruction Scene 01"));
}

// Calls the hint methods directly, without bringing the truck to the pump, so the hands' movement
// is tested by itself for soap and wiper.
TEST_F(FuelingSceneTest, CancellingAHintStopsTheHandsPassAtOnce) {
  open_construction();
  for (const bool wiper : {false, true}) {
    SCOPED_TRACE(wiper ? "wiper" : "soap");
    GameObject& hand = *(wiper ? fueling->Wiper_Hand_Indication : fueling->Shower_Hand_Indication);
    const Vec3 start = hand.transform().local_position();
    wiper ? fueling->Show_Indication_Hand_Wiper() : fueling->Show_Indication_Hand_Shower();
    run(1);  // faded in, moving
    EXPECT_NE(hand.transform().local_position(), start);
    wiper ? fueling->Cancel_Invoke_Hand_Indication_Wiper() : fueling->Cancel_Invoke_Hand_Indication_Shower();
    // Time enough for a move that had not been cancelled to carry the hand away from its start
    // again.
    run(3);
    EXPECT_EQ(hand.transform().local_position(), start) << "the pass's move did not go on";
    EXPECT_EQ(hand.get_component<SpriteRenderer>()->color().a, 0);
    EXPECT_EQ(hand.active_self(), !wiper) << "only the wiper's hand is put away";
  }
}

TEST_F(FuelingSceneTest, EveryWayOutButHomeLeadsToTheMission) {
  struct Exit {
    const char* method;
    const char* target;
  };
  // Each exit leaves the scene, so the loop boots it anew for the next one. The methods are called
  // by name, and only Home_Button_Clicked leads to the menu; homeBtnFun goes to the mission like
  // the others.
  for (const Exit& exit : {Exit{"homeBtnFun", "Construction Scene 01"}, Exit{"restartTheScene", "Construction Scene 01"},
                           Exit{"showBackScene", "Construction Scene 01"}, Exit{"Skip_Button_Clicked", "Construction Scene 01"},
                           Exit{"Home_Button_Clicked", "MainMenu"}}) {
    SCOPED_TRACE(exit.method);
    open_construction();
    fueling->call_method(exit.method);
    ASSERT_TRUE(engine.run_until([&] { return Scenes::active_name() == "LoadingScene"; }, 2));
    EXPECT_EQ(loadingScene::sceneToBeLoad, exit.target);
  }
}

TEST_F(FuelingSceneTest, ASkipRewardReachesTheLiveController) {
  // The instance is static and shared by the tests of this program, so it is cleared before and
  // after to keep one test's holder out of another.
  Game_AdsManager_Values::instance = nullptr;
  // Created before the fueling scene boots and used after it, so the holder has to outlive the
  // load and find the controller that is running when the reward arrives.
  auto& holder = engine.create_object("Holder").add_component<Game_AdsManager_Values>();
  open_construction();
  keys::write_string(keys::Rewarded_Skip_Scene_Name, "Fueling");
  holder.Rewarded_CallBack();
  engine.step_frame();
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Construction Scene 01");
  EXPECT_EQ(keys::read_int("SkipLevel_Fueling_Construction Scene 01"), 1);
  Game_AdsManager_Values::instance = nullptr;
}

TEST_F(FuelingSceneTest, PauseFreezesTheCounterAndResumeClosesThePanel) {
  open_construction();
  wait_for_the_stop();
  seat_the_nozzle();
  run(2);
  // The test opens the panel itself, so that the check after the resume has something to see
  // closed.
  fueling->pausePanel->set_active(true);
  fueling->call_method("pausBtnFun");
  const std::string litres = fueling->literText->text();
  // Twenty ticks would fit into this time if the pause did not hold the counter.
  run(2);
  EXPECT_EQ(fueling->literText->text(), litres);
  fueling->call_method("pauseBackBtn");
  EXPECT_EQ(Time::time_scale(), 1);
  // The time scale is back at once, but the panel needs a moment to close. The same 0.6 s hold
  // several ticks, so the litres must have changed too.
  run(0.6);
  EXPECT_FALSE(fueling->pausePanel->active_self());
  EXPECT_NE(fueling->literText->text(), litres);
}

TEST_F(FuelingSceneTest, WithNoCategoryNoTruckIsSetUp) {
  // open() would store a category and a truck, so the scene is booted without it and the
  // controller is taken from its static instance.
  boot_scene();
  fueling = FuelScene::instance.get();
  expect_no_truck_set_up(*fueling);
  // Even without a truck the way home has to work.
  fueling->call_method("Home_Button_Clicked");
  engine.step_frame();
  EXPECT_EQ(loadingScene::sceneToBeLoad, "MainMenu");
}

}  // namespace
