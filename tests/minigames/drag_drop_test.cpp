/*
 * Tests the drag and drop manager on a small scene of three items, their home panels and one
 * target panel. Each test opens the scene with its own options, plays finger or scripted drags,
 * lets the movement settle, and then reads the slot table, the positions and the event counts. The
 * slot table follows the order of the manager's panel list, so index 3 is the target. A restart
 * builds everything anew, and only the preferences carry over. Pointers taken before a restart are
 * therefore no longer usable, while the rig is refilled by each build.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/dragdrop/AIManager.h"
#include "minigames/dragdrop/DragDropManager.h"
#include "minigames/dragdrop/ObjectEvents.h"
#include "minigames/dragdrop/ObjectSettings.h"
#include "minigames/dragdrop/PanelSettings.h"
#include "minigames/washing/washingScene.h"
#include "platform/core/camera.h"
#include "platform/core/facades.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/rect_transform.h"
#include "scenes/scene_kit.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// Three items, each starting in its own home panel, and a target panel, on one canvas. The options
// of a case are set before the scene starts.
struct DragRig {
  // These pointers belong to the loaded scene and are replaced on every build.
  DragDropManager* manager = nullptr;
  ObjectSettings *a = nullptr, *b = nullptr, *c = nullptr;
  PanelSettings *home_a = nullptr, *home_b = nullptr, *home_c = nullptr, *target = nullptr;
  GameObject* canvas = nullptr;
  // Counted over all three items together and set back to zero by each build.
  int failed_drops = 0, accepted_drops = 0;
};

// The homes stand 400 apart and panels are 200 wide, so no two panels overlap unless a case moves
// one, and a drop on a centre meets a single panel.
constexpr Vec3 kHomeA{-600, -300, 0}, kHomeB{-200, -300, 0}, kHomeC{200, -300, 0}, kTarget{400, 200, 0};
constexpr Vec2 kPanelSize{200, 200};

class DragDropTest : public testing_support::EngineTest {
 public:
  void SetUp() override { engine.system<EventSystem>(); }

  // Builds and starts the scene; `configure` sets the case's options; `camera_canvas` puts the whole
  // set on a camera canvas seen through a moved, zoomed camera.
  void open(const std::function<void(DragRig&)>& configure = {}, bool camera_canvas = false) {
    // Kept in the fixture because the scene is built later by the loader, and again on each
    // restart, where the same options must apply.
    configure_ = configure;
    camera_canvas_ = camera_canvas;
    // The scene is registered once per test. A further open reloads it, and the build then picks
    // up the new options.
    if (!registered_) {
      engine.scenes().register_scene("DragTest", [this](Engine& e) { build(e); });
      registered_ = true;
      engine.boot("DragTest");
      engine.step_frame();
    } else {
      restart();
    }
  }
  void restart() {
    engine.scenes().load("DragTest");
    engine.step_frame();
    engine.step_frame();
  }

  void build(Engine& e) {
    // Forgets the pointers and counts of the scene before, which would otherwise mix with the new
    // one.
    rig = {};
    GameObject& eye = e.create_object("Main Camera");
    eye.set_tag("MainCamera");
    Camera& camera = eye.add_component<Camera>();
    camera.set_orthographic_size(540);
    GameObject& root = scenes::canvas(e);
    Canvas& canvas = *root.get_component<Canvas>();
    if (camera_canvas_) {  // half a world unit per pixel, the view centred away from the origin
      // Halving the camera's size doubles the zoom, and the canvas is moved with the eye and
      // scaled by a half. The picture on screen stays the same while world and screen coordinates
      // differ.
      eye.transform().set_position({1000, 500, -10});
      camera.set_orthographic_size(270);
      canvas.set_render_mode(Canvas::RenderMode::ScreenSpaceCamera);
      canvas.set_world_camera(&camera);
      root.transform().set_position({1000, 500, 0});
      root.transform().set_local_scale({0.5f, 0.5f, 1});
    }
    rig.canvas = &root;
    // Panels have two names: gestures use the object name, such as Home_A, while the slot table
    // and filters use the Id, such as HomeA.
    auto panel = [&](const std::string& name, const std::string& id, Vec3 at) {
      auto& p = scenes::art(e, name, root, at, kPanelSize).game_object().add_component<PanelSettings>();
      p.Id = id;
      return &p;
    };
    rig.home_a = panel("Home_A", "HomeA", kHomeA);
    rig.home_b = panel("Home_B", "HomeB", kHomeB);
    rig.home_c = panel("Home_C", "HomeC", kHomeC);
    rig.target = panel("Target", "Target", kTarget);
    // An item's object name and Id are the same text, so one string serves for gestures, lookups
    // and the slot table.
    auto item = [&](const std::string& name, Vec3 at) {
      GameObject& object = scenes::image(e, name, root, at, {120, 120}).game_object();
      auto& settings = object.add_component<ObjectSettings>();
      settings.Id = name;
      object.add_component<ObjectEvents>();
      settings.OnDragDropFailed.add_listener([this] { ++rig.failed_drops; });
      settings.OnDroppedSuccessfully.add_listener([this] { ++rig.accepted_drops; });
      return &settings;
    };
    rig.a = item("A", kHomeA);
    rig.b = item("B", kHomeB);
    rig.c = item("C", kHomeC);
    GameObject& holder = e.create_object("DragDrop");
    rig.manager = &holder.add_component<DragDropManager>();
    holder.add_component<AIManager>().MovementSpeed = 2;
    rig.manager->FirstCanvas = &canvas;
    rig.manager->SecondCanvas = &canvas;
    // This order decides what each index of the slot table means; the expected lists in the cases
    // depend on it.
    rig.manager->AllPanels = {rig.home_a, rig.home_b, rig.home_c, rig.target};
    rig.manager->AllObjects = {rig.a, rig.b, rig.c};
    // Runs last, so a case can override anything set above, and still before the objects take part
    // in a frame.
    if (configure_) configure_(rig);
  }

  // The scene's items after a restart, by id.
  ObjectSettings& item(const std::string& id) {
    auto* found = Objects::find(id);
    EXPECT_NE(found, nullptr) << id;
    return *found->get_component<ObjectSettings>();
  }
  ScriptedTouches& touches() { return engine.system<EventSystem>().scripted(); }
  // The call only queues the gesture. Frames must run until the touches are idle, and the extra
  // time lets the released item reach its place.
  void drag(const std::string& from, const std::string& to) {
    ASSERT_TRUE(touches().drag(from, to)) << from << " to " << to;
    engine.run_until([&] { return !touches().busy(); }, 5);
    run(1.2);  // snaps, returns and smooth moves settle
  }
  // Drags an item from its centre to a screen pixel.
  void drag_to_pixel(const std::string& from, Vec2 pixel) {
    const auto start = engine.system<EventSystem>().screen_point_of(*Objects::find(from));
    ASSERT_TRUE(start.has_value());
    touches().drag_along({*start, pixel});
    engine.run_until([&] { return !touches().busy(); }, 5);
    run(1.2);
  }
  Vec2 pixel_of(const std::string& name) { return *engine.system<EventSystem>().screen_point_of(*Objects::find(name)); }
  static std::vector<std::string> slots() { return DragDropManager::DDM->IdManager; }
  static Vec2 at(const ObjectSettings& item) { return item.transform().position().xy(); }
  static Vec2 centre_of(const PanelSettings& panel) { return panel.transform().position().xy(); }

  DragRig rig;
  std::function<void(DragRig&)> configure_;
  bool camera_canvas_ = false;
  bool registered_ = false;
};

void expect_near(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.5f) << what;
}

// ---- The slot rules, one gesture sequence per case ----

struct SlotCase {
  std::string name;
  // May be left empty; the build calls it only when it is set.
  std::function<void(DragRig&)> configure;
  std::vector<std::pair<std::string, std::string>> drags;  // item name, panel object name
  std::vector<std::string> slots;                          // HomeA, HomeB, HomeC, Target
  std::vector<std::pair<std::string, std::string>> lying;  // item, the panel whose centre it sits on
  // Counts refusals only. An accepted item that goes back because of ReturnObject is not one.
  int failed_drops = 0;
};

// Makes GoogleTest print the case's name in its messages instead of raw bytes.
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class SlotRules : public DragDropTest, public testing::WithParamInterface<SlotCase> {};

TEST_P(SlotRules, LeaveTheSlotTableAndTheItemsWhereTheRulesSay) {
  const SlotCase& c = GetParam();
  open(c.configure);
  // The drags build on one another, and the table and positions are compared only after the last
  // one.
  for (const auto& [from, to] : c.drags) drag(from, to);
  EXPECT_EQ(slots(), c.slots);
  for (const auto& [id, panel] : c.lying)
    expect_near(at(item(id)), Objects::find(panel)->transform().position().xy(), id + " on " + panel);
  EXPECT_EQ(rig.failed_drops, c.failed_drops);
}

// A scene that holds a washing controller runs the panel test for items that lie in no panel; only
// its presence counts, so it is left disabled.
void with_washing_controller(DragRig& r) {
  GameObject& holder = Engine::current().create_object("Washing_Controller");
  holder.add_component<washingScene>().set_enabled(false);
  // Home_A is therefore empty from the start, which makes A a free item with no old slot to offer
  // in a swap.
  r.a->transform().set_position({0, 100, 0});  // A starts in no panel
}

// Slots and positions are checked separately because they can differ. In Replace, B lies on Home_B
// although that slot names no item. In ReturnObject, B goes back home while the target's slot
// still names it. In Switch, B takes over A's old slot as well as its place.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotRules,
    testing::Values(
        SlotCase{"Drop", {}, {{"A", "Target"}}, {"", "B", "C", "A"}, {{"A", "Target"}}},
        SlotCase{"DropThenBackHome", {}, {{"A", "Target"}, {"A", "Home_A"}}, {"A", "B", "C", ""}, {{"A", "Home_A"}}},
        // A free item sends the occupant home.
        SlotCase{"Replace",
                 with_washing_controller,
                 {{"B", "Target"}, {"A", "Target"}},
                 {"", "", "C", "A"},
                 {{"A", "Target"}, {"B", "Home_B"}}},
        // An item taken from a panel swaps with the occupant, which gets its old slot and place.
        SlotCase{"Switch",
                 [](DragRig& r) { r.a->SwitchObjects = true; },
                 {{"B", "Target"}, {"A", "Target"}},
                 {"B", "", "C", "A"},
                 {{"A", "Target"}, {"B", "Home_A"}}},
        SlotCase{"LockedPanelKeepsItsItem",
                 [](DragRig& r) { r.target->LockObject = ObjectLockStates::LockObject; },
                 {{"A", "Target"}, {"A", "Home_A"}},
                 {"", "B", "C", "A"},
                 {{"A", "Target"}}},
        SlotCase{"LockedItemStaysWhereThePanelLeavesItToIt",
                 [](DragRig& r) {
                   // The item's own lock applies wherever the panel leaves the matter open, which
                   // is why it would already be stuck at home without the next line.
                   r.a->LockObject = true;
                   r.home_a->LockObject = ObjectLockStates::DoNotLockObject;  // it may leave its home
                 },
                 {{"A", "Target"}, {"A", "Home_A"}},
                 {"", "B", "C", "A"},
                 {{"A", "Target"}}},
        SlotCase{"PanelThatUnlocksOverridesTheItem",
                 [](DragRig& r) {
                   // Both panels unlock explicitly and so outrank the item's lock, which lets A
                   // leave home and later the target too.
                   r.a->LockObject = true;
                   r.target->LockObject = ObjectLockStates::DoNotLockObject;
                   r.home_a->LockObject = ObjectLockStates::DoNotLockObject;
                 },
                 {{"A", "Target"}, {"A", "Home_A"}},
                 {"A", "B", "C", ""},
                 {{"A", "Home_A"}}},
        SlotCase{"OccupiedPanelThatRefuses",
                 [](DragRig& r) { r.target->ObjectReplacement = ObjectReplace::NotAllowed; },
                 {{"B", "Target"}, {"A", "Target"}},
                 {"A", "", "C", "B"},
                 {{"A", "Home_A"}, {"B", "Target"}},
                 1},
        SlotCase{"FilterRefusesAPanelNotAllowed",
                 [](DragRig& r) {
                   // The filter compares panel Ids, and no panel is called Elsewhere, so the
                   // target refuses A and the drop counts as failed.
                   r.a->FilterPanels = true;
                   r.a->AllowedPanels = {"Elsewhere"};
                 },
                 {{"A", "Target"}},
                 {"A", "B", "C", ""},
                 {{"A", "Home_A"}},
                 1},
        // It counts as lying in the panel but goes back to where the drag began.
        SlotCase{"ReturnObject",
                 [](DragRig& r) { r.b->ReturnObject = true; },
                 {{"B", "Target"}},
                 {"A", "", "C", "B"},
                 {{"B", "Home_B"}}}),
    [](const testing::TestParamInfo<SlotCase>& info) { return info.param.name; });

TEST_F(DragDropTest, AFilteredItemThatWasRefusedCanStillBeDraggedToItsPanel) {
  open([](DragRig& r) {
    r.a->FilterPanels = true;
    r.a->AllowedPanels = {"Target"};
    r.b->FilterPanels = true;
    // B may lie only in its own home, so the two drops below are both refused, and the second
    // shows that a refusal leaves the item draggable.
    r.b->AllowedPanels = {"HomeB"};
  });
  drag("B", "Target");  // refused: B is not for the target
  EXPECT_TRUE(rig.b->UserControl);
  drag("B", "Home_C");
  expect_near(at(*rig.b), centre_of(*rig.home_b), "B back home after the refusals");
  drag("A", "Target");
  EXPECT_EQ(slots()[3], "A");
  EXPECT_FALSE(rig.a->UserControl);  // an accepted filtered drop ends the child's control
}

TEST_F(DragDropTest, ADropOntoAPanelWhoseOccupantIsStillTravellingIsRefused) {
  open([](DragRig& r) {
    r.a->SwitchObjects = true;
    r.a->MoveSmoothly = true;
    // The options of the dragged item govern how the displaced one travels, so slowing A slows B.
    r.a->MovementSpeed = 0.25f;  // a switched occupant takes four seconds to move
  });
  drag("B", "Target");
  drag("A", "Target");  // B sets off slowly for A's home and takes its slot
  ASSERT_TRUE(rig.b->OnReturning);
  EXPECT_EQ(slots(), (std::vector<std::string>{"B", "", "C", "A"}));
  // About a second of the four has passed. Home_A's slot already names B although B has not
  // arrived, and that reservation is what turns C away.
  drag("C", "Home_A");
  EXPECT_EQ(rig.failed_drops, 1);
  EXPECT_EQ(slots(), (std::vector<std::string>{"B", "", "C", "A"}));
  expect_near(at(*rig.c), kHomeC.xy(), "C back home");
  // Longer than the entire trip, so B has arrived however far it had come.
  run(4);
  EXPECT_FALSE(rig.b->OnReturning);
  expect_near(at(*rig.b), kHomeA.xy(), "B at A's home");
}

TEST_F(DragDropTest, AnItemStartingInTwoOverlappingPanelsLiesInBoth) {
  // Shifting the target by 60 and 40 keeps A's centre inside it, as a panel reaches 100 each way.
  // The move happens during the build, before the manager works out who lies where.
  open([](DragRig& r) { r.target->transform().set_local_position(kHomeA + Vec3{60, 40, 0}); });
  EXPECT_EQ(slots(), (std::vector<std::string>{"A", "B", "C", "A"}));
  EXPECT_TRUE(rig.a->DefaultPanel);
  // The two lookups are not exact inverses here: asking by item gives one panel, though asking
  // either panel gives A.
  EXPECT_EQ(DragDropManager::GetObjectPanel("A"), "Target") << "the last panel that holds it";
  EXPECT_EQ(DragDropManager::GetPanelObject("HomeA"), "A");
}

TEST_F(DragDropTest, ResetPutsEveryItemBackAndRebuildsTheSlotTable) {
  open([](DragRig& r) { r.manager->SaveStates = true; });
  drag("A", "Target");
  // Leaves both items away from home and Home_A held by the wrong one, so the reset has to mend
  // positions and slots alike.
  drag("B", "Home_A");  // A's home is free again, so B moves in
  DragDropManager::Reset();
  run(0.5);
  EXPECT_EQ(slots(), (std::vector<std::string>{"A", "B", "C", ""}));
  expect_near(at(*rig.a), kHomeA.xy(), "A home");
  expect_near(at(*rig.b), kHomeB.xy(), "B home");
  // The key is the item's Id followed by the axis, and it reads -600 even though A had been
  // dropped at 400.
  EXPECT_FLOAT_EQ(Prefs::get_float("AX"), kHomeA.x) << "the first positions are stored";
}

// ---- Scripted drags and the pointer gates ----

TEST_F(DragDropTest, AScriptedDragTravelsAndIsLetGoLikeAChildsDrop) {
  open();
  // Moves the item without any touch; the manager still treats its arrival as an ordinary drop,
  // and the accepted event fires once.
  AIManager::AIDragDrop("A", "Target");
  engine.step_frame();
  EXPECT_TRUE(rig.a->OnReturning);
  // The gesture itself must find A, so the assertion holds; what is tested is that A ignores the
  // press and carries on to the target.
  ASSERT_TRUE(touches().drag("A", "Home_B"));  // a press on an item on its way does nothing
  engine.run_until([&] { return !touches().busy(); }, 5);
  run(1);
  EXPECT_FALSE(rig.a->OnReturning);
  EXPECT_EQ(slots(), (std::vector<std::string>{"", "B", "C", "A"}));
  expect_near(at(*rig.a), centre_of(*rig.target), "A on the target");
  EXPECT_EQ(rig.accepted_drops, 1);
}

TEST_F(DragDropTest, ATwoFingerPressOnAPhoneStartsNothing) {
  open();
  const Vec2 a = pixel_of("A");
  touches().press(a, 0);
  // The second finger lands on the same item in the same frame, so the item sees two touches when
  // it decides whether to start.
  touches().press(a + Vec2{5, 5}, 1);
  engine.step_frame();
  engine.step_frame();
  EXPECT_FALSE(rig.a->PDown);
  touches().release(a, 0);
  touches().release(a, 1);
  // One frame passes with no finger down, so the single press that follows counts as a new one.
  // Its success shows that the finger count blocked the first.
  engine.step_frame();
  touches().press(a, 0);
  engine.step_frame();
  engine.step_frame();
  EXPECT_TRUE(rig.a->PDown);
}

TEST_F(DragDropTest, TheGrabOffsetIsKeptOrTheCentreJumpsToTheFinger) {
  for (DragModes mode : {DragModes::ChangeToMousePos, DragModes::DoNotChange}) {
    open([mode](DragRig& r) { r.manager->DraggingModes = mode; });
    // Grabbing away from the centre is what tells the two modes apart. After a move of 200 and
    // 100, keeping the offset shifts the item by just that, while jumping to the finger adds the
    // 30 and 20 of the grab.
    const Vec2 grab = pixel_of("A") + Vec2{30, 20};
    touches().press(grab);
    engine.step_frame();
    touches().move(grab + Vec2{200, 100});
    engine.step_frame();
    engine.step_frame();
    const Vec2 expected = mode == DragModes::DoNotChange ? kHomeA.xy() + Vec2{200, 100} : kHomeA.xy() + Vec2{230, 120};
    expect_near(at(*rig.a), expected, "held A");
    // Lets go before the next mode is tried, so no finger is held down while the scene reloads.
    touches().release(grab + Vec2{200, 100});
    engine.step_frame();
  }
}

// ---- The saved arrangement ----

TEST_F(DragDropTest, ARestartPutsADroppedItemBackAtItsReleasePointInEveryPanelThere) {
  open([](DragRig& r) { r.manager->SaveStates = true; });
  // The offset stays inside the panel, which reaches 100 from its centre, so the drop is accepted
  // and still differs from the snapped place.
  const Vec2 release = pixel_of("Target") + Vec2{40, -30};
  drag_to_pixel("A", release);
  expect_near(at(*rig.a), centre_of(*rig.target), "A snapped to the target");
  restart();
  ObjectSettings& a = item("A");
  // The saved position is where the finger let go, not the centre the item snapped to, so after
  // the restart A lies 40 right of and 30 below the centre.
  expect_near(a.transform().position().xy(), kTarget.xy() + Vec2{40, -30}, "A after the restart");
  EXPECT_TRUE(a.Dropped);
  EXPECT_EQ(slots(), (std::vector<std::string>{"", "B", "C", "A"}));
}

class MultiObjectPanel : public DragDropTest {
 protected:
  void open_bin() {
    open([](DragRig& r) {
      r.manager->SaveStates = true;
      r.target->ObjectReplacement = ObjectReplace::MultiObjectMode;
    });
    // The order of the drops becomes the order of the panel's list, so C is last.
    for (const char* id : {"A", "B", "C"}) drag(id, "Target");
  }
  // Reads the panel through the live manager, so it is also right after a restart.
  static PanelSettings& bin() { return *DragDropManager::DDM->AllPanels[3]; }
};

TEST_F(MultiObjectPanel, NamesItsLastItemInTheSlotAndTheNewLastWhenThatOneLeaves) {
  open_bin();
  EXPECT_EQ(bin().PanelIdManager, (std::vector<std::string>{"A", "B", "C"}));
  // The slot table has room for one Id per panel, so a panel holding several shows its newest; the
  // full list is in PanelIdManager.
  EXPECT_EQ(slots()[3], "C");
  drag("C", "Home_C");
  EXPECT_EQ(slots()[3], "B");
  EXPECT_EQ(DragDropManager::GetObjectPanel("C"), "HomeC");
  EXPECT_EQ(DragDropManager::GetPanelObjects("Target"), (std::vector<std::string>{"A", "B"}));
}

// A removed item never comes back with a restart, whichever place of the list it had.
TEST_F(MultiObjectPanel, ARestartBringsBackExactlyTheItemsStillInThePanel) {
  struct Removal {
    // Gets the fixture as an argument because one removal is a drag, which only the running test
    // can perform.
    std::function<void(MultiObjectPanel&)> remove;
    std::vector<std::string> after_restart;
  };
  // Covers the last, first and middle place of the list, one by gesture and two by direct call.
  const std::vector<Removal> removals = {
      {[](MultiObjectPanel& t) { t.drag("C", "Home_C"); }, {"A", "B"}},
      {[](MultiObjectPanel&) { bin().RemoveMultiObject("A"); }, {"B", "C"}},
      {[](MultiObjectPanel&) { bin().RemoveMultiObject("B"); }, {"A", "C"}},
  };
  for (const Removal& removal : removals) {
    // Preferences outlive a reload, so without this the next round would open with the items saved
    // by the round before.
    Prefs::delete_all();
    open_bin();
    removal.remove(*this);
    // The panel's items are saved under its Id and their index. With two of three left only
    // indices 0 and 1 may exist, and a leftover 2 would bring an item back on the restart.
    EXPECT_FALSE(Prefs::has_key("Target&&2"));
    restart();
    EXPECT_EQ(bin().PanelIdManager, removal.after_restart);
    EXPECT_EQ(slots()[3], removal.after_restart.back());
  }
}

TEST_F(MultiObjectPanel, AnOldSaveWithAGapStillLoads) {
  // Written before the scene opens, with index 1 left out. The loader must go on past the gap, and
  // the loaded list closes up to B, A.
  Prefs::set_string("Target&&0", "B");
  Prefs::set_string("Target&&2", "A");
  open([](DragRig& r) {
    r.manager->SaveStates = true;
    r.target->ObjectReplacement = ObjectReplace::MultiObjectMode;
  });
  EXPECT_EQ(bin().PanelIdManager, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(slots()[3], "A");
}

TEST_F(DragDropTest, AnItemWithoutAnIdIsLeftWhereTheSceneHasIt) {
  // Position keys are the Id plus the axis, so this is the key an item with no Id would end up
  // with. If it were read, C would jump to x 10.
  Prefs::set_float("X", 10);
  open([](DragRig& r) {
    r.manager->SaveStates = true;
    r.c->Id = "";
  });
  expect_near(at(*rig.c), kHomeC.xy(), "C without an id");
  expect_near(at(*rig.a), kHomeA.xy(), "A with its id");
}

// ---- The panel test on either kind of canvas ----

class CanvasKinds : public DragDropTest, public testing::WithParamInterface<bool> {};

TEST_P(CanvasKinds, AChildsDropLandsInThePanelUnderTheFinger) {
  // The parameter selects the camera canvas, where a screen pixel and a world unit are not the
  // same.
  open({}, GetParam());
  drag("A", "Target");
  EXPECT_EQ(slots(), (std::vector<std::string>{"", "B", "C", "A"}));
  expect_near(at(*rig.a), centre_of(*rig.target), "A on the target");
  // The way back is tested too, as it starts from a snapped position and not from the place the
  // scene gave the item.
  drag("A", "Home_A");
  EXPECT_EQ(slots(), (std::vector<std::string>{"A", "B", "C", ""}));
}

TEST_P(CanvasKinds, APanelHoldsTheWorldPointsThatTheScreenShowsInIt) {
  open({}, GetParam());
  const Vec3 centre = rig.target->transform().position();
  const float half = GetParam() ? 50.0f : 100.0f;  // the panel's half width in world units
  EXPECT_TRUE(DragDropManager::panel_contains(*rig.target, centre));
  // The points lie two units either side of the edge: 98 and 102 from the centre on the overlay
  // canvas, 48 and 52 on the scaled one. A test that ignored the canvas scale would get one of
  // them wrong.
  EXPECT_TRUE(DragDropManager::panel_contains(*rig.target, centre + Vec3{half - 2, half - 2, 0}));
  EXPECT_FALSE(DragDropManager::panel_contains(*rig.target, centre + Vec3{half + 2, 0, 0}));
  EXPECT_FALSE(DragDropManager::panel_contains(*rig.target, centre - Vec3{0, half + 2, 0}));
}

INSTANTIATE_TEST_SUITE_P(Canvas, CanvasKinds, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Camera" : "Overlay"; });

}  // namespace
