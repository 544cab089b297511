/*
 * Plays the Assembling scene in a running engine through scripted touches and checks the truck,
 * the waiting parts, the stored keys and the scene that comes next. A test stores its truck and
 * progress first, boots the scene, drags parts or calls the controller, and lets game time pass
 * before it looks at the result. Keys written after the boot only count on the next visit. Leaving
 * is recognised by the loading scene being active with the expected destination in its static
 * field.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/assembling/assembleScene.h"
#include "minigames/dragdrop/DragDropManager.h"
#include "minigames/dragdrop/ObjectSettings.h"
#include "minigames/dragdrop/PanelSettings.h"
#include "minigames/minigame_scene_fixture.h"
#include "minigames/vehicle/CarController.h"
#include "platform/core/facades.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "scenes/scene_table.h"
#include "shell/AdsIdsDef.h"
#include "shell/loadingScene.h"
#include "shell/progression_keys.h"
#include "shell/skip_routes.h"
#include "support/screens.h"
#include "support/test_engine.h"

namespace scenes {
// Declared here so the empty-truck test can build the regular scene and then alter it.
void build_assembling_scene(engine::Engine& e);
}

using namespace engine;
namespace keys = progression;

namespace {

class AssemblingSceneTest : public testing_support::MinigameSceneTest {
 protected:
  AssemblingSceneTest() : MinigameSceneTest("Assembling", {"LoadingScene", "MainMenu", "Fueling", "Washing"}) {}

  // Both choices are stored before boot. The construction scene's name also ends up in the
  // SkipLevel key that the drive-off writes, which is why the first test can check that key by its
  // full name.
  void open_construction(int truck = 1) {
    choose_truck(true, truck);
    keys::write_string(keys::Next_Scene, "Construction Scene 01");
    boot();
  }
  // The first call boots the engine and later calls load into the same one, so a test can visit
  // the scene several times with its stored keys kept. The controller is fetched again each time,
  // because the previous one belonged to the scene that was left.
  void boot(const char* scene = "Assembling") {
    if (booted_) engine.scenes().load(scene);
    else engine.boot(scene);
    booted_ = true;
    engine.step_frame();
    engine.step_frame();
    assembling = assembleScene::instance.get();
  }
  // A failed ASSERT ends only this helper, not the calling test, which goes on to its own checks.
  void drag(const std::string& from, const std::string& to) {
    ASSERT_TRUE(touches().drag(from, to)) << from;
    finish_gesture();
  }
  // Plays the child plan while the scene lasts; every part the plan drags is there to take.
  void play_plan_checking_drags() {
    // The plan can be longer than the scene, since the truck may drive off before the last step;
    // the check ahead of each step ends the loop then. Only drags must find their target, and the
    // result of other steps is ignored.
    for (const scenes::ChildStep& step : *table.child_plan("Assembling")) {
      if (!in_scene()) return;
      const bool aimed = play_step(step);
      if (step.kind == scenes::ChildStep::Kind::Drag) {
        ASSERT_TRUE(aimed) << step.target;
      }
    }
  }
  [[nodiscard]] float bar() { return assembling->progressBar->get_component<Image>()->fill_amount(); }
  // The destination is compared only once the loading scene is active. It is a static field and
  // may still name an earlier trip, so on its own it proves nothing.
  [[nodiscard]] bool left_for(const std::string& scene, double within) {
    return engine.run_until([&] { return Scenes::active_name() == "LoadingScene"; }, within) &&
           loadingScene::sceneToBeLoad == scene;
  }

  // Null until boot, and valid only while the scene it was read from is loaded.
  assembleScene* assembling = nullptr;
  bool booted_ = false;
};

TEST_F(AssemblingSceneTest, TheChildFitsEveryPartAndTheTruckDrivesOffToFueling) {
  open_construction(1);
  ASSERT_NE(assembling, nullptr);
  // The stored truck number is not an index: construction truck 1 uses entry 4.
  EXPECT_EQ(assembling->currentTruckIndex, 4);
  truck_RB& truck = assembling->current_truck();
  EXPECT_TRUE(truck.truckModel->active_self());
  EXPECT_TRUE(truck.gridItems->active_self());
  EXPECT_FALSE(assembling->truckItems[0].truckModel->active_self());
  run(1.2);
  // The waiting column has places 220 apart: 250, 30 and -190.
  ASSERT_EQ(assembling->assemblingOBJs_yAxis, (std::vector<float>{250, 30, -190}));

  drag("Part_01", "Slot_01");
  run(0.2);
  EXPECT_FALSE(assembling->canvasGroup->blocks_raycasts()) << "no input while the part flies";
  run(1.5);
  EXPECT_TRUE(assembling->canvasGroup->blocks_raycasts());
  EXPECT_NEAR(bar(), 1.0f / 3, 1e-4);
  GameObject& slot = *engine.find("Slot_01");
  // A filled slot gives up its original Id.
  EXPECT_EQ(slot.get_component<PanelSettings>()->Id, "used");
  ASSERT_TRUE(slot.get_component<Image>()->sprite().has_value());
  EXPECT_EQ(slot.get_component<Image>()->sprite()->name, "T04_Cabin") << "the slot shows the part";
  EXPECT_EQ(assembling->waiting_parts().size(), 2u);
  // The entry turns null instead of being removed, so code that walks AllObjects must expect gaps.
  EXPECT_EQ(DragDropManager::DDM->AllObjects[0], nullptr) << "the placed part is used up";
  // Part_02 waited at 30 and has moved up to the place Part_01 left.
  EXPECT_NEAR(engine.find("Part_02")->transform().local_position().y, 250, 0.5) << "the column closed up";

  drag("Part_02", "Slot_02");
  run(1.2);
  drag("Part_03", "Part_03");  // released where it was taken: it still flies to its slot
  run(1.2);
  EXPECT_NEAR(bar(), 1, 1e-4);
  EXPECT_TRUE(assembling->waiting_parts().empty());
  EXPECT_FALSE(truck.truckItems[0]->simulated()) << "the ramp first goes down";
  // The end runs in stages: the ramp moves while the truck's body is not simulated, then physics
  // takes over, and the car controller is switched on later still. Each wait lands inside one
  // stage, so changed timings in the scene need new waits here.
  run(4.6);
  EXPECT_TRUE(truck.truckItems[0]->simulated()) << "the drive-off began";
  EXPECT_FALSE(assembling->is_invoking("showTutoFast")) << "every hint call is cancelled";
  run(5);
  EXPECT_TRUE(truck.truckItems[0]->get_component<CarController>()->enabled()) << "the truck drives";
  ASSERT_TRUE(left_for("Fueling", 8));
  EXPECT_EQ(keys::read_int("Assemblingstart"), 1);
  EXPECT_EQ(keys::read_int("SkipLevel_Assembling_Construction Scene 01"), 1);
}

TEST_F(AssemblingSceneTest, TheChildsPlanPlaysTheSceneToFueling) {
  open_construction(6);
  play_plan_checking_drags();
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Fueling");
}

// The camera keeps the world's height in view: narrower screens lose the sides, smaller ones put more
// world units in a pixel. Every part and slot stays in reach and the plan still plays to Fueling.
class AssemblingOnScreens : public testing_support::OnScreens<AssemblingSceneTest> {};

TEST_P(AssemblingOnScreens, TheChildsPlanPlaysTheSceneToFueling) {
  open_construction(6);
  play_plan_checking_drags();
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Fueling");
}

INSTANTIATE_TEST_SUITE_P(Screens, AssemblingOnScreens,
                         testing::Values(testing_support::kWide, testing_support::kFiveByFour,
                                         testing_support::kFourByThree),
                         testing_support::screen_name);

using testing_support::TruckEntry;

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would add a second copy of that base.
class TruckChoice : public AssemblingSceneTest, public testing::WithParamInterface<TruckEntry> {};

TEST_P(TruckChoice, TheStoredTruckPicksTheEntryAndAnIndexOutsideTheListsTheFirst) {
  const TruckEntry& c = GetParam();
  choose_truck(c.construction, c.stored);
  boot();
  EXPECT_EQ(assembling->currentTruckIndex, c.entry);
  EXPECT_TRUE(assembling->current_truck().truckModel->active_self());
  drag("Part_01", "Slot_01");
  run(1.5);
  EXPECT_EQ(assembling->waiting_parts().size(), 2u) << "the truck in use takes its part";
}

// Each row holds a name, the construction flag, the stored truck and the expected entry. Several
// trucks share an entry, as construction 5 and 7 both use 3. The last three rows fall back to
// entry 0, for a number past the lists, an entry with no truck and a negative number.
INSTANTIATE_TEST_SUITE_P(Cases, TruckChoice,
                         testing::Values(TruckEntry{"Construction5", true, 5, 3}, TruckEntry{"Construction7", true, 7, 3},
                                         TruckEntry{"Construction8", true, 8, 8}, TruckEntry{"Destruction2", false, 2, 4},
                                         TruckEntry{"Destruction3", false, 3, 4}, TruckEntry{"Destruction5", false, 5, 7},
                                         TruckEntry{"BeyondTheLists", true, 42, 0},
                                         TruckEntry{"EntryWithoutTruck", false, 9, 0},
                                         TruckEntry{"Negative", true, -3, 0}),
                         testing_support::truck_entry_name);

TEST_F(AssemblingSceneTest, ATruckWithNoWaitingPartsGoesStraightToTheRamp) {
  // Builds the normal scene and strips every entry of its parts during the build, before the
  // controller starts. The lists are cleared as well as the objects destroyed, so the controller
  // counts no parts at all.
  engine.scenes().register_scene("Assembling Empty", [](Engine& e) {
    scenes::build_assembling_scene(e);
    for (assembleObj& entry : Objects::find_object_of_type<assembleScene>()->assemblingOBJs) {
      for (const Ref<GameObject>& part : entry.assemblingOBJs) Objects::destroy(*part);
      entry.assemblingOBJs.clear();
    }
  });
  boot("Assembling Empty");
  EXPECT_FLOAT_EQ(assembling->progressAmount, 1);
  EXPECT_TRUE(left_for("Fueling", 16));
}

TEST_F(AssemblingSceneTest, TakingOutTheMiddlePartMovesOnlyTheOneBelowIt) {
  open_construction(1);
  run(1.2);
  drag("Part_02", "Slot_02");
  run(1.2);
  EXPECT_NEAR(engine.find("Part_01")->transform().local_position().y, 250, 0.5);
  // The third part rises from -190 to 30, the place Part_02 left, while the first stays at 250.
  const Vec3 third = engine.find("Part_03")->transform().local_position();
  EXPECT_NEAR(third.x, 116, 0.5);
  EXPECT_NEAR(third.y, 30, 0.5);
}

TEST_F(AssemblingSceneTest, APartReleasedWithNoFreeSlotGoesHomeAndTheHintStartsAgain) {
  open_construction(1);
  run(1.2);
  // Dropping on the wrong slot is not enough to fail, since a part released anywhere still flies
  // to its own slot. Switching that slot off leaves Part_01 nowhere to go.
  engine.find("Slot_01")->set_active(false);
  // With the pending hint cancelled here, a hint found waiting at the end can only come from the
  // failed drop.
  assembling->cancelTheTutoInvoke();
  const Vec3 home = engine.find("Part_01")->transform().position();
  drag("Part_01", "Slot_02");
  run(1);
  EXPECT_NEAR(engine.find("Part_01")->transform().position().x, home.x, 0.5);
  EXPECT_NEAR(engine.find("Part_01")->transform().position().y, home.y, 0.5);
  EXPECT_EQ(assembling->waiting_parts().size(), 3u);
  EXPECT_TRUE(assembling->is_invoking("showTutoFast"));
  EXPECT_TRUE(engine.find("Part_01")->get_component<ObjectSettings>()->UserControl);
}

TEST_F(AssemblingSceneTest, TheHintShowsTheFirstPartTravellingToItsSlotAndPutsItBack) {
  open_construction(1);
  GameObject& part = *engine.find("Part_01");
  const Vec3 home = part.transform().position();
  const Vec3 size = part.transform().local_scale();
  // This moment falls in the middle of the hint's travel; three seconds later the hint is over and
  // the part must be back at its old place and size.
  run(5.5);
  GameObject* hand = engine.find("GridForItems/tutoHand");
  ASSERT_NE(hand, nullptr) << "the hand shows";
  EXPECT_GT((part.transform().position() - home).length(), 10) << "the part is on its way";
  run(3);
  EXPECT_TRUE(part.active_self());
  EXPECT_NEAR((part.transform().position() - home).length(), 0, 0.5);
  EXPECT_NEAR((part.transform().local_scale() - size).length(), 0, 1e-4);
  EXPECT_FALSE(engine.find("GridForItems/tutoHand")) << "the hand hides until the next hint";
}

TEST_F(AssemblingSceneTest, TheNextButtonShowsOnTheVisitAfterTheTruckDroveOffButNotAfterASkip) {
  open_construction(1);
  assembling->Skip_Button_Clicked();
  ASSERT_TRUE(left_for("Fueling", 2));
  EXPECT_EQ(keys::read_int("Assemblingstart"), 0);
  boot();
  EXPECT_FALSE(assembling->nextBtn->active_self());
  // Stands in for a finished drive-off, which the skip above did not record.
  keys::write_int("Assemblingstart", 1);
  boot();
  EXPECT_TRUE(assembling->nextBtn->active_self());
}

// On a visit after the truck once drove off the next button shows; it must leave every waiting part
// reachable, or the child can never finish the truck by hand.
TEST_F(AssemblingSceneTest, WithTheNextButtonShownEveryPartStillGoesOntoTheTruck) {
  keys::write_int("Assemblingstart", 1);
  open_construction(1);
  ASSERT_TRUE(assembling->nextBtn->active_self());
  run(1.2);
  for (int part = 1; part <= 3; ++part) {
    const std::string number = "0" + std::to_string(part);
    drag("Part_" + number, "Slot_" + number);
    run(1.5);
    // The count falls from 3 to 2, 1 and 0 as the parts go on.
    EXPECT_EQ(assembling->waiting_parts().size(), 3u - static_cast<std::size_t>(part)) << "part " << part;
  }
  run(12);
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Fueling");
}

TEST_F(AssemblingSceneTest, HomeGoesToTheMenuAndRestartPlaysTheSceneAgainWithNothingStored) {
  open_construction(1);
  assembling->Home_Button_Clicked();
  ASSERT_TRUE(left_for("MainMenu", 1));
  boot();
  assembling->restartTheScene();
  ASSERT_TRUE(left_for("Assembling", 3));
  EXPECT_EQ(keys::read_int("Assemblingstart"), 0);
  EXPECT_EQ(keys::read_int("SkipLevel_Assembling_Construction Scene 01"), 0);
  boot();
  // Unlike Home_Button_Clicked, which goes to the menu, this one leads on to Fueling.
  assembling->homeBtnFun();
  EXPECT_TRUE(left_for("Fueling", 3)) << "the home button of the finished truck leads on";
}

TEST_F(AssemblingSceneTest, ASkipVideoRewardCompletesTheScene) {
  open_construction(1);
  keys::write_string("Rewarded_Skip_Scene_Name", "Assembling");
  // Runs the first route registered for this scene. If none exists nothing is completed, and the
  // final check fails.
  for (const SkipRoute& route : skip_routes())
    if (route.scene == "Assembling") {
      route.complete();
      break;
    }
  EXPECT_TRUE(left_for("Fueling", 1));
}

}  // namespace
