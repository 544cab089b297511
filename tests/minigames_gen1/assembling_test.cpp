// The first generation's "Assembling": fitting the parts, the bar's waiting parts, the hint hand, the
// panel lock and the truck's way off its stand.
#include <string>

#include <gtest/gtest.h>

#include "first_generation_fixture.h"
#include "minigames_gen1/assembling/Assembling_BarHandler.h"
#include "minigames_gen1/assembling/Drag_Assembling.h"
#include "minigames_gen1/assembling/MainCollider_Assembling.h"
#include "platform/anim/tween.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/shape_colliders_2d.h"

using namespace engine;
using testing_support::Category;
using testing_support::kAssembling;
namespace keys = progression;

namespace {

// Plays the assembling scene through two singletons: the handler that holds the bar, the truck and
// the stand, and the collider whose fit() puts a part on the truck. open_assembling() opens the
// scene, borrows both and waits out the intro; after that a test either calls fit() directly or
// works the parts with the pointer. Destroyed slots are gone after the next frame, so the tests
// step one before they count what is left. Waits are in scaled seconds, and after the intro the
// scene runs at time scale 5.
class AssemblingTest : public testing_support::FirstGenerationTest {
 protected:
  // A construction level with truck 2, run until its bar offers the parts and their names are known.
  void open_assembling(Category category = Category::Construction) {
    open("Assembling", category, 2, "Construction Scene 03", "Construction Scene 03");
    assembling = Assembling_BarHandler::instance.get();
    fitting = MainCollider_Assembling::instance.get();
    // The scene speeds up 2 scaled seconds after its start, so 2.2 lands just past that point and
    // still well before the hint hand, which needs about 3 more.
    wait(2.2);
  }
  [[nodiscard]] GameObject& bar() { return *assembling->chosen_bar(); }
  [[nodiscard]] GameObject& truck() { return *assembling->chosen_truck(); }
  // The slot must still be in the scene: find() gives null for one that is gone, and the result is
  // dereferenced at once.
  [[nodiscard]] GameObject& part_of(const char* slot) { return *engine.find(slot)->child(0); }
  [[nodiscard]] static float alpha(GameObject& object) { return object.get_component<SpriteRenderer>()->color().a; }
  // Searches only the chosen truck's own children, because parts are matched to slots by name and
  // a part in the bar can carry the same one. With two slots of one name it returns the first.
  [[nodiscard]] GameObject& truck_slot(const std::string& name) {
    for (GameObject* slot : truck().children())
      if (slot->name() == name) return *slot;
    // A reference has no empty value to return and gtest's ASSERT macros need a void function, so
    // a wrong name throws, which fails the test.
    throw std::runtime_error("no truck slot " + name);
  }
  // Hands the part's collider straight to fit(), so tests that use it depend on neither the
  // pointer path nor a physics contact.
  void fit(GameObject& part) { fitting->fit(*part.get_component<BoxCollider2D>()); }

  // Both pointers are borrowed from the scene's singletons and stay null until a test opens the
  // scene; gtest builds a new fixture for each test.
  Assembling_BarHandler* assembling = nullptr;
  MainCollider_Assembling* fitting = nullptr;
};

TEST_F(AssemblingTest, TheChildFitsEveryPartAndTheTruckDrivesOffItsStandToFueling) {
  // The child plan brings its own waits, counted from the scene's first frames, so
  // open_assembling() with its extra 2.2 seconds is not used here.
  open_level(kAssembling, 2);
  assembling = Assembling_BarHandler::instance.get();
  play_child_plan("Assembling");
  EXPECT_TRUE(handed_over_to("Fueling")) << Scenes::active_name() << " to " << loadingScene::sceneToBeLoad;
  EXPECT_EQ(keys::read_int("SkipLevel_Assembling_Construction Scene 03"), 1);
  EXPECT_EQ(analytics("GameData").size(), 0u) << "progression events only";
}

TEST_F(AssemblingTest, AFittedPartShowsItsSlotAndTheFirstWaitingPartSlidesIntoItsPlace) {
  open_assembling();
  ASSERT_EQ(fitting->Parts_Names_Array.size(), 6u);
  EXPECT_EQ(fitting->Array_Legnth_Count, 6);
  EXPECT_EQ(fitting->Truck_Number, 2);
  GameObject& waiting = *engine.find("Part_Slot_04");
  // Read before the fit, which sets this scale to zero; the slot has to grow back to exactly this
  // value.
  const Vec3 waiting_scale = waiting.transform().local_scale();
  EXPECT_EQ(waiting.child(0)->get_component<Drag_Assembling>(), nullptr) << "waiting parts cannot be taken";

  GameObject& wheel = part_of("Part_Slot_01");
  fit(wheel);
  GameObject& slot = truck_slot("Wheel_Back");
  EXPECT_FLOAT_EQ(alpha(slot), 1);
  // The slot starts larger in x and y and shrinks to 0.5 within the wait below, while z stays at
  // 0.5 throughout.
  EXPECT_EQ(slot.transform().local_scale(), (Vec3{0.7f, 0.7f, 0.5f}));
  EXPECT_EQ(waiting.transform().local_position(), (Vec3{0, 300, 0})) << "into the freed place";
  EXPECT_EQ(waiting.transform().local_scale(), (Vec3{0, 0, 0}));
  // The emptied slot leaves the bar with this frame: find() then gives null and the count falls
  // from six to five.
  engine.step_frame();
  EXPECT_EQ(engine.find("Part_Slot_01"), nullptr);
  EXPECT_EQ(bar().child_count(), 5);
  EXPECT_NE(waiting.child(0)->get_component<Drag_Assembling>(), nullptr) << "now it can be taken";
  // At time scale 5 this is 0.11 s of real time, enough for both scale tweens to end.
  wait(0.55);
  EXPECT_EQ(slot.transform().local_scale(), (Vec3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(waiting.transform().local_scale(), waiting_scale);
  EXPECT_EQ(engine.journal().of_type("vibrate").size(), 1u);
}

TEST_F(AssemblingTest, WithFewerThanFourSlotsLeftNothingSlidesIn) {
  open_assembling();
  // Taking three of the six slots away leaves three, one below the number at which a waiting part
  // would move up. Fitting one more then leaves two.
  for (const char* gone : {"Part_Slot_04", "Part_Slot_05", "Part_Slot_06"}) Objects::destroy(*engine.find(gone));
  engine.step_frame();
  fit(part_of("Part_Slot_01"));
  engine.step_frame();
  EXPECT_EQ(bar().child_count(), 2);
  EXPECT_EQ(engine.find("Part_Slot_02")->transform().local_position(), (Vec3{0, 0, 0})) << "the others stay";
}

// A part let go over the truck meets its collider and fits by the release as well, in one frame.
TEST_F(AssemblingTest, APartIsFittedOnceWhenAReleaseAndAContactMeetInOneFrame) {
  open_assembling();
  BoxCollider2D& wheel = *part_of("Part_Slot_01").get_component<BoxCollider2D>();
  fitting->fit(wheel);
  // The same collider is passed again before any frame has run, so the second call meets a part
  // whose slot has not left the bar yet.
  fitting->fit(wheel);
  engine.step_frame();
  EXPECT_EQ(bar().child_count(), 5) << "one slot gone";
  GameObject& slid_in = *engine.find("Part_Slot_04");
  // A second pass over the same part could give the slid-in part another drag component, so the
  // number is checked and not just its presence.
  EXPECT_EQ(slid_in.child(0)->get_components<Drag_Assembling>().size(), 1u);
  EXPECT_EQ(engine.find("Part_Slot_05")->transform().local_position().y, -900) << "only one waiting part came";
  EXPECT_EQ(engine.journal().of_type("vibrate").size(), 1u);
}

TEST_F(AssemblingTest, TheTruckLeavesItsStandOnceWhenTheLastTwoPartsFitTogether) {
  open_assembling();
  // Only slots 01 and 02 remain, so the two fits below empty the bar without a waiting part taking
  // a freed place.
  for (const char* gone : {"Part_Slot_03", "Part_Slot_04", "Part_Slot_05", "Part_Slot_06"})
    Objects::destroy(*engine.find(gone));
  engine.step_frame();
  fit(part_of("Part_Slot_01"));
  // No frame runs between the two fits, so their scale tweens end together and each of them finds
  // the bar empty.
  fit(part_of("Part_Slot_02"));
  wait(0.55);  // both slots' scale tweens end with the bar empty
  EXPECT_TRUE(assembling->truck_left());
  // Each ending tween could send the truck off; a second start would show as a second tween on the
  // stand's transform.
  EXPECT_EQ(tween::count(assembling->Stand->transform()), 1) << "one way down";
  EXPECT_EQ(truck().parent(), assembling->Stand.get());
  GameObject& driving = *assembling->chosen_driving_picture();
  EXPECT_EQ(driving.parent(), assembling->Stand.get());
  // The still truck and the driving picture share a parent and a local position, so the later swap
  // from one to the other happens on the spot.
  EXPECT_EQ(driving.transform().local_position(), truck().transform().local_position());
  wait(2.6);
  EXPECT_FALSE(truck().active_self());
  EXPECT_TRUE(driving.active_self());
  ASSERT_TRUE(run_until([] { return Scenes::active_name() == "LoadingScene"; }, 2));
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Fueling");
}

TEST_F(AssemblingTest, TwoTruckSlotsOfOneNameAreBothShownByItsPart) {
  open_level(kAssembling, 2);
  assembling = Assembling_BarHandler::instance.get();
  // From here two of the truck's children are called "Cabin". Renaming after the names were read
  // would leave the old name in the list, which is why this test opens the scene without
  // open_assembling().
  truck_slot("Ladder").set_name("Cabin");  // before the names are read
  fitting = MainCollider_Assembling::instance.get();
  wait(2.2);
  fit(part_of("Part_Slot_03"));
  int shown = 0;
  // Counts by hand, since truck_slot() stops at the first slot of a name and would miss the
  // second.
  for (GameObject* slot : truck().children())
    if (slot->name() == "Cabin" && alpha(*slot) == 1) ++shown;
  EXPECT_EQ(shown, 2);
}

TEST_F(AssemblingTest, HeldPartsBlinkTheirSlotAndTheHintHandComesBackOnRelease) {
  open_assembling();
  EXPECT_FALSE(assembling->Hand_Indication->active_self());
  wait(3.1);
  EXPECT_TRUE(assembling->Hand_Indication->active_self()) << "3 s after the parts start";
  GameObject& cabin = part_of("Part_Slot_03");
  // The pixel is taken before the press, while the part still rests in its slot; the later move
  // and release are offsets from it.
  const Vec2 at = *touches().world_to_pixel(cabin.transform().position().xy());
  touches().press(at);
  engine.step_frame();
  EXPECT_FALSE(assembling->Hand_Indication->active_self());
  EXPECT_FLOAT_EQ(cabin.transform().local_scale().x, 100);
  wait(0.25);
  // The held part grows from 100 to 180 in under 0.25 scaled seconds, which is 0.05 s of real
  // time.
  EXPECT_FLOAT_EQ(cabin.transform().local_scale().x, 180);
  // A blinking slot may be at any point of its fade, so only an alpha above zero can be relied on.
  EXPECT_GT(alpha(truck_slot("Cabin")), 0) << "its slot blinks";
  EXPECT_TRUE(engine.find("Particle_Trail")->get_component<ParticleSystem>()->is_playing());
  touches().move(at + Vec2{0, -200});
  engine.step_frame();
  EXPECT_EQ(engine.find("Particle_Trail")->transform().position(), cabin.transform().position()) << "the trail follows";
  touches().release(at + Vec2{0, -200});
  engine.step_frame();
  EXPECT_TRUE(assembling->Hand_Indication->active_self()) << "at once on the release";
  EXPECT_FLOAT_EQ(alpha(truck_slot("Cabin")), 1) << "fitted, though let go in the bar";
  EXPECT_FALSE(engine.find("Particle_Trail")->get_component<ParticleSystem>()->is_playing());
}

TEST_F(AssemblingTest, APartThatIsNoSlotOfTheTruckReturnsToItsPlace) {
  open_assembling();
  GameObject& odd = part_of("Part_Slot_02");
  // The truck's names were read during opening, so the new name matches none of them.
  odd.set_name("Spoiler");
  const Vec3 start = odd.transform().position();
  ASSERT_TRUE(drag("Part_Slot_02", "Truck_Collider"));
  EXPECT_EQ(odd.transform().position(), start);
  // A slot destroyed by mistake would still be counted until a frame has run, so the count is read
  // after this step.
  engine.step_frame();
  EXPECT_EQ(bar().child_count(), 6);
  for (GameObject* slot : truck().children()) EXPECT_FLOAT_EQ(alpha(*slot), 0) << slot->name();
}

TEST_F(AssemblingTest, AnOpenPanelLocksTheOfferedParts) {
  open_assembling();
  GameObject& panel = *assembling->Exit_Panel;
  panel.set_active(true);
  // The lock must hold as soon as the panel is activated, so no frame is stepped. It covers all
  // six slots, including the waiting parts that have no drag component yet.
  for (GameObject* slot : bar().children()) EXPECT_FALSE(slot->child(0)->get_component<BoxCollider2D>()->enabled());
  panel.set_active(false);
  for (GameObject* slot : bar().children()) EXPECT_TRUE(slot->child(0)->get_component<BoxCollider2D>()->enabled());
}

TEST_F(AssemblingTest, WithNoCategoryNoTruckOrBarShowsAndThePromptsStaySilent) {
  open_assembling(Category::None);
  // The intro runs to its end without a category too. The checks below go through the arrays, as
  // bar() and truck() dereference a chosen object.
  EXPECT_EQ(Time::time_scale(), 5);
  for (const auto& truck : assembling->Construction_Truck_Array) EXPECT_FALSE(truck->active_self());
  for (const auto& bar : assembling->Construction_Bar_Array) EXPECT_FALSE(bar->active_self());
  EXPECT_FALSE(assembling->Lets_Assemble_Sound->is_playing());
  EXPECT_TRUE(fitting->Parts_Names_Array.empty());
}

}  // namespace
