#include <string>

#include <gtest/gtest.h>

#include "minigames/dragdrop/DragDropManager.h"
#include "minigames/dragdrop/ObjectEvents.h"
#include "minigames/dragdrop/ObjectSettings.h"
#include "minigames/dragdrop/PanelSettings.h"
#include "minigames/tools/scene_partners.h"
#include "platform/core/facades.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/canvas.h"
#include "scenes/scene_kit.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// What a fueling controller and its fuel tank are asked by the nozzles, counted.
class CountingFuelScene : public Behaviour, public FuelNozzlePartner {
 public:
  int hides = 0, shows = 0, relays_removed = 0, pictures_off = 0, pump = 0, pump_hint = 0, hints = 0, sounds = 0,
      hands = 0, highlights = 0;
  void hideTheScreenIndicator() override { ++hides; }
  void showTheScreenIndicator() override { ++shows; }
  void dissableAllFuelNozels() override { ++relays_removed; }
  void deactivateAllNozels() override { ++pictures_off; }
  Vec3 returnNozelPosition() override { return {0, 40, 0}; }
  void enablePumpBtnForFuel() override { ++pump; }
  void startFuelPumpTuto() override { ++pump_hint; }
  void startTheTutoInvoke() override { ++hints; }
  void enableAssembledSound() override { ++sounds; }
  void dissbaleTheHand() override { ++hands; }
  // The co_return makes this a coroutine although it has nothing to wait for, so it ends as soon
  // as it has been counted.
  Routine highlightTheNozel() override {
    ++highlights;
    co_return;
  }
};

class CountingTank : public Behaviour, public TruckItemsPartner {
 public:
  int opened = 0;
  void openTankCap() override { ++opened; }
};

// The homes are 200 units apart and the nozzles 120 wide, which leaves a gap of 80, so a touch on
// one nozzle cannot land on the other.
constexpr Vec3 kRightHome{-500, -300, 0}, kWrongHome{-300, -300, 0};

// A tray of two nozzles, the right one for the tank panel and one for no panel of the scene.
class DraggableNozzleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine.system<EventSystem>();
    boot_scene([this](Engine& e) { build(e); });
    engine.step_frame();
  }
  void build(Engine& e) {
    GameObject& root = scenes::canvas(e);
    GameObject& tray = scenes::ui_element(e, "Tray", root, {0, 0, 0}, scenes::kFullScreen);
    // The object's name also serves as the item's Id, and the same name is what drag() uses to
    // find it. Each nozzle allows a single panel: "Tank" equals the Id of the scene's panel, while
    // "Other_Tank" equals none.
    auto nozzle = [&](const std::string& name, Vec3 at, const std::string& panel) {
      GameObject& object = scenes::image(e, name, tray, at, {120, 120}).game_object();
      auto& item = object.add_component<ObjectSettings>();
      item.Id = name;
      item.FilterPanels = true;
      item.AllowedPanels = {panel};
      object.add_component<ObjectEvents>();
      return &item;
    };
    // The order of these two calls sets the order in the tray, and a test relies on the wrong
    // nozzle coming right after the right one.
    right = nozzle("fuelNozel_Right", kRightHome, "Tank");
    wrong = nozzle("fuelNozel_Wrong", kWrongHome, "Other_Tank");
    tank = &scenes::art(e, "Tank", root, {300, 0, 0}, {200, 200}).game_object().add_component<PanelSettings>();
    tank->Id = "Tank";
    // The right nozzle ends up as a child of this object, which the test recognises by its name.
    scenes::ui_element(e, "tankPos_Red", root, {300, 60, 0}, {10, 10});
    fuel = &e.create_object("Fuel_Controller").add_component<CountingFuelScene>();
    // Makes the seated nozzle turn by 90 degrees, as the test of the right nozzle expects.
    fuel->isStaticPipeOption = true;
    fuel->wrongSoundEffect = &scenes::sound(e, "Wrong_Sound", root, 5);
    fuel->showWrongImage = &scenes::art(e, "Wrong_Image", root, {0, 300, 0}, {100, 100}).game_object();
    fuel->fuelNozzels = {right->game_object(), wrong->game_object()};
    truck = &e.create_object("Truck_Items").add_component<CountingTank>();
    Image& gauge = scenes::art(e, "Fuel_Gauge", root, {0, 0, 0}, {50, 200});
    truck->fuelFillAmount = &gauge;
    // The gauge's active state decides whether a nozzle that returns home starts the hints, and
    // one test switches it on for the opposite case.
    scenes::hidden(gauge.game_object());  // the tank is not filling
    auto& manager = e.create_object("DragDrop").add_component<DragDropManager>();
    manager.FirstCanvas = root.get_component<Canvas>();
    manager.SecondCanvas = root.get_component<Canvas>();
    manager.AllPanels = {tank};
    manager.AllObjects = {right, wrong};
  }
  void drag(const std::string& from, const std::string& to) {
    ScriptedTouches& touches = engine.system<EventSystem>().scripted();
    // A failed ASSERT leaves this helper but not the test that called it, so the test's own checks
    // still run and may fail as well.
    ASSERT_TRUE(touches.drag(from, to));
    // Waits for the scripted finger to finish, for at most 5 seconds, and the extra second after
    // it covers the nozzle's way home or into the tank.
    engine.run_until([&] { return !touches.busy(); }, 5);
    run(1);
  }

  ObjectSettings *right = nullptr, *wrong = nullptr;
  PanelSettings* tank = nullptr;
  CountingFuelScene* fuel = nullptr;
  CountingTank* truck = nullptr;
};

TEST_F(DraggableNozzleTest, AWrongNozzleIsSentBackToTheTrayAndTheHintsStartAgain) {
  drag("fuelNozel_Wrong", "Tank");
  EXPECT_TRUE(fuel->wrongSoundEffect->is_playing());
  EXPECT_EQ(wrong->game_object().parent()->name(), "Tray");
  // Being in the tray again is not enough: the nozzle must also take its old place in the order,
  // directly after the right one.
  EXPECT_EQ(wrong->game_object().sibling_index(), right->game_object().sibling_index() + 1);
  EXPECT_NEAR((wrong->transform().position() - kWrongHome).length(), 0, 0.5);
  EXPECT_EQ(fuel->hints, 1);
  EXPECT_EQ(fuel->highlights, 1);
  EXPECT_EQ(fuel->relays_removed, 0);
  // The unchanged Id keeps the panel open for the right nozzle, and UserControl stays on so that
  // the wrong one can be dragged again.
  EXPECT_EQ(tank->Id, "Tank");
  EXPECT_TRUE(wrong->UserControl);
}

TEST_F(DraggableNozzleTest, WhileTheGaugeShowsANozzleBackHomeStartsNoHint) {
  // With the gauge active the nozzle still travels home, but neither the hint nor the highlight is
  // started.
  truck->fuelFillAmount->game_object().set_active(true);
  drag("fuelNozel_Wrong", "Tank");
  EXPECT_NEAR((wrong->transform().position() - kWrongHome).length(), 0, 0.5);
  EXPECT_EQ(fuel->hints, 0);
  EXPECT_EQ(fuel->highlights, 0);
}

TEST_F(DraggableNozzleTest, TheRightNozzleIsSeatedInTheTankMouthAndThePumpIsOffered) {
  drag("fuelNozel_Right", "Tank");
  EXPECT_EQ(fuel->relays_removed, 1);
  EXPECT_EQ(fuel->pictures_off, 1);
  EXPECT_EQ(right->game_object().parent()->name(), "tankPos_Red");
  // Measured relative to the new parent, so the values are the place within the tank mouth and not
  // on the screen.
  const Vec3 seated = right->transform().local_position();
  EXPECT_NEAR(seated.x, 8, 0.01);
  EXPECT_NEAR(seated.y, 40, 0.01);
  EXPECT_NEAR(seated.z, -17, 0.01);
  EXPECT_NEAR(right->transform().local_euler_angles().z, 90, 0.01) << "a static pipe's nozzle turns";
  EXPECT_TRUE(right->isFuelNozelAssemble);
  EXPECT_FALSE(right->UserControl);
  // The new Id no longer equals the "Tank" that the nozzle allows, which closes the panel to
  // further drops.
  EXPECT_EQ(tank->Id, "used");
  EXPECT_EQ(fuel->pump, 1);
  EXPECT_EQ(fuel->sounds, 1);
  EXPECT_EQ(fuel->pump_hint, 0) << "no sparks set, so no pump hint from the nozzle";
  // Called directly and not through a drop. The two counts are read only afterwards, so 1 is the
  // total for the drag and this call together.
  right->isMatchedNozel();
  EXPECT_EQ(truck->opened, 1);
  EXPECT_EQ(fuel->hands, 1);
}

TEST_F(DraggableNozzleTest, ANozzleWhosePanelIsUsedIsTreatedAsWrong) {
  // Puts the panel in the state that a seated nozzle leaves behind. The nozzle still allows
  // "Tank", so the comparison fails and even the right nozzle goes home with the wrong sound.
  tank->Id = "used";
  drag("fuelNozel_Right", "Tank");
  EXPECT_EQ(fuel->relays_removed, 0);
  EXPECT_TRUE(fuel->wrongSoundEffect->is_playing());
  EXPECT_NEAR((right->transform().position() - kRightHome).length(), 0, 0.5);
}

}  // namespace
