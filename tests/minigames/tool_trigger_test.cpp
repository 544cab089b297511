/*
 * Drives collisionScript, the dispatcher on a tool's trigger, by handing it contacts directly, and
 * checks what the tool does with them. In the fueling tests a fake controller records by name what
 * the tool asks of it, and the tags of tool and target decide which step runs. A contact counts at
 * once, while the bar, the completion, the reset and the hand-over follow over later frames, so
 * the length of each run call matters. The last tests use tools that have no fueling controller.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/tools/DragScript.h"
#include "minigames/tools/collisionScript.h"
#include "platform/core/facades.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/image.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// A fueling controller that records what the cleaning steps ask of it.
class FakeFuelScene : public Behaviour, public FuelScenePartner {
 public:
  // Kept in the order of the calls, so a test can check the sequence as well as the count.
  std::vector<std::string> calls;
  // The full window by default; a test of a shorter one sets it before the first contact.
  int bubbles_present = 24;
  void stopTheTruckForFueling() override { calls.push_back("stopTheTruckForFueling"); }
  void startFillingTheTank() override { calls.push_back("startFillingTheTank"); }
  void Cancel_Invoke_Hand_Indication_Shower() override { calls.push_back("Cancel_Shower_Hint"); }
  void Start__InvokeRepeating_Hand_Indication_Shower() override { calls.push_back("Start_Shower_Hint"); }
  void Cancel_Invoke_Hand_Indication_Wiper() override { calls.push_back("Cancel_Wiper_Hint"); }
  void Start__InvokeRepeating_Hand_Indication_Wiper() override { calls.push_back("Start_Wiper_Hint"); }
  void Activate_Bubbles_Again() override { calls.push_back("Activate_Bubbles_Again"); }
  void clearDirtFromTruck() override { calls.push_back("clearDirtFromTruck"); }
  void enableSoapColliders() override { calls.push_back("enableSoapColliders"); }
  Routine ProgressBar_FadeOut() override { return note("ProgressBar_FadeOut"); }
  Routine ProgressBar_FadeIn() override { return note("ProgressBar_FadeIn"); }
  Routine clearAllSoapColliders() override { return note("clearAllSoapColliders"); }
  int window_bubbles_present() const override { return bubbles_present; }
  Behaviour& host() override { return *this; }
  [[nodiscard]] long count(const std::string& call) const { return std::ranges::count(calls, call); }

 private:
  // The text is taken by value so that the coroutine frame owns it; a reference to the caller's
  // temporary would dangle if the body ran after the call expression had ended. The co_return
  // makes it a coroutine that ends without waiting.
  Routine note(std::string call) {
    calls.push_back(call);
    co_return;
  }
};

GameObject& with_sprite(Engine& e, const std::string& name, GameObject* parent = nullptr) {
  GameObject& o = e.create_object(name, parent);
  o.add_component<SpriteRenderer>();
  return o;
}

GameObject& with_image(Engine& e, const std::string& name, GameObject* parent = nullptr) {
  GameObject& o = e.create_object(name, parent);
  o.add_component<Image>();
  return o;
}

// A fueling scene's cleaning rig: the controller with its bar, wiper, winder and sounds, and one tool
// that carries the dispatcher.
class FuelingTriggerTest : public testing_support::EngineTest {
 protected:
  FakeFuelScene* fueling = nullptr;
  collisionScript* tool = nullptr;
  GameObject* winder_handle = nullptr;

  // Builds the rig around a tool with the given tag and runs one frame, in which the dispatcher
  // starts and finds its partners. Contacts may be sent only after that.
  void build(const char* tool_tag) {
    boot_scene([this, tool_tag](Engine& e) {
      fueling = &e.create_object("FuelScene").add_component<FakeFuelScene>();
      GameObject& frame = with_image(e, "Bar_Frame");
      // The frame starts hidden, so that a test can see the tool bring the bar in.
      frame.set_active(false);
      fueling->progressBar = &with_image(e, "Bar", &frame);
      // A quarter for each body spot, so four contacts fill the bar.
      fueling->progressAmount = 0.25f;
      fueling->soapParticlesSound = &e.create_object("Soap_Sound").add_component<AudioSource>();
      fueling->Soap_Window_Sound = &e.create_object("Window_Sound").add_component<AudioSource>();
      fueling->Shower_Hand_Indication = &e.create_object("Shower_Hand");
      fueling->Wiper_Hand_Indication = &e.create_object("Wiper_Hand");
      GameObject& shower = e.create_object("Shower");
      with_sprite(e, "Shower_Art", &shower);
      fueling->Shower_Object = &shower;
      GameObject& wiper = e.create_object("Wiper");
      with_sprite(e, "Wiper_Art", &wiper);
      // Collider and drag start disabled on the wiper and on the winder's handle; finding them
      // enabled later proves the hand-over. The wiper's DragScript is also created before the
      // handle's, and the foam test relies on it being the first in the scene.
      wiper.add_component<BoxCollider2D>().set_enabled(false);
      wiper.add_component<DragScript>().set_enabled(false);
      fueling->Wiper_Object = &wiper;
      winder_handle = &e.create_object("Winder_Handle");
      winder_handle->add_component<BoxCollider2D>().set_enabled(false);
      winder_handle->add_component<DragScript>().set_enabled(false);
      // The controller points at the picture, but the drag and collider sit on its parent, the
      // handle, so the tool has to go up one level to enable them.
      fueling->wiperWinder = &with_sprite(e, "Winder", winder_handle);
      fueling->gridItems = &e.create_object("Grid");

      GameObject& holder = e.create_object("Tool_Holder");
      GameObject& own = e.create_object("Tool", &holder);
      own.set_tag(tool_tag);
      own.add_component<BoxCollider2D>().set_is_trigger(true);
      with_sprite(e, "Tool_Art", &own);
      tool = &own.add_component<collisionScript>();
    });
    engine.step_frame();
  }
  // A target the tool meets when the test says so: an object with the tag, a collider and a picture,
  // away from the tool so that physics brings no contact of its own.
  Collider2D& target(const std::string& tag, bool image) {
    GameObject& o = image ? with_image(engine, tag) : with_sprite(engine, tag);
    o.set_tag(tag);
    o.transform().set_position({5000, 5000, 0});
    // Window bubbles carry an Image and a box, body spots a sprite and a circle. Both are returned
    // as the base collider, which is what the trigger methods take.
    if (image) return o.add_component<BoxCollider2D>();
    return o.add_component<CircleCollider2D>();
  }
  [[nodiscard]] float bar() const { return fueling->progressBar->get_component<Image>()->fill_amount(); }
};

TEST_F(FuelingTriggerTest, TheWindowSoapStepCountsTwentyFourBubblesAndHandsOverToTheWiperOnce) {
  build("soapMachine");
  std::vector<Collider2D*> bubbles;
  // One more than the step needs; the spare is touched after the completion.
  for (int i = 0; i < 25; ++i) bubbles.push_back(&target("WindowBubbles", true));
  // No frame runs between these contacts, so all 24 are counted before a routine can complete the
  // step and reset the counter.
  for (int i = 0; i < 24; ++i) tool->on_trigger_enter_2d(*bubbles[static_cast<std::size_t>(i)]);
  EXPECT_EQ(tool->Bubbles_Counter, 24);
  // Entering the same bubble again must not count: a child rubs over it many times, and repeats
  // would end the step with bubbles still untouched.
  tool->on_trigger_enter_2d(*bubbles[0]);
  EXPECT_EQ(tool->Bubbles_Counter, 24) << "each bubble counts once per step: it lost its tag";
  EXPECT_EQ(bubbles[0]->game_object().tag(), "Untagged");
  EXPECT_FALSE(bubbles[0]->enabled());
  run(0.2);
  EXPECT_NEAR(bar(), 1, 1e-6) << "24 × 0.042 is 1.008, shown full";
  run(1);  // the fades end: the first completes the step and resets the count
  EXPECT_EQ(tool->Bubbles_Counter, 0);
  EXPECT_EQ(fueling->count("Cancel_Shower_Hint"), 2);
  EXPECT_FALSE(tool->get_component<BoxCollider2D>()->enabled());
  // The spare arrives between the reset and the hand-over. It starts a count of its own but must
  // not start a second hand-over, which is why the calls checked below are each expected exactly
  // once.
  tool->on_trigger_enter_2d(*bubbles[24]);
  EXPECT_EQ(tool->Bubbles_Counter, 1) << "a bubble after the completion starts a new count";
  run(1.5);  // the tool moves away and the wiper is handed over
  EXPECT_EQ(tool->transform().local_position(), (Vec3{260, 73, 0}));
  EXPECT_EQ(fueling->count("Activate_Bubbles_Again"), 1);
  EXPECT_EQ(fueling->count("ProgressBar_FadeOut"), 1);
  EXPECT_EQ(fueling->count("Start_Wiper_Hint"), 1);
  run(1.2);
  EXPECT_TRUE(fueling->Wiper_Object->get_component<DragScript>()->enabled()) << "the wiper can be taken";
}

// A window with fewer than 24 bubbles: each pass ends once every bubble was touched, the bar full.
struct ShortWindowCase {
  const char* name;
  const char* tool_tag;
  // Both what window_bubbles_present reports and the number of targets the test creates.
  int bubbles;
  const char* hand_over;  // what the pass's end asks of the controller
};

class ShortWindowTest : public FuelingTriggerTest, public testing::WithParamInterface<ShortWindowCase> {};

TEST_P(ShortWindowTest, APassEndsWhenEveryBubbleOfAShortWindowWasTouched) {
  const ShortWindowCase& c = GetParam();
  build(c.tool_tag);
  fueling->bubbles_present = c.bubbles;
  std::vector<Collider2D*> bubbles;
  for (int i = 0; i < c.bubbles; ++i) bubbles.push_back(&target("WindowBubbles", true));
  // Stops one short of the end: 9 of 10 bubbles, or 1 of 2.
  for (int i = 0; i + 1 < c.bubbles; ++i) tool->on_trigger_enter_2d(*bubbles[static_cast<std::size_t>(i)]);
  // Long enough for a completion that came too early to reach the controller and show up in the
  // count.
  run(1.2);
  EXPECT_EQ(fueling->count(c.hand_over), 0) << "one bubble is still untouched";
  EXPECT_LT(bar(), 1);
  tool->on_trigger_enter_2d(*bubbles.back());
  run(0.2);
  // At the full window's 0.042 a bubble, ten would bring the bar only to 0.42, so the end of the
  // pass has to depend on how many bubbles there are.
  EXPECT_NEAR(bar(), 1, 1e-5) << "the last bubble fills the bar";
  run(2.5);
  EXPECT_EQ(fueling->count(c.hand_over), 1);
  EXPECT_EQ(tool->Bubbles_Counter, 0);
}

// The two tools end a pass differently: soap asks for the bubbles again for the wiper, wiping asks
// for the soap colliders to be cleared. Two bubbles are the smallest window in which the first
// touch is not also the last.
INSTANTIATE_TEST_SUITE_P(Passes, ShortWindowTest,
                         testing::Values(ShortWindowCase{"SoapOfTenBubbles", "soapMachine", 10, "Activate_Bubbles_Again"},
                                         ShortWindowCase{"WipeOfTenBubbles", "wiperMachine", 10, "clearAllSoapColliders"},
                                         ShortWindowCase{"SoapOfTwoBubbles", "soapMachine", 2, "Activate_Bubbles_Again"}),
                         [](const testing::TestParamInfo<ShortWindowCase>& info) { return info.param.name; });

TEST_F(FuelingTriggerTest, TheBodySoapStepCompletesOnceUntilTheWinderIsHandedOver) {
  build("soapMachine");
  std::vector<Collider2D*> spots;
  for (int i = 0; i < 6; ++i) spots.push_back(&target("soapParticles", false));
  // Four contacts at 0.25 make exactly 1, which completes the step.
  for (int i = 0; i < 4; ++i) tool->on_trigger_enter_2d(*spots[static_cast<std::size_t>(i)]);
  EXPECT_TRUE(fueling->progressBar->parent()->active_self()) << "the bar's frame came in";
  run(0.35);
  EXPECT_FLOAT_EQ(tool->p_amount, 1);
  EXPECT_EQ(fueling->count("clearDirtFromTruck"), 1);
  // The amount is still full at this point, so this contact meets the completion condition again;
  // clearing the dirt twice would show in the count below.
  tool->on_trigger_enter_2d(*spots[4]);  // more spots while the hand-over is under way
  run(0.35);
  EXPECT_EQ(fueling->count("clearDirtFromTruck"), 1) << "completed once";
  // By now the hand-over has run: the amount is back at 0, so the next spots start a new step, and
  // the winder can be dragged.
  run(1.2);
  EXPECT_EQ(tool->p_amount, 0) << "reset by the hand-over";
  EXPECT_EQ(fueling->count("enableSoapColliders"), 1);
  EXPECT_TRUE(winder_handle->get_component<DragScript>()->enabled());
  EXPECT_TRUE(winder_handle->get_component<BoxCollider2D>()->enabled());
}

TEST_F(FuelingTriggerTest, TheBodyWipeStepSendsTheWinderBackAndClearsTheSpotsOnce) {
  build("wiperMachine");
  // The tool becomes a child of the handle, because it is the handle's drag that the end of this
  // step destroys.
  tool->game_object().set_parent(winder_handle);
  std::vector<Collider2D*> spots;
  for (int i = 0; i < 6; ++i) spots.push_back(&target("soapParticles", false));
  // Time runs after each spot, unlike in the soap test, so routines begun by one contact go on
  // while the next arrive. The clearing must still be asked for only once.
  for (int i = 0; i < 6; ++i) {
    tool->on_trigger_enter_2d(*spots[static_cast<std::size_t>(i)]);
    run(0.35);
  }
  EXPECT_EQ(fueling->count("clearAllSoapColliders"), 1);
  EXPECT_EQ(winder_handle->get_component<DragScript>(), nullptr) << "its drag is destroyed";
  EXPECT_FALSE(spots[5]->enabled());
}

TEST_F(FuelingTriggerTest, TheWiperSpawnsFoamWhileRubbedInsideItsBoundary) {
  build("wiperMachine");
  // Spawning goes by path, so the template is registered under the same string that colorPrefab
  // gets below.
  engine.resources().register_template("Prefabs/Foam", [](GameObject& foam) { foam.set_name("Foam"); });
  // The argument lets the search include the wiper's drag, which the rig leaves disabled.
  DragScript& rag = *Engine::current().find_object_of_type<DragScript>(true);
  tool->colorPrefab = "Prefabs/Foam";
  tool->spraySpot = &engine.create_object("Spray_Spot");
  tool->clones = &engine.create_object("Clones");
  // The dispatcher found its drag tool at start: the first in the scene, the wiper's.
  ASSERT_EQ(tool->dragScriptController.get_if_alive(), &rag);
  Collider2D& boundary = target("soapWiperBoundry", false);
  tool->on_trigger_enter_2d(boundary);
  EXPECT_TRUE(tool->isCollided);
  // Being inside the boundary is not enough: foam needs the drag flag as well, which is set by
  // hand here instead of through a gesture.
  rag.isDrag = true;
  run(0.2);
  const int spawned = tool->clones->child_count();
  // In 0.2 s there is room for about four; asking for three allows for spawn times that fall
  // between frames.
  EXPECT_GE(spawned, 3) << "one every 0.05 s";
  tool->on_trigger_exit_2d(boundary);
  run(0.2);
  EXPECT_EQ(tool->clones->child_count(), spawned) << "leaving the boundary stops it";
  EXPECT_FALSE(tool->isCollided);
}

TEST_F(FuelingTriggerTest, TheTankRelayReachesTheControllerAndTheHintRelaysLog) {
  build("fuelNozel");
  tool->startFillTheTank();
  tool->Cancel_Invoke_Hand_Indication_Shower();
  tool->Start__InvokeRepeating_Hand_Indication_Shower();
  // The whole list is compared, so an extra call or a changed order fails too.
  EXPECT_EQ(fueling->calls,
            (std::vector<std::string>{"startFillingTheTank", "Cancel_Shower_Hint", "Start_Shower_Hint"}));
  EXPECT_TRUE(engine.log().contains("Pointer down", LogLevel::Info));
  EXPECT_TRUE(engine.log().contains("Pointer Up", LogLevel::Info));
}

// --- Pairs of tools that have no controller ---------------------------------------------------------

class LoneToolTest : public testing_support::EngineTest {};

TEST_F(LoneToolTest, AStoneHolderShedsOnePieceAHitUntilThreeRemainThenDropsThemAll) {
  collisionScript* knife = nullptr;
  GameObject* holder = nullptr;
  boot_scene([&](Engine& e) {
    // The holder gets a parent of its own because pieces that break off move up to it.
    GameObject& ground = e.create_object("Rocks");
    holder = &e.create_object("Holder", &ground);
    for (int i = 0; i < 5; ++i) e.create_object("stoneSmaalPieces", holder).add_component<BoxCollider2D>();
    GameObject& blade = e.create_object("Knife");
    blade.set_tag("steelCraneKnife");
    blade.add_component<BoxCollider2D>().set_is_trigger(true);
    knife = &blade.add_component<collisionScript>();
    // The knife works through this list of holders; the holder must leave it once its last pieces
    // have dropped.
    knife->stonePieces.emplace_back(*holder);
  });
  engine.step_frame();
  GameObject& rocks = *engine.find("Rocks");
  // The first hit takes one of five pieces: it leaves the holder, is renamed and gets a rigid body
  // with gravity scale 5, so it falls.
  knife->on_trigger_enter_2d(*holder->child(0)->get_component<Collider2D>());
  EXPECT_EQ(holder->child_count(), 4);
  EXPECT_EQ(rocks.find_child("stoneCollided")->get_component<RigidBody2D>()->gravity_scale(), 5);
  // Child 0 is now another piece, since the first has left. This hit brings the holder from four
  // to three, the limit at which the rest drop as well: 1 + 1 + 3 gives the five children counted
  // below.
  knife->on_trigger_enter_2d(*holder->child(0)->get_component<Collider2D>());
  // The holder's removal is checked only after a frame has run.
  engine.step_frame();
  EXPECT_EQ(engine.find("Rocks/Holder"), nullptr) << "the holder is gone";
  EXPECT_EQ(rocks.child_count(), 5) << "every piece fell";
  EXPECT_TRUE(knife->stonePieces.empty());
  EXPECT_FALSE(knife->get_component<BoxCollider2D>()->enabled()) << "nothing left to break";
}

TEST_F(LoneToolTest, AContactThatMatchesANameRowAndATagRowCarriesOutBoth) {
  // Named as the intro's boundary and tagged as the dryer, meeting the walking character tagged as the
  // wet area: the boundary row and the dryer row both act, in table order.
  collisionScript* dispatcher = nullptr;
  boot_scene([&](Engine& e) {
    GameObject& gate = e.create_object("chrBoundry");
    gate.set_tag("drySpinner");
    gate.add_component<BoxCollider2D>().set_is_trigger(true);
    dispatcher = &gate.add_component<collisionScript>();
  });
  engine.step_frame();
  GameObject& walker = engine.create_object("chr");
  walker.set_tag("drySpinnerCollider");
  // The contact is handed over directly, so the result depends on names and tags alone and not on
  // where the two objects are.
  dispatcher->on_trigger_enter_2d(walker.add_component<BoxCollider2D>());
  EXPECT_FALSE(dispatcher->game_object().active_self()) << "the boundary row";
  // With no intro controller in the scene, the boundary row reports an error and the dispatch goes
  // on.
  EXPECT_TRUE(engine.log().contains("no intro controller", LogLevel::Error));
  // The boundary row has already switched the dispatcher's own object off by then, so this also
  // shows that a deactivated object still finishes the rows of the same contact.
  EXPECT_TRUE(dispatcher->isCollided_dry) << "the dryer row";
}

}  // namespace
