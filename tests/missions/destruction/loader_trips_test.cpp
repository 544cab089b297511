// The loader's entry and trips driven by a trip table, on a small host scene: the counter's steps, the
// piles and the truck bed after each trip, where the loader parks, the wheels' turns and the gate.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/destruction/loader_trips.h"
#include "platform/core/behaviour.h"
#include "platform/core/facades.h"
#include "platform/ui/widgets/button.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// Runs the shared loader code in a minimal host, so that the table alone decides what each trip
// does. The host lends its counter, sounds, piles and gate through overrides, and the loader code
// drives them from its routines. The entry has to finish first: it opens the gate, and from then
// on a call of the button method plays one whole trip, which ends with the loader waiting again
// or, after the last row, with the finale. The tests follow this in simulated time and compare
// positions and scales with the rows.
const std::vector<LoaderTrip> kTwoPileTrips = {
    {0, 0.5f, 0.3f, -40, false},
    {1, 0, 0.9f, 75, false},
    {1, 0, 1, 2100, true},
};

class LoaderHost : public Behaviour, public LoaderTrips {
 public:
  // A row reads in order: the index of the pile, that pile's scale after the trip, the scale of
  // the load in the truck bed, the x where the loader ends, and whether it leaves for good. The
  // first row thus halves pile 0, brings the bed to 0.3 and parks at -40. The 1.2 is the scale of
  // the debris shown in the bucket.
  LoaderHost() : LoaderTrips(kTwoPileTrips, {1.2f, false}) {}
  int Button_Press_Counter = -1;
  Ref<GameObject> piles[2];
  Ref<ParticleSystem> dust;
  Ref<AudioSource> truck, click;
  int finales = 0;
  int drive_calls = 0;

  // One trip takes two steps: the tap moves the counter to an odd number and starts the scoop, and
  // the scoop's end moves it to the next even number and starts the drive.
  void Loader_Button_Func() override {
    Hand_Indication_Loader->set_active(false);
    // Stopping comes first: a routine started by the step below would otherwise be stopped along
    // with the old ones, such as the pick prompt.
    stop_all_routines();
    take_loader_step(Button_Press_Counter);
  }
  void enter() { start_routine(Loader_Working_Start()); }

 protected:
  ParticleSystem& loader_dust() override { return *dust; }
  GameObject& pile(int index) override { return *piles[index]; }
  AudioSource& engine_sound() override { return *truck; }
  AudioSource& tap_click() override { return *click; }
  void start_pick_prompt() override { start_routine(Pick_Prompt()); }
  void loader_has_left() override { ++finales; }
  // Hands out the field itself, so the loader's code moves the very count that the tests read.
  int& step_counter() override { return Button_Press_Counter; }
  void set_loader_gate(bool open) override { Loader_Holder->get_component<Button>()->set_enabled(open); }
};

class LoaderTripsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    boot_scene([this](Engine& e) {
      auto object = [&e](const std::string& name, GameObject* parent = nullptr) -> GameObject& {
        return e.create_object(name, parent);
      };
      auto sound = [&e](const std::string& name, double length, bool loop) -> AudioSource& {
        auto& source = e.create_object(name).add_component<AudioSource>();
        source.set_clip(AudioClip{name, length});
        source.set_loop(loop);
        return source;
      };
      host = &object("Host").add_component<LoaderHost>();
      LoaderHost& h = *host;
      h.BG_Object = &object("BG_Object");
      h.Holder_Object = &object("Holder_Object");
      GameObject& loader = object("Loader_Holder", h.Holder_Object.get());
      loader.transform().set_local_position({-1500, 0, 0});
      loader.add_component<Button>().set_enabled(false);
      loader.set_active(false);
      h.Loader_Holder = &loader;
      h.Loader_Static = &object("Loader_Static", &loader);
      h.Loader_Animation = &object("Loader_Animation", &loader);
      h.Hand_Indication_Loader = &object("Hand_Indication_Loader", &loader);
      h.Hand_Indication_Loader->set_active(false);
      h.Loader_Wheel_01 = &object("Loader_Wheel_01", &loader);
      h.Loader_Wheel_02 = &object("Loader_Wheel_02", &loader);
      h.Moving_Rod_01 = &object("Moving_Rod_01", &loader);
      // Each rod hangs under the one before it and the bucket's load under the last, so a turn of
      // the first rod carries everything behind it.
      h.Moving_Rod_02 = &object("Moving_Rod_02", h.Moving_Rod_01.get());
      h.Moving_Rod_03 = &object("Moving_Rod_03", h.Moving_Rod_02.get());
      h.DebrisLayer_Demo = &object("DebrisLayer_Demo", h.Moving_Rod_03.get());
      h.DebrisLayer_Demo->set_active(false);
      GameObject& truck = object("DropSide_Holder", h.Holder_Object.get());
      truck.transform().set_local_position({3000, -150, 0});
      truck.set_active(false);
      h.DropSide_Holder = &truck;
      h.DropSide_Static = &object("DropSide_Static", &truck);
      h.DropSide_Animation = &object("DropSide_Animation", &truck);
      h.DebrisLayer_InDropSide = &object("DebrisLayer_InDropSide", &truck);
      // An empty bed is a load scaled to 0 in x and y; the trips raise it to 0.3, 0.9 and 1.
      h.DebrisLayer_InDropSide->transform().set_local_scale({0, 0, 1});
      for (int i = 0; i < 2; ++i) h.piles[i] = &object("Pile_" + std::to_string(i + 1), h.Holder_Object.get());
      h.Debris_Falling_Particles = &object("Debris_Falling_Particles").add_component<ParticleSystem>();
      h.dust = &object("Loader_Dust").add_component<ParticleSystem>();
      h.Loader_Bucket_Swip_Sound = &sound("Loader_Bucket_Swip_Sound", 0.5, false);
      h.Loader_Bucket_Drop_Sound = &sound("Loader_Bucket_Drop_Sound", 1.5, true);
      h.Tap_To_Pick_Debris_Sound = &sound("Tap_To_Pick_Debris_Sound", 2, false);
      h.truck = &sound("Truck_Sound", 2, true);
      h.click = &sound("Button_Sound_0", 0.3, false);
    });
    host->enter();
  }

  [[nodiscard]] bool gate_open() const { return host->Loader_Holder->get_component<Button>()->enabled(); }
  // Ready for a tap means that the gate is open and the hand shows; waiting for both passes over a
  // moment with just one of them.
  bool until_waiting(double max_seconds) {
    return engine.run_until([&] { return gate_open() && host->Hand_Indication_Loader->active_self(); }, max_seconds);
  }
  [[nodiscard]] float x_of(const Ref<GameObject>& o) const { return o->transform().local_position().x; }
  [[nodiscard]] float scale_of(const Ref<GameObject>& o) const { return o->transform().local_scale().x; }

  LoaderHost* host = nullptr;
};

}  // namespace

TEST_F(LoaderTripsTest, TheEntryScrollsDrivesBothVehiclesInAndOpensTheGateWithTheCounterAtZero) {
  run(1.5 + 0.1);
  EXPECT_FALSE(host->Loader_Holder->active_self()) << "the scroll comes first";
  run(1.0);
  EXPECT_TRUE(host->Loader_Holder->active_self());
  EXPECT_TRUE(host->truck->is_playing());
  ASSERT_TRUE(until_waiting(6));
  EXPECT_NEAR(Time::time(), 1.5 + 1 + 2 + 2, 0.05);
  EXPECT_FLOAT_EQ(x_of(host->BG_Object), 1478);
  EXPECT_FLOAT_EQ(x_of(host->Holder_Object), -365);
  EXPECT_FLOAT_EQ(x_of(host->Loader_Holder), -40);
  EXPECT_FLOAT_EQ(x_of(host->DropSide_Holder), 1200);
  EXPECT_EQ(host->Button_Press_Counter, 0);
  EXPECT_TRUE(host->Tap_To_Pick_Debris_Sound->is_playing());
  EXPECT_TRUE(host->DropSide_Static->active_self());
  EXPECT_FALSE(host->truck->is_playing());
  run(0.9);
  const float y = host->DropSide_Holder->transform().local_position().y;
  EXPECT_TRUE(y > -185 && y < -150) << "each of the eight bounces starts again from its rest";
  // 2.1 s after the gate opened the bounces are over, and the truck rests 35 below its starting
  // height of -150.
  run(1.2);
  EXPECT_FLOAT_EQ(host->DropSide_Holder->transform().local_position().y, -185);
}

TEST_F(LoaderTripsTest, EachTripFollowsItsRowOfTheTable) {
  struct After {
    float pile_1, pile_2, bed, loader_x;
    int counter;
  };
  // Only the two trips that come back to wait are listed. The first pile stays at 0.5 through the
  // second trip because that row works on the other pile.
  const std::vector<After> expected = {{0.5f, 1, 0.3f, -40, 2}, {0.5f, 0, 0.9f, 75, 4}};
  ASSERT_TRUE(until_waiting(8));
  for (std::size_t trip = 0; trip < expected.size(); ++trip) {
    SCOPED_TRACE("trip " + std::to_string(trip + 1));
    host->Loader_Button_Func();
    EXPECT_FALSE(gate_open());
    EXPECT_EQ(host->Button_Press_Counter, static_cast<int>(trip * 2 + 1));
    EXPECT_TRUE(host->click->is_playing());
    // Seven arm moves of 0.35 s make 2.45 s; the extra 0.05 s steps past the end of the last one.
    run(7 * 0.35 + 0.05);
    EXPECT_EQ(host->Button_Press_Counter, static_cast<int>(trip * 2 + 2)) << "the scoop's end runs the drive";
    EXPECT_TRUE(host->DebrisLayer_Demo->active_self());
    ASSERT_TRUE(until_waiting(6));
    EXPECT_FLOAT_EQ(scale_of(host->piles[0]), expected[trip].pile_1);
    EXPECT_FLOAT_EQ(scale_of(host->piles[1]), expected[trip].pile_2);
    EXPECT_FLOAT_EQ(scale_of(host->DebrisLayer_InDropSide), expected[trip].bed);
    EXPECT_FLOAT_EQ(x_of(host->Loader_Holder), expected[trip].loader_x);
    EXPECT_EQ(host->Button_Press_Counter, expected[trip].counter);
    EXPECT_FALSE(host->DebrisLayer_Demo->active_self());
    for (const Ref<GameObject>& rod : {host->Moving_Rod_01, host->Moving_Rod_02, host->Moving_Rod_03})
      EXPECT_FLOAT_EQ(rod->transform().local_rotation_z(), 0);
  }
  // The third row drives away to 2100 and does not wait for a tap, so it is followed to the finale
  // instead of to a prompt.
  host->Loader_Button_Func();
  ASSERT_TRUE(engine.run_until([&] { return host->finales > 0; }, 8));
  EXPECT_FLOAT_EQ(x_of(host->Loader_Holder), 2100);
  EXPECT_FLOAT_EQ(scale_of(host->DebrisLayer_InDropSide), 1);
  EXPECT_EQ(host->Button_Press_Counter, 6);
  run(3);
  EXPECT_EQ(host->finales, 1);
  // Three rows of two steps each end at 6, so this call finds no row left.
  host->Loader_Button_Func();
  EXPECT_EQ(host->Button_Press_Counter, 6) << "past the table a call does nothing";
}

TEST_F(LoaderTripsTest, TheWheelsTurnClockwiseToTheTruckAndBackTheOtherWay) {
  ASSERT_TRUE(until_waiting(8));
  host->Loader_Button_Func();
  run(7 * 0.35 + 0.05 + 0.6);
  EXPECT_LT(host->Loader_Wheel_01->transform().local_rotation_z(), -100) << "towards -360";
  // The exact comparison works because the move ends on 350 itself and the loader is still there
  // when the frame is checked. The angle is not wrapped, so a full turn reads -360 and not 0.
  ASSERT_TRUE(engine.run_until([&] { return x_of(host->Loader_Holder) == 350; }, 2));
  EXPECT_FLOAT_EQ(host->Loader_Wheel_02->transform().local_rotation_z(), -360);
  ASSERT_TRUE(engine.run_until([&] { return x_of(host->Loader_Holder) < 300; }, 4));
  run(0.5);
  EXPECT_GT(host->Loader_Wheel_01->transform().local_rotation_z(), 100) << "towards +720";
}

TEST_F(LoaderTripsTest, TheArmBitesThePileAsItsFifthMoveStarts) {
  ASSERT_TRUE(until_waiting(8));
  host->Loader_Button_Func();
  // The fifth move starts at 4 * 0.35 = 1.4 s; the checks stand at 1.35 s and 1.45 s, on either
  // side of it.
  run(4 * 0.35 - 0.05);
  EXPECT_FALSE(host->DebrisLayer_Demo->active_self());
  EXPECT_FLOAT_EQ(scale_of(host->piles[0]), 1);
  run(0.1);
  EXPECT_TRUE(host->DebrisLayer_Demo->active_self());
  EXPECT_FLOAT_EQ(scale_of(host->DebrisLayer_Demo), 1.2f);
  EXPECT_TRUE(host->Loader_Bucket_Swip_Sound->is_playing());
  EXPECT_TRUE(host->dust->is_playing());
  EXPECT_LT(scale_of(host->piles[0]), 1);
}
