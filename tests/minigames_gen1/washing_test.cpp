// The first generation's "Washing": the water, shampoo and roller stages, the handles and the drive-off.
#include <string>

#include <gtest/gtest.h>

#include "first_generation_fixture.h"
#include "minigames_gen1/washing/Drag_Washing.h"
#include "minigames_gen1/washing/Washing.h"
#include "minigames_gen1/washing/Washing_Working.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "scenes/scene_kit.h"
#include "support/screens.h"

using namespace engine;
using testing_support::Category;
using testing_support::kWashing;
namespace keys = progression;

namespace {

// Plays the truck wash through its scene: water fades the dirt, shampoo covers the bubble spots,
// two rollers sweep in turn, and the truck drives off to the next scene. The fixture opens the
// scene and keeps a pointer to its controller. Tests then either drag and tap like a child or call
// the controller's contact and stage methods directly. Progress is read from picture opacity, bar
// fill, object tags and stored integer keys. Stages must end in order, water before shampoo before
// rollers, so the helpers that jump ahead build on one another. Later suites repeat the wash for
// other trucks and screen shapes.
class WashingTest : public testing_support::FirstGenerationTest {
 protected:
  // `truck` is an index into Construction_Truck_Array. The controller is fetched again after the
  // scene opens, so a test that opens a second wash works on the new instance.
  void open_construction_wash(int truck = 1) {
    open_level(kWashing, truck);
    washing = Washing::instance.get();
  }
  // Runs until the water handle shows: the water stage has begun.
  void start_water_stage() { ASSERT_TRUE(until_shown("WaterPipe Handle", 5)); }
  // The stages before the rollers end without the child.
  void skip_to_rollers() {
    start_water_stage();
    // The stages are ended by direct calls, so no dirt is washed and no spot is shampooed on the
    // way. The short wait afterwards gives the first roller's button time to come on before a test
    // taps it.
    washing->end_water_stage(nullptr);
    washing->end_shampoo_stage();
    wait(0.2);
  }

  // Looked up at every call, so it follows the truck of the scene now open. It needs a chosen
  // truck, so the test with no category does not use it.
  [[nodiscard]] Washing_Working& holder() { return *washing->chosen_holder(); }
  [[nodiscard]] static float alpha(const Ref<GameObject>& object) {
    return object->get_component<SpriteRenderer>()->color().a;
  }
  // Asks whether the renderer is on, not whether the object is active: bubbles and foam are shown
  // and wiped by switching their pictures.
  [[nodiscard]] static bool picture_on(const Ref<GameObject>& object) {
    return object->get_component<SpriteRenderer>()->enabled();
  }
  [[nodiscard]] static float fill(const Ref<GameObject>& bar) { return bar->get_component<Image>()->fill_amount(); }
  [[nodiscard]] static bool button_on(const Ref<GameObject>& roller) { return roller->get_component<Button>()->enabled(); }
  // Changes the dirt picture alone. The progress bar keeps its fill, so a test can part the two.
  void set_dirt(float a) { holder().Dirt_Layer->get_component<SpriteRenderer>()->set_color({1, 1, 1, a}); }
  // The collider the water hits, passed to the contact methods in place of a real touch. The
  // result of the search is dereferenced, so a wash scene must be open.
  [[nodiscard]] GameObject& body() { return *engine.find("MainCollider"); }

  // Not owned, and null until open_construction_wash or the test itself sets it. It belongs to the
  // scene opened last.
  Washing* washing = nullptr;
};

TEST_F(WashingTest, TheChildWashesTheTruckStageByStageAndTheLevelMovesOn) {
  open_construction_wash(1);
  GameObject& truck = *washing->chosen_truck();
  EXPECT_EQ(&truck, washing->Construction_Truck_Array[1].get());
  EXPECT_FALSE(truck.active_self()) << "the truck shows with the water stage";
  start_water_stage();
  EXPECT_TRUE(truck.active_self());
  EXPECT_FLOAT_EQ(truck.transform().local_scale().x, 0.8f) << "fitted to a 16:9 screen";
  EXPECT_TRUE(washing->Water_HandIndication->active_self());
  EXPECT_TRUE(washing->WorkingShow_Filling_BarHolder_01->active_self());

  // Water: the child sprays until the dirt is gone.
  GameObject& water = *holder().Water_Tool;
  // The loop waits for the stage to end and not for clear paint, because the end comes with a
  // contact that finds no dirt. The cap of 20 drags turns a wash that makes no progress into a
  // failure instead of an endless loop.
  for (int spray = 0; spray < 20 && !washing->water_done(); ++spray) ASSERT_TRUE(drag("WaterPipe Handle", "MainCollider"));
  ASSERT_TRUE(washing->water_done());
  EXPECT_FLOAT_EQ(alpha(holder().Dirt_Layer), 0);
  EXPECT_FALSE(water.active_self());
  // The reference taken before the loop still serves here: the tool is switched off, not
  // destroyed, and loses just its drag component.
  EXPECT_EQ(water.get_component<Drag_Washing>(), nullptr) << "the handle's drag is removed";
  EXPECT_FLOAT_EQ(alpha(water.parent()), 0.5f) << "its slot shows it used";
  EXPECT_FALSE(body().get_component<BoxCollider2D>()->enabled());
  EXPECT_FALSE(washing->WorkingShow_Filling_BarHolder_01->active_self());
  EXPECT_TRUE(washing->WorkingShow_Filling_BarHolder_02->active_self());
  EXPECT_TRUE(holder().Shampoo_Tool->active_self());

  // Shampoo: each bubble spot a quarter of the bar.
  for (int spot = 4; spot >= 1; --spot) {
    ASSERT_TRUE(drag("Shampoo Handle", scenes::numbered("Bubble_Spot_", spot)));
    // Counting down from spot 4, the bar reads 1/4 after spot 4, 2/4 after spot 3 and 4/4 after
    // spot 1.
    EXPECT_NEAR(fill(washing->WorkingShow_Filling_Bar_02), (5 - spot) / 4.0f, 1e-5);
  }
  EXPECT_TRUE(washing->shampoo_done());
  EXPECT_FALSE(holder().Shampoo_Tool->active_self());
  wait(2.1);
  EXPECT_FALSE(washing->Washing_Bar->active_self()) << "the tool bar slid away";

  // Rollers, in turn.
  EXPECT_TRUE(button_on(holder().Shampoo_Roller_01));
  ASSERT_TRUE(tap("Shampoo_Roller_01"));
  // The second roller's key turns 1 some time after the first sweep, which takes about 3.5 s, so
  // the limit of 5 s covers both.
  ASSERT_TRUE(run_until([] { return keys::read_int(Washing::kSecondRollerKey) == 1; }, 5));
  ASSERT_TRUE(tap("Shampoo_Roller_02"));
  // A little longer than the second sweep: by now that roller is gone and the truck has swapped
  // its first child picture for its second.
  wait(3.6);
  EXPECT_FALSE(truck.child(0)->active_self());
  EXPECT_TRUE(truck.child(1)->active_self()) << "the driving picture";

  // Drive-off and hand-over: 4 s after the second sweep, 0.8 s of real time.
  ASSERT_TRUE(run_until([&] { return Scenes::active_name() == "LoadingScene"; }, 1));
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Assembling");
  // Four seconds passing in 0.8 s of real time means a time scale of 5. The hand-over has to put
  // it back to 1, or the next scene would run fast.
  EXPECT_EQ(Time::time_scale(), 1);
  EXPECT_EQ(keys::read_string(keys::Next_Scene_Automatically), "Construction Scene 03");
  EXPECT_EQ(keys::read_string(keys::Next_Scene), "Construction Scene 03");
  // The truck moves on together with the position: Construction Scene 03 is the level of truck 2,
  // as in the table of trucks below.
  EXPECT_EQ(keys::read_int(keys::Selected_Construction_Truck), 2);
  EXPECT_EQ(keys::read_int("SkipLevel_Washing_Construction Scene 02"), 1) << "named by the level before the route";
}

// One level to wash: the truck, the chain position stored before the scene opens, and where the
// hand-over should lead.
struct Truck {
  // Becomes part of the test's name, so it must be unique in the table and hold no spaces or
  // punctuation.
  const char* name;
  Category category;
  // Index within the category's own trucks, so 4 appears once for Construction and once for
  // Destruction.
  int index;
  const char* level;
  // Also ends the "SkipLevel_Washing_" key that the test reads. It may equal `level`, and that
  // alone does not decide the target: Destruction Scene 01 still goes to Assembling, Construction
  // Scene 13 to MainMenu.
  const char* next_scene;
  const char* target;
};

class EveryTruck : public WashingTest, public testing::WithParamInterface<Truck> {};

INSTANTIATE_TEST_SUITE_P(
    Levels, EveryTruck,
    testing::Values(Truck{"Construction1", Category::Construction, 1, "Construction Scene 01", "Construction Scene 02", "Assembling"},
                    Truck{"Construction2", Category::Construction, 2, "Construction Scene 03", "Construction Scene 04", "Assembling"},
                    Truck{"Construction4", Category::Construction, 4, "Construction Scene 05", "Construction Scene 06", "Assembling"},
                    Truck{"Construction6", Category::Construction, 6, "Construction Scene 07", "Construction Scene 08", "Assembling"},
                    Truck{"Construction7", Category::Construction, 7, "Construction Scene 09", "Construction Scene 10", "Assembling"},
                    Truck{"Construction8", Category::Construction, 8, "Construction Scene 13", "Construction Scene 13", "MainMenu"},
                    Truck{"Destruction0", Category::Destruction, 0, "Destruction Scene 01", "Destruction Scene 01", "Assembling"},
                    Truck{"Destruction4", Category::Destruction, 4, "Destruction Scene 05", "Destruction Scene 05", "MainMenu"}),
    [](const testing::TestParamInfo<Truck>& info) { return std::string(info.param.name); });

TEST_P(EveryTruck, TheChildPlanWashesItAndTheRouteLeadsOn) {
  const Truck& t = GetParam();
  // Opens the scene with the row's own values instead of the fixture's helper, so `washing` stays
  // null here and the checks rely on stored keys and the scene reached.
  open("Washing", t.category, t.index, t.level, t.next_scene);
  play_child_plan("Washing");
  EXPECT_TRUE(handed_over_to(t.target)) << Scenes::active_name() << " to " << loadingScene::sceneToBeLoad;
  // Uses the row's next scene, the name held before the route moved the chain on.
  EXPECT_EQ(keys::read_int(std::string("SkipLevel_Washing_") + t.next_scene), 1) << "finished, not skipped";
}

TEST_F(WashingTest, WaterWashesAtEachContactAndEachStepAndTheStageEndsAtTheFirstContactWithNoDirtLeft) {
  open_construction_wash();
  start_water_stage();
  washing->water_contact_begins(body());
  // A new contact takes 0.01 off the dirt and adds 0.01 to the bar; a lasting one does half of
  // that per step, so 1 goes to 0.99 and then 0.985.
  EXPECT_FLOAT_EQ(alpha(holder().Dirt_Layer), 0.99f);
  EXPECT_FLOAT_EQ(fill(washing->WorkingShow_Filling_Bar_01), 0.01f);
  washing->water_contact_stays(body());
  EXPECT_FLOAT_EQ(alpha(holder().Dirt_Layer), 0.985f);
  EXPECT_FLOAT_EQ(fill(washing->WorkingShow_Filling_Bar_01), 0.015f);

  // Less than one lasting step of 0.005, so a plain subtraction would give -0.002. This checks
  // that the opacity stops at 0.
  set_dirt(0.003f);
  washing->water_contact_stays(body());
  EXPECT_FLOAT_EQ(alpha(holder().Dirt_Layer), 0) << "never below nothing";
  EXPECT_FALSE(washing->water_done()) << "a lasting contact lowered it; the next one finds no dirt";
  washing->water_contact_begins(body());
  EXPECT_TRUE(washing->water_done());
  EXPECT_FALSE(washing->WorkingShow_Filling_Bar_01->active_self());
  // The dirt was set by hand, so the bar has had just a few small steps. The stage therefore ends
  // by the dirt and not by a full bar.
  EXPECT_LT(fill(washing->WorkingShow_Filling_Bar_01), 1) << "the bar is hidden where it stood";
  EXPECT_FALSE(body().get_component<BoxCollider2D>()->enabled());
  EXPECT_TRUE(holder().Shampoo_Tool->active_self());
}

TEST_F(WashingTest, TheWaterSheetRunsAtEachContactAndOnceMoreFromItsTopHalfWay) {
  open_construction_wash();
  start_water_stage();
  Transform& sheet = holder().Water_Layer->transform();
  washing->water_contact_begins(body());
  wait(1);
  const float halfway_down = sheet.local_position().y;
  EXPECT_LT(halfway_down, 2150);
  washing->water_contact_begins(body());  // a new contact starts the run again from where it is
  wait(2.05);
  // A run takes about 2 s. The second contact came 1 s into the first run, and 2.05 s after it the
  // sheet is home again.
  EXPECT_EQ(sheet.local_position(), (Vec3{16.5f, 2150, 0})) << "back at the top after a run";

  // One new contact adds 0.01, taking the bar from 0.495 to 0.505 and so across the half-way mark
  // that sets off the extra run.
  washing->WorkingShow_Filling_Bar_01->get_component<Image>()->set_fill_amount(0.495f);
  washing->water_contact_begins(body());
  // The 0.3 difference in x is what tells this run from the ordinary one, whose top is at 16.5.
  EXPECT_FLOAT_EQ(sheet.local_position().x, 16.8f) << "the half-way run starts from its own top";
  wait(2.05);
  EXPECT_EQ(sheet.local_position(), (Vec3{16.5f, 2150, 0}));
}

TEST_F(WashingTest, EachBubbleSpotCountsOnceAndAStageWithNoSpotsEndsAtOnce) {
  open_construction_wash();
  start_water_stage();
  washing->end_water_stage(nullptr);
  wait(0.2);
  // Spots from the nearest on: a drag passes only spots shampooed already.
  for (const char* spot : {"Bubble_Spot_04", "Bubble_Spot_04", "Bubble_Spot_03"}) ASSERT_TRUE(drag("Shampoo Handle", spot));
  // Three drags reach two different spots, so the bar stands at 2/4. Counting the repeated one
  // would give 0.75.
  EXPECT_FLOAT_EQ(fill(washing->WorkingShow_Filling_Bar_02), 0.5f) << "a shampooed spot is untagged";
  // The array counts from 0, so index 3 is Bubble_Spot_04 and index 0 is the untouched
  // Bubble_Spot_01.
  EXPECT_EQ(holder().Bubbles_Array[3]->tag(), "Untagged");
  EXPECT_TRUE(picture_on(holder().Bubbles_Array[3])) << "a bubble shows where the shampoo passed";
  EXPECT_EQ(holder().Bubbles_Array[0]->tag(), "Bubbles");
  EXPECT_FALSE(washing->shampoo_done());

  // Another visit whose truck has no bubble spots: the shampoo stage ends as it starts.
  engine.step_frame();
  open_construction_wash();
  start_water_stage();
  // Must come before the water stage ends, because that call starts the shampoo stage, which then
  // finds nothing to cover.
  holder().Bubbles_Array.clear();
  washing->end_water_stage(nullptr);
  EXPECT_TRUE(washing->shampoo_done());
  EXPECT_FALSE(holder().Shampoo_Tool->active_self());
  wait(0.2);
  EXPECT_TRUE(button_on(holder().Shampoo_Roller_01)) << "the rollers come next";
}

TEST_F(WashingTest, RollersSweepInTurnFromTheFirstRollersPlaceAndWipeWhatTheyPass) {
  open_construction_wash();
  skip_to_rollers();
  GameObject& first = *holder().Shampoo_Roller_01;
  GameObject& second = *holder().Shampoo_Roller_02;
  const float start = washing->pos.x;
  // Without this difference the later check on the second roller could not show which place its
  // sweep is measured from.
  ASSERT_NE(washing->pos2.x, start) << "the rollers wait at different places";
  EXPECT_FLOAT_EQ(first.transform().local_position().x, start);
  for (const auto& spot : holder().Bubbles_Array) EXPECT_EQ(spot->tag(), "Bubbles") << "shown again for the roller";

  // Called directly, since a turn taken too early must be refused by the controller itself and not
  // just by a disabled button.
  washing->Roller_Button(2);
  EXPECT_EQ(keys::read_int(Washing::kSecondRollerKey), 0) << "the second roller waits its turn";
  ASSERT_TRUE(tap("Shampoo_Roller_01"));
  // Forces the button back on and presses it during the sweep. A second sweep started here would
  // spoil the distance checked next.
  first.get_component<Button>()->set_enabled(true);
  first.get_component<Button>()->click();
  wait(2.5);
  EXPECT_NEAR(first.transform().local_position().x, start + 1450, 1) << "one sweep, to the right";
  // Brings the total to 3.55 s, just past the end of the sweep, when the roller hides and its key
  // is stored.
  wait(1.05);
  EXPECT_FALSE(first.active_self());
  EXPECT_EQ(keys::read_int(Washing::kFirstRollerKey), 1);
  for (const auto& spot : holder().Bubbles_Array) EXPECT_FALSE(picture_on(spot)) << "the bubbles are wiped";
  for (const auto& spot : holder().Shampoo_Array) EXPECT_TRUE(picture_on(spot)) << "foam where the roller passed";

  ASSERT_TRUE(run_until([] { return keys::read_int(Washing::kSecondRollerKey) == 1; }, 2));
  EXPECT_FLOAT_EQ(second.transform().local_position().x, washing->pos2.x);
  ASSERT_TRUE(tap("Shampoo_Roller_02"));
  wait(2.5);
  EXPECT_NEAR(second.transform().local_position().x, start + 1450, 1) << "measured from the first roller's place";
  wait(1);
  // The way back overshoots the start by 400, from start + 1450 at 2.5 s to start - 400 at 3.5 s,
  // and the roller hides right after.
  EXPECT_NEAR(second.transform().local_position().x, start - 400, 1);
  wait(0.1);
  EXPECT_FALSE(second.active_self());
  for (const auto& spot : holder().Shampoo_Array) EXPECT_FALSE(picture_on(spot)) << "the foam is wiped";
  EXPECT_TRUE(washing->is_invoking("Show_Congratulations_Panel")) << "the truck drives off";
}

TEST_F(WashingTest, AHandleLetGoReturnsWithTheWrongSoundAndTheCallToWashFollows) {
  open_construction_wash();
  start_water_stage();
  wait(1.2);  // the handle has started, the stage's call to wash has begun
  GameObject& handle = *holder().Water_Tool;
  auto& drag_handle = *handle.get_component<Drag_Washing>();
  const Vec3 start = handle.transform().position();
  // The drag component keeps the handle's starting place, which is where a release away from the
  // truck sends it back.
  EXPECT_EQ(drag_handle.pos, start);
  const Vec2 at = *touches().world_to_pixel(start.xy());
  touches().press(at);
  engine.step_frame();
  EXPECT_FALSE(handle.parent()->get_component<SpriteRenderer>()->enabled()) << "its slot's picture is off";
  EXPECT_TRUE(engine.find("Water_Spray")) << "the spray shows";
  EXPECT_TRUE(washing->Water_Pipe_Sound->is_playing());
  EXPECT_FALSE(washing->Water_HandIndication->active_self());
  EXPECT_EQ(engine.journal().of_type("vibrate").size(), 1u);
  wait(0.25);
  EXPECT_FLOAT_EQ(handle.transform().local_scale().x, 110);
  touches().move(at + Vec2{-300, 300});
  engine.step_frame();
  // On this screen one pixel equals one world unit, so 300 pixels of finger travel move the handle
  // by 300.
  EXPECT_NEAR(handle.transform().position().x, start.x - 300, 1) << "it follows the finger";
  // Silences the call that began with the stage, so that a playing sound further down can only be
  // the one started by the release.
  washing->Time_To_Wash_Vehicle_Sound->stop();
  touches().release(at + Vec2{-300, 300});
  engine.step_frame();
  EXPECT_EQ(handle.transform().position(), start);
  EXPECT_TRUE(washing->Wrong_Sound->is_playing());
  EXPECT_FALSE(washing->Water_Pipe_Sound->is_playing());
  EXPECT_FALSE(engine.find("Water_Spray"));
  EXPECT_TRUE(handle.parent()->get_component<SpriteRenderer>()->enabled());
  // The two waits bracket the half second: silent at 0.4 s, playing by 0.55 s. The handle has also
  // shrunk from its held size of 110 back to 100.
  wait(0.4);
  EXPECT_FALSE(washing->Time_To_Wash_Vehicle_Sound->is_playing());
  wait(0.15);
  EXPECT_TRUE(washing->Time_To_Wash_Vehicle_Sound->is_playing()) << "half a second after the release";
  EXPECT_EQ(handle.transform().local_scale(), (Vec3{100, 100, 1}));
}

TEST_F(WashingTest, WithNoCategoryNoTruckOrToolShowsAndTheHintWaitsForTheButtons) {
  // Keeps the usual level names and leaves out the category, so no truck is chosen while the hint,
  // bar and skip button still appear.
  open("Washing", Category::None, 0, kWashing.level, kWashing.next_scene);
  washing = Washing::instance.get();
  wait(2.5);
  EXPECT_EQ(Time::time_scale(), 5);
  for (const auto& truck : washing->Construction_Truck_Array) EXPECT_FALSE(truck->active_self());
  EXPECT_EQ(engine.find("WaterPipe Handle"), nullptr);
  EXPECT_TRUE(washing->Water_HandIndication->active_self());
  EXPECT_TRUE(washing->WorkingShow_Filling_BarHolder_01->active_self());
  EXPECT_TRUE(washing->Skip_Button_02->active_self());
}

TEST_F(WashingTest, TheHoldersCountOfSpotsIsWrittenAfterItStartsAndATapOnTheTruckLetsTheWaterRunByItself) {
  open_construction_wash();
  start_water_stage();
  // Zero at first although the truck has four spots. Code that needs the count has to wait until
  // the holder has written it.
  EXPECT_EQ(holder().Bubbles_Counter, 0);
  wait(1.6);
  EXPECT_EQ(Washing_Working::instance.get(), &holder()) << "the chosen truck's holder starts first";
  EXPECT_EQ(holder().Bubbles_Counter, 4);
  ASSERT_TRUE(tap("MainCollider"));
  // The tap starts a fade of 4 s. The checks at 3.8 s and 4.1 s lie on either side of its end, and
  // no further contact is needed to finish the stage.
  wait(3.8);
  EXPECT_FALSE(washing->water_done()) << "the dirt fades in 4 s";
  wait(0.3);
  EXPECT_FLOAT_EQ(alpha(holder().Dirt_Layer), 0);
  EXPECT_TRUE(washing->water_done());
  EXPECT_TRUE(holder().Shampoo_Tool->active_self());
}

}  // namespace

namespace {

// The camera keeps the height in view, so narrower screens lose the sides and smaller ones put more
// world units in a pixel, while the handles keep their grab shift in pixels.
class WashingOnScreens : public testing_support::OnScreens<WashingTest> {};

// Runs every WashingOnScreens test once per screen shape, with the shape in the test's name.
INSTANTIATE_TEST_SUITE_P(Screens, WashingOnScreens,
                         testing::Values(testing_support::kFullHd, testing_support::kWide,
                                         testing_support::kFiveByFour, testing_support::kFourByThree),
                         testing_support::screen_name);

TEST_P(WashingOnScreens, TheShampooHandleIsInReachAndItsEndGoesWhereTheChildAims) {
  open_construction_wash(1);
  start_water_stage();
  washing->end_water_stage(nullptr);
  wait(0.2);
  const std::string spot = scenes::numbered("Bubble_Spot_", 4);
  // Aims with the handle's ShampooCollider instead of the grabbed point, since the distance
  // between them in world units changes with the screen.
  ASSERT_TRUE(drag_onto("Shampoo Handle", "ShampooCollider", spot)) << "the handle and the spot are on screen";
  EXPECT_EQ(engine.find(spot)->tag(), "Untagged");
  // One spot of four gives 0.25. A higher fill would mean the handle brushed a neighbouring spot
  // on its way.
  EXPECT_NEAR(fill(washing->WorkingShow_Filling_Bar_02), 0.25f, 1e-5) << "that spot alone";
}

TEST_P(WashingOnScreens, TheChildsPlanWashesTheTruckAndTheLevelMovesOn) {
  open_construction_wash(1);
  play_child_plan("Washing");
  // The plan may return before the drive-off is over, so the hand-over is waited for and not
  // checked at once.
  EXPECT_TRUE(run_until([&] { return handed_over_to("Assembling"); })) << loadingScene::sceneToBeLoad;
  EXPECT_EQ(keys::read_int("SkipLevel_Washing_Construction Scene 02"), 1);
}

}  // namespace
