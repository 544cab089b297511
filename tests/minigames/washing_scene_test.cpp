/*
 * Plays the washing mini-game from stored progress through soap, shower and drying to the
 * hand-over to the next scene, and also covers its early exits, pause and mask variant. A test
 * first stores the truck and level keys, then boots the scene, which reads them when it starts.
 * play_plan() ranges follow on from one another, so a later stage needs the earlier ones played
 * first. Between ranges, run() and run_until() give tools and the truck time to move. Routing is
 * checked through LoadingScene's target and the stored keys.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/minigame_scene_fixture.h"
#include "minigames/tools/DragScript.h"
#include "minigames/tools/collisionScript.h"
#include "minigames/vehicle/CarController.h"
#include "minigames/washing/washingScene.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/core/journal_entry.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/canvas_group.h"
#include "scenes/aimed_drag.h"
#include "scenes/scene_table.h"
#include "shell/AdsIdsDef.h"
#include "shell/Game_AdsManager_Values.h"
#include "shell/loadingScene.h"
#include "shell/progression_keys.h"
#include "support/screens.h"
#include "support/test_engine.h"

using namespace engine;
namespace keys = progression;

namespace {

// Holds the running scene's controller in `washing`, which is null until boot() has run.
class WashingSceneTest : public testing_support::MinigameSceneTest {
 protected:
  WashingSceneTest()
      : MinigameSceneTest("Washing", {"LoadingScene", "MainMenu", "Assembling", "Fueling", "Destruction Scene 02"}) {}

  // A construction level that heads to the first level's second mission, with its truck stored.
  void open_construction_wash(int truck = 1, const char* level = "Construction Scene 01") {
    // The truck and both level keys must be stored before boot(), since the scene's start picks
    // the truck from them. With the defaults the wash follows Construction Scene 02, and finishing
    // it moves both keys on to 03.
    choose_truck(true, truck);
    keys::write_string(keys::Next_Scene_Automatically, level);
    keys::write_string(keys::Next_Scene, "Construction Scene 02");
    boot();
  }
  // Boots the scene for what is stored and runs its start.
  void boot() {
    boot_scene();
    // The pointer is fetched again on each boot, so a test that opens the scene repeatedly does
    // not keep the controller of the scene it has left.
    washing = washingScene::instance.get();
  }

  // Dereferences without a check, so it needs a truck to have been set up.
  [[nodiscard]] CarController& car() { return *washing->carMainBody->get_component<CarController>(); }
  [[nodiscard]] float bar() { return washing->progressBar->get_component<Image>()->fill_amount(); }

  washingScene* washing = nullptr;
};

TEST_F(WashingSceneTest, TheTruckDrivesInAndParksAtTheBoundaryWhereTheToolsAppear) {
  open_construction_wash(1);
  EXPECT_EQ(washing->currentTruckIndex, 4) << "truck 1 is entry 4";
  ASSERT_TRUE(washing->carMainBody);
  EXPECT_TRUE(washing->myTrucks[4].truckModel->active_self());
  EXPECT_FALSE(washing->myTrucks[0].truckModel->active_self());
  EXPECT_FALSE(engine.find("Soap_Machine"));
  ASSERT_TRUE(engine.run_until([&] { return engine.find("Soap_Machine") != nullptr; }, 15));
  EXPECT_TRUE(car().applyInstantBrake);
  EXPECT_FALSE(engine.find("Stop_Boundary")->get_component<BoxCollider2D>()) << "it stops the truck once";
  // The brake has only just been applied; the truck gets two seconds to settle before its position
  // is sampled, then two more in which any creeping would show.
  run(2);
  const float parked = washing->carMainBody->transform().position().x;
  run(2);
  EXPECT_NEAR(washing->carMainBody->transform().position().x, parked, 1);
  EXPECT_TRUE(washing->is_invoking("showHandTutorial"));
}

TEST_F(WashingSceneTest, TheChildWashesTheTruckStageByStageAndTheLevelMovesOn) {
  open_construction_wash(1);
  truckItems& truck = *washing->current_truck();
  play_plan(0, 2);
  ASSERT_TRUE(engine.find("Soap_Machine"));

  // Soap: the stage ends on the spot after which fewer than the threshold remain.
  play_plan(2, 3);
  run(0.6);
  EXPECT_LT(static_cast<int>(truck.soapBubbles.size()), truck.thresholdValue);
  EXPECT_FALSE(engine.find("Soap_Machine")) << "the soap gun shrank away";
  EXPECT_FALSE(washing->isThresholdValueAchieve) << "consumed by the controller";
  // The step is worked out anew for the shower from the spots that got foam: with one of eight
  // left it is 1/7, so seven rinsed spots fill the bar. At the start it was based on the threshold
  // instead, 1/6 for a threshold of 2.
  EXPECT_FLOAT_EQ(washing->progressAmount, 1.0f / (8 - static_cast<float>(truck.soapBubbles.size())));
  EXPECT_TRUE(truck.waterDropsObject[0]->active_self());

  // Shower: the bar fills, the dryer comes in.
  play_plan(3, 5);
  EXPECT_TRUE(washing->showerMachine->get_component<collisionScript>()->isWashed);
  EXPECT_FALSE(washing->showerMachine->active_self());
  // Leaves time for the dryer to slide in, as its position is compared with the end of that move.
  run(1.2);
  EXPECT_NEAR(washing->drySpinner->transform().local_position().x, 790, 1);
  EXPECT_TRUE(washing->drySpinner->get_component<DragScript>()->enabled());
  EXPECT_FALSE(truck.soapPartsParent->active_self());

  // Drying: rubbing fills the bar and the water drops fade; at a full bar the wash ends once.
  play_plan(5, 7);
  EXPECT_GT(bar(), 0);
  // The fade sits on the drops' parent, so one alpha covers the drops beneath it. It mirrors the
  // bar: a fill of 0.25 gives an alpha of 0.75.
  const float alpha = truck.waterDropsObject[0]->parent()->get_component<CanvasGroup>()->alpha();
  EXPECT_NEAR(alpha, 1 - bar(), 1e-4);
  play_plan(7, 16);
  EXPECT_TRUE(washing->drying_done());
  EXPECT_EQ(washing->drySpinner->get_component<DragScript>(), nullptr) << "the dryer's drag is removed";

  // Drive-off and the routing on to the next level.
  ASSERT_TRUE(engine.run_until([&] { return Scenes::active_name() == "LoadingScene"; }, 15));
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Assembling");
  EXPECT_EQ(keys::read_string(keys::Next_Scene_Automatically), "Construction Scene 03");
  EXPECT_EQ(keys::read_string(keys::Next_Scene), "Construction Scene 03");
  EXPECT_EQ(keys::read_int(keys::Selected_Construction_Truck), 2);
  // The key is built from the old Next_Scene value, Construction Scene 02, not from the new 03
  // stored above.
  EXPECT_EQ(keys::read_int("SkipLevel_Washing_Construction Scene 02"), 1) << "named by the level the wash follows";
  EXPECT_EQ(keys::read_int("Washingstart"), 1);
  EXPECT_EQ(keys::read_int("oilTankerCurrentLevel"), 1);
  EXPECT_EQ(keys::read_int("currentAssembleTruckIndex"), 1);
}

}  // namespace

namespace {

TEST_F(WashingSceneTest, TheShowerStageEndsOnceWhileTheBarStaysFull) {
  open_construction_wash(1);
  play_plan(0, 3);
  run(0.6);
  collisionScript& shower = *washing->showerMachine->get_component<collisionScript>();
  // Puts the shower in place at once instead of waiting for its slide.
  washing->showerMachine->transform().set_local_position({0, 0, 0});  // came in
  washing->targetAmountWater = 1;  // the bar is full
  truckItems& truck = *washing->current_truck();
  // Two foam spots reached after the bar is full: the dryer is brought in only once.
  for (int i = 0; i < 2; ++i) {
    GameObject& spot = *truck.soapParts[static_cast<std::size_t>(i)];
    spot.get_component<CircleCollider2D>()->set_enabled(true);
    // Calling the handler directly reports the contact without needing a physics overlap, so both
    // contacts surely arrive with the bar full.
    shower.on_trigger_enter_2d(*spot.get_component<CircleCollider2D>());
  }
  EXPECT_TRUE(shower.isWashed);
  // A second end of the stage would start another move on the same transform and raise this count.
  EXPECT_EQ(tween::count(washing->drySpinner->transform()), 1) << "one move of the dryer";
}

TEST_F(WashingSceneTest, TheDryingEndRunsOnceWhateverKeepsFeedingTheBar) {
  open_construction_wash(1);
  play_plan(0, 6);
  washing->disableWaterDrops(1);
  ASSERT_TRUE(washing->drying_done());
  // Taken after the first full bar, so the tweens of the one proper ending are included and only
  // extra ones would change the number.
  const int routines_after_end = tween::count(washing->drySpinner->transform());
  washing->disableWaterDrops(1);
  // A fill beyond 1 must be ignored just like an exact 1 once drying has ended.
  washing->disableWaterDrops(1.2f);
  EXPECT_EQ(tween::count(washing->drySpinner->transform()), routines_after_end) << "no second drive-off";
  ASSERT_TRUE(engine.run_until([&] { return Scenes::active_name() == "LoadingScene"; }, 15));
  EXPECT_EQ(keys::read_int("oilTankerCurrentLevel"), 1) << "one wash counted";
}

TEST_F(WashingSceneTest, WithNoCategoryNoTruckIsShownAndHomeLeavesForTheMenu) {
  // Boots without choose_truck(), so no category is stored.
  boot();
  expect_no_truck_set_up(*washing);
  play_plan(0, 100);  // the child waits, finds nothing to wash and goes home
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(loadingScene::sceneToBeLoad, "MainMenu");
  // Entries without an event field read as an empty string and pass, as does a journal with no
  // analytics entries.
  for (const auto& entry : engine.journal().of_type("analytics"))
    EXPECT_NE(entry.fields.value("event", ""), "GameData") << "no custom event without a category";
}

TEST_F(WashingSceneTest, TheBackButtonGoesForwardAndHomeAndRestartGoThroughTheHub) {
  struct Exit {
    const char* button;
    const char* target;
  };
  for (const Exit& exit : {Exit{"backBtnFun", "Assembling"}, Exit{"homeBtnFun", "MainMenu"},
                           Exit{"restartTheScene", "Washing"}, Exit{"Home_Button_Clicked", "MainMenu"}}) {
    SCOPED_TRACE(exit.button);
    // Every exit leaves the scene, so each one starts from a freshly opened wash.
    open_construction_wash(1);
    washing->call_method(exit.button);
    // These exits involve no drive-off, so two seconds are enough where a finished wash is given
    // fifteen.
    ASSERT_TRUE(engine.run_until([&] { return Scenes::active_name() == "LoadingScene"; }, 2));
    EXPECT_EQ(loadingScene::sceneToBeLoad, exit.target);
  }
}

TEST_F(WashingSceneTest, ADestructionWashKeepsTheSoapHintRunningBesideTheShowers) {
  choose_truck(false, 2);
  keys::write_string(keys::Next_Scene_Automatically, "Destruction Scene 03");
  keys::write_string(keys::Next_Scene, "Destruction Scene 03");
  boot();
  EXPECT_EQ(washing->currentTruckIndex, 4) << "destruction truck 2 is entry 4";
  play_plan(0, 3);
  run(0.6);
  EXPECT_TRUE(washing->is_invoking("showHandTutorial")) << "the soap hint was not cancelled";
  // isWashingComplete() does more than answer: on a full bar it also cancels the repeating hint.
  // The hint must therefore be checked before the call, and the bar filled by hand first.
  washing->progressBar->get_component<Image>()->set_fill_amount(1);
  EXPECT_TRUE(washing->isWashingComplete());
  EXPECT_FALSE(washing->is_invoking("showHandTutorial")) << "one cancel stops both repeats";
}

// One soap threshold with its expected outcome for a truck of eight spots. The step is 1 / (8 -
// threshold): 2 gives 1/6 and 0 gives 1/8, while 8 would divide by zero and gives 1 instead. The
// stage ends once fewer spots than the threshold remain, so 2 leaves 1 and 8 leaves 7; no count is
// below 0, so that case ends at 0 spots.
struct ThresholdCase {
  const char* name;
  int threshold;
  float step;     // the bar's step per covered spot
  int spots_left; // when the soap stage ended
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class SoapThresholdTest : public WashingSceneTest, public testing::WithParamInterface<ThresholdCase> {};

INSTANTIATE_TEST_SUITE_P(
    Thresholds, SoapThresholdTest,
    testing::Values(ThresholdCase{"UsualThresholdEndsBelowIt", 2, 1.0f / 6, 1},
                    ThresholdCase{"ZeroEndsWhenNoSpotIsLeft", 0, 1.0f / 8, 0},
                    ThresholdCase{"AtTheSpotCountTheFirstSpotFillsTheBar", 8, 1, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SoapThresholdTest, TheSoapStageEndsOnceAtItsThreshold) {
  choose_truck(true, 1);
  // Boots directly rather than through open_construction_wash(), because the threshold has to
  // change after the scene is loaded but before the frame that starts it and computes the step.
  engine.boot("Washing");
  washing = Engine::current().find_object_of_type<washingScene>();
  washing->myTrucks[4].thresholdValue = GetParam().threshold;  // before the scene starts
  engine.step_frame();
  EXPECT_FLOAT_EQ(washing->progressAmount, GetParam().step);
  play_plan(0, 3);
  run(0.6);
  truckItems& truck = *washing->current_truck();
  EXPECT_EQ(static_cast<int>(truck.soapBubbles.size()), GetParam().spots_left);
  EXPECT_FALSE(engine.find("Soap_Machine")) << "the stage ended";
  // Bringing the shower in twice would leave two moves on its transform.
  EXPECT_EQ(tween::count(washing->showerMachine->transform()), 1) << "the shower came in once";
}

}  // namespace

namespace {

TEST_F(WashingSceneTest, ASkipRewardInWashingEndsItLikeAFinishedWash) {
  // The instance is static and outlives a test, so it is cleared here to start without an earlier
  // holder and again at the end to leave none behind.
  Game_AdsManager_Values::instance = nullptr;
  auto& holder = engine.create_object("Holder").add_component<Game_AdsManager_Values>();
  open_construction_wash(1);
  // Names the scene the reward applies to; the callback reads it, so it must be stored first.
  keys::write_string(keys::Rewarded_Skip_Scene_Name, "Washing");
  holder.Rewarded_CallBack();
  // One frame suffices, because the skip does not wait for the truck to drive off.
  engine.step_frame();
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Assembling");
  EXPECT_EQ(keys::read_string(keys::Next_Scene_Automatically), "Construction Scene 03");
  EXPECT_EQ(keys::read_int(keys::Selected_Construction_Truck), 2);
  Game_AdsManager_Values::instance = nullptr;
}

}  // namespace

namespace {

TEST_F(WashingSceneTest, PauseHoldsTheSceneAndItsBackButtonResumesAndClosesThePanel) {
  open_construction_wash(1);
  washing->pausePanel->set_active(true);
  washing->call_method("pausBtnFun");
  EXPECT_EQ(Time::time_scale(), 0);
  // Sampled while the truck is still driving in, so a clock that kept running would change it
  // within the next second.
  const float x = washing->carMainBody->transform().position().x;
  run(1);
  EXPECT_EQ(washing->carMainBody->transform().position().x, x) << "the truck holds still";
  washing->call_method("pauseBackBtn");
  EXPECT_EQ(Time::time_scale(), 1);
  // The panel closes over time, which passes again only now that the time scale is back at 1.
  run(0.6);
  EXPECT_FALSE(washing->pausePanel->active_self());
  EXPECT_EQ(washing->gameplayCanvas->sort_order(), 2);
}

}  // namespace

namespace {

TEST_F(WashingSceneTest, TheMaskWayEndsAfterItsStampsAndDrivesOffWithoutShowerOrDrying) {
  open_construction_wash(1);
  truckItems& truck = *washing->current_truck();
  // Two stamps end the wash. The truck and the stamper must share the same mask, position and
  // clone parent, as both refer to them.
  truck.thresholdValue_water = 2;
  truck.dirtMask = &engine.create_object("Dirt_Mask").add_component<SpriteMask>();
  truck.dirtMaskPos = &engine.create_object("Dirt_Mask_Pos");
  truck.dirtMaskClones = &engine.create_object("Dirt_Mask_Clones");
  collisionScript& stamper = *engine.find("Dry_Spinner_Trigger")->get_component<collisionScript>();
  stamper.dirtMask = truck.dirtMask;
  stamper.dirtMaskPos = truck.dirtMaskPos;
  stamper.dirtMaskClones = truck.dirtMaskClones;
  // The tools appear when the truck has parked, so the stamping starts from a standing truck.
  ASSERT_TRUE(engine.run_until([&] { return engine.find("Soap_Machine") != nullptr; }, 15));
  stamper.call_method("generateDirtSpriteMask");
  EXPECT_EQ(truck.dirtMaskClones->child_count(), 1);
  EXPECT_FALSE(washing->is_invoking("showSpinnerTuto"));
  stamper.call_method("generateDirtSpriteMask");  // the stamp that makes the count equal to the limit
  // Two calls leave the count at 3, so it runs ahead of the number of stamps and should not be
  // read as that number.
  EXPECT_EQ(stamper.count, 3);
  ASSERT_TRUE(engine.run_until([&] { return Scenes::active_name() == "LoadingScene"; }, 15));
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Assembling");
  EXPECT_FALSE(stamper.isWashed) << "no shower stage";
}

}  // namespace

namespace {

// The camera keeps the world's height in view: narrower screens lose the sides, smaller ones put more
// world units in a pixel.
class WashingOnScreens : public testing_support::OnScreens<WashingSceneTest> {
 protected:
  // Tests a single point of the object, with the screen's edges included, so a tool that is partly
  // cut off can still pass. A missing object or one without a screen point counts as off screen.
  [[nodiscard]] bool on_screen(const std::string& name) {
    const GameObject* object = engine.find(name);
    if (!object) return false;
    const std::optional<Vec2> pixel = engine.system<EventSystem>().screen_point_of(*object);
    return pixel && pixel->x >= 0 && pixel->y >= 0 && pixel->x <= static_cast<float>(GetParam().width) &&
           pixel->y <= static_cast<float>(GetParam().height);
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, WashingOnScreens,
                         testing::Values(testing_support::kFullHd, testing_support::kWide,
                                         testing_support::kFiveByFour, testing_support::kFourByThree),
                         testing_support::screen_name);

// Each tool is on the screen when its stage begins, and the child's plan washes the truck to the
// hand-over to the next mini-game.
TEST_P(WashingOnScreens, TheChildReachesEveryToolAndTheWashHandsOverToAssembling) {
  open_construction_wash(1);
  play_plan(0, 2);
  EXPECT_TRUE(on_screen("Soap_Machine"));
  play_plan(2, 4);
  // Being active only means that the shower has started to come in; the run after this gives it
  // time to arrive before its place is checked.
  ASSERT_TRUE(engine.run_until([&] { return washing->showerMachine->active_self(); }, 3)) << "the soap stage ended";
  run(1.2);
  EXPECT_TRUE(on_screen("Shower_Machine"));
  play_plan(4, 6);
  // The drag is switched on when the dryer is ready for use, so its place can be checked without a
  // further wait.
  ASSERT_TRUE(engine.run_until([&] { return washing->drySpinner->get_component<DragScript>()->enabled(); }, 3))
      << "the shower stage ended";
  EXPECT_TRUE(on_screen("Dry_Spinner"));
  // Going by the plan's own size plays the remaining steps even if the plan grows.
  play_plan(6, table.child_plan("Washing")->size());
  EXPECT_TRUE(washing->drying_done());
  ASSERT_TRUE(engine.run_until([&] { return Scenes::active_name() == "LoadingScene"; }, 15));
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Assembling");
  EXPECT_EQ(keys::read_string(keys::Next_Scene_Automatically), "Construction Scene 03");
}

}  // namespace
