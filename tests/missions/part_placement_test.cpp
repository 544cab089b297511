/*
 * Runs PartPlacement on a small test truck and checks when and where its parts travel. A typical
 * test builds a scene, which records the parts' places while they still stand on them, gathers the
 * parts at the pick-up point and starts a stage. From there the parts leave one after another,
 * load items vanish from the truck and a callback marks the stage's end. The counters and lists
 * are shared with PartPlacement through pointers, so tests steer a run by writing those fields
 * before they start it.
 */
#include "missions/construction/part_placement.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using namespace part_placement;

namespace {

constexpr double kFrame = 1.0 / 60;
// Lies below the places build() hands out, whose y is 50 or more. Tests take a part as lifted once
// its y exceeds -65.
constexpr Vec3 kPickUp{600, -65, 0};

// A truck with a row of parts on a hidden holder, their places, and a load of items on both arts.
class Loader : public Behaviour {
 public:
  // Picks the stage. Truck gets 2 as its limit, so 0 and 1 run a stage, while 2 ends the run
  // before a part moves.
  int Button_Press_Counter = 0;
  // Index of the next part to place. After a stage whose last index is 3 it stands at 4, and a
  // later stage goes on from there.
  int Pillar_Index = 0;
  // Moves one step before an item is hidden. Counting up it starts at -1 and hides item 0 first;
  // counting down it starts at the number of items, so 3 hides item 2 first.
  int Inner_Rods_In_Truck_Counter = -1;
  PartList parts, static_load, animated_load;
  std::vector<Vec3> places, poses;
  Ref<AudioSource> Move_Sound;
  ListElements lists;
  std::optional<PartPlacement> placement;
  std::vector<double> stage_ends;

  // emplace replaces an existing placement, so a test can call this again to switch the counting
  // direction. Truck only points at this object's fields, so they must outlive the placement.
  void configure(bool load_counts_down) {
    placement.emplace(*this,
                      Truck{&Button_Press_Counter, 2, &Pillar_Index, &Inner_Rods_In_Truck_Counter, load_counts_down,
                            &static_load, &animated_load, &Move_Sound},
                      lists);
  }
};

// The flights of three scenes: rods that grow to a size and settle to 1, bricks that grow and shrink
// back by an amount, and mirror parts that arrive small and grow into place.
struct FlightCase {
  const char* name;
  Flight flight;
  // Sizes before and after the flight. A brick goes from 0.8 up by 0.6 to 1.4 and back to 0.8; a
  // mirror has no first growth and settles from 0.4 by 0.6 to 1.
  float start_scale;
  float end_scale;
};

Flight rods() {
  return {.interval = 0.15, .grow = {Resize::Kind::To, 1.5f, 0.1}, .lying_grow_to = 1.3f,
          .load_moment = LoadMoment::WithTheLift, .rise = 300, .rise_seconds = 0.15,
          .turn = {Turn::Kind::ToAngle, 0, 0.1}, .jump_height = 200, .jump_seconds = 0.5, .jump_ease = Ease::Linear,
          .settle = {Resize::Kind::To, 1, 0.4}, .move_sound = MoveSound::AfterSettlingUnlessPlaying};
}
Flight bricks() {
  // Hop and settling both begin at the top, and the settling takes 1.5 seconds against 0.5, so a
  // brick goes on shrinking for a second after it has landed.
  return {.interval = 0.25, .grow = {Resize::Kind::By, 0.6f, 0.1}, .lying_grow_to = std::nullopt,
          .load_moment = LoadMoment::AtTheTop, .rise = 100, .rise_seconds = 0.1, .turn = {},
          .jump_height = 150, .jump_seconds = 0.5, .jump_ease = Ease::Linear,
          .settle = {Resize::Kind::By, -0.6f, 1.5}, .move_sound = MoveSound::OnLanding};
}
Flight mirrors() {
  return {.interval = 0.2, .grow = {}, .lying_grow_to = std::nullopt, .load_moment = LoadMoment::WithTheLift,
          .rise = 100, .rise_seconds = 0.1, .turn = {}, .jump_height = 200, .jump_seconds = 0.3,
          .jump_ease = Ease::Linear, .settle = {Resize::Kind::By, 0.6f, 1.5}, .move_sound = MoveSound::OnLanding};
}

class PartPlacementTest : public testing_support::EngineTest {
 protected:
  Loader* truck = nullptr;
  GameObject* holder = nullptr;
  int scenes = 0;

  void build(int parts, int load_items, float part_scale = 1) {
    boot_scene([=, this](Engine& e) {
      holder = &e.create_object("Pillar");
      holder->set_active(false);
      truck = &e.create_object("Truck").add_component<Loader>();
      truck->configure(false);
      for (int j = 0; j < parts; ++j) {
        GameObject& part = e.create_object("Part_" + std::to_string(j), holder);
        part.transform().set_local_position({100.0f * j, 50.0f + 10 * j, 0});
        part.transform().set_local_scale({part_scale, part_scale, 1});
        truck->parts.emplace_back(part);
        // One empty slot per part, because record_places fills the slots it finds and does not
        // lengthen the list.
        truck->places.emplace_back();
        truck->poses.emplace_back();
      }
      for (int k = 0; k < load_items; ++k) {
        truck->static_load.emplace_back(e.create_object("Static_Load_" + std::to_string(k)));
        truck->animated_load.emplace_back(e.create_object("Animated_Load_" + std::to_string(k)));
      }
      AudioSource& sound = e.create_object("Move_Sound").add_component<AudioSource>();
      sound.set_clip(AudioClip{"Move", 0.3});
      truck->Move_Sound = &sound;
    }, "Scene " + std::to_string(++scenes));
    run(kFrame);
    // Must come before gather() moves the parts, since these recorded positions are where the hops
    // later end.
    record_places(truck->parts, truck->places);
    record_poses(truck->parts, truck->poses);
  }
  // last is the index of the final part, not a count, while lying is how many leading parts wait
  // turned.
  Stage stage(Flight flight, int last, int lying = 0) {
    return Stage{&truck->parts, &truck->places, &truck->poses, lying, last, flight};
  }
  void start(const Stage& s) {
    truck->placement->show_holder_of(truck->parts, 0);
    truck->placement->start(s, [this] { truck->stage_ends.push_back(Time::time()); });
  }
  [[nodiscard]] Transform& part(int j) { return truck->parts[static_cast<std::size_t>(j)]->transform(); }
  [[nodiscard]] int hidden_load_items() {
    int n = 0;
    for (const auto& item : truck->static_load) n += item->active_self() ? 0 : 1;
    return n;
  }
};

class PartPlacementFlights : public PartPlacementTest, public ::testing::WithParamInterface<FlightCase> {};

}  // namespace

TEST_P(PartPlacementFlights, EachPartLeavesInTurnAndEndsAtItsPlaceAndSize) {
  const FlightCase& c = GetParam();
  build(4, 4, c.start_scale);
  gather(truck->parts, {kPickUp, 0, std::nullopt, Vec3{c.start_scale, c.start_scale, 0}}, 0);
  const double started = Time::time();
  start(stage(c.flight, 3));
  EXPECT_TRUE(holder->active_self()) << "the holder of the first part shows at the start";

  // One part's cycle is its wait plus its rise; the next wait begins at the top. For bricks that
  // is 0.25 + 0.1 = 0.35, so part 2 lifts at 0.25 + 2 * 0.35 = 0.95 seconds.
  const double spacing = c.flight.interval + c.flight.rise_seconds;
  for (int j = 0; j < 4; ++j) {
    ASSERT_TRUE(engine.run_until([&] { return part(j).local_position().y > kPickUp.y; }, 2)) << j;
    EXPECT_NEAR(Time::time() - started, c.flight.interval + j * spacing, 2 * kFrame) << "part " << j << " lifts";
    if (j < 3) {
      EXPECT_EQ(part(j + 1).local_position(), kPickUp) << "the next part still waits";
    }
  }
  ASSERT_TRUE(engine.run_until([&] { return !truck->stage_ends.empty(); }, 2));
  EXPECT_NEAR(truck->stage_ends[0] - started, 4 * spacing, 2 * kFrame) << "the stage ends as the last part hops";
  EXPECT_EQ(truck->Pillar_Index, 4);

  run(2);
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(part(j).local_position().x, 100.0f * j, 0.01) << j;
    EXPECT_NEAR(part(j).local_position().y, 50.0f + 10 * j, 0.01) << j;
    EXPECT_NEAR(part(j).local_scale().x, c.end_scale, 1e-4) << j;
    // The scale passed to gather() had a z of 0, yet each part must end with a z of 1.
    EXPECT_FLOAT_EQ(part(j).local_scale().z, 1) << j;
  }
  EXPECT_EQ(truck->stage_ends.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PartPlacementFlights,
                         ::testing::Values(FlightCase{"Rods", rods(), 1, 1}, FlightCase{"Bricks", bricks(), 0.8f, 0.8f},
                                           FlightCase{"Mirrors", mirrors(), 0.4f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PartPlacementTest, TheLoadItemsGoInListOrderAtTheLiftOrAtTheTop) {
  struct Case {
    LoadMoment moment;
    bool counts_down;
    double first_hidden_at;
    std::vector<std::string> order;
  };
  // The first brick lifts at 0.25 seconds and tops its rise at 0.35, which gives the two
  // first_hidden_at values.
  const Case cases[] = {
      {LoadMoment::AtTheTop, false, 0.35, {"Static_Load_0", "Static_Load_1", "Static_Load_2"}},
      {LoadMoment::WithTheLift, true, 0.25, {"Static_Load_2", "Static_Load_1", "Static_Load_0"}},
  };
  for (const Case& c : cases) {
    build(3, 3);
    truck->Inner_Rods_In_Truck_Counter = c.counts_down ? 3 : -1;
    truck->configure(c.counts_down);
    Flight f = bricks();
    f.load_moment = c.moment;
    const double started = Time::time();
    start(stage(f, 2));
    std::vector<std::string> order;
    // The three-second cap ends the loop if an item stays visible, so the order check fails
    // instead of the test hanging.
    while (order.size() < 3 && Time::time() - started < 3) {
      run(kFrame);
      for (std::size_t k = 0; k < 3; ++k) {
        const Ref<GameObject>& item = truck->static_load[k];
        if (item->active_self() || std::find(order.begin(), order.end(), item->name()) != order.end()) continue;
        order.push_back(item->name());
        if (order.size() == 1) {
          EXPECT_NEAR(Time::time() - started, c.first_hidden_at, 2 * kFrame) << item->name();
        }
        EXPECT_FALSE(truck->animated_load[k]->active_self()) << "both arts lose item " << k;
      }
    }
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(truck->Inner_Rods_In_Truck_Counter, c.counts_down ? 0 : 2);
  }
}

TEST_F(PartPlacementTest, LyingPartsWaitTurnedGrowLessAndTurnBackWhileTheyHop) {
  build(3, 3);
  gather(truck->parts, {kPickUp, 0, 90.0f, std::nullopt}, 2);
  EXPECT_FLOAT_EQ(part(0).local_rotation_z(), 90);
  EXPECT_FLOAT_EQ(part(1).local_rotation_z(), 90);
  EXPECT_FLOAT_EQ(part(2).local_rotation_z(), 0) << "only the lying parts are turned";
  start(stage(rods(), 2, 2));
  // At about 0.27 seconds the first rod has finished its 0.1 of growth but rises until 0.30, so
  // its size can be checked before it turns.
  run(0.15 + 0.1 + kFrame);
  EXPECT_NEAR(part(0).local_scale().x, 1.3, 1e-4) << "a lying part grows less";
  EXPECT_FLOAT_EQ(part(0).local_rotation_z(), 90) << "it turns only once it tops its rise";
  // Now at about 0.87 seconds. Part 2 lifted at 0.75, is full size from 0.85 and starts to shrink
  // at 0.90, so a change to the timings in rods() can easily miss this window.
  run(0.6);
  EXPECT_NEAR(part(1).local_rotation_z(), 0, 1e-3);
  EXPECT_NEAR(part(2).local_scale().x, 1.5, 1e-4) << "a part that does not lie grows to the full size";
  run(1);
  for (int j = 0; j < 3; ++j) EXPECT_NEAR(part(j).local_rotation_z(), 0, 1e-3) << j;
}

TEST_F(PartPlacementTest, PartsTurnBackToTheirRecordedPoses) {
  build(2, 2);
  part(0).set_local_euler_angles({0, 0, 15});
  part(1).set_local_euler_angles({0, 0, -30});
  // build() recorded the upright poses, so the new angles have to be recorded again before
  // gather() turns the parts to 90.
  record_poses(truck->parts, truck->poses);
  gather(truck->parts, {kPickUp, 0, 90.0f, std::nullopt}, kAllParts);
  Flight f = bricks();
  f.turn = {Turn::Kind::ToRecordedPose, 0, 0.5};
  start(stage(f, 1, kAllParts));
  run(2);
  EXPECT_NEAR(part(0).local_rotation_z(), 15, 1e-3);
  EXPECT_NEAR(part(1).local_rotation_z(), -30, 1e-3);
}

TEST_F(PartPlacementTest, ALaterStageGathersOnlyTheUnplacedPartsAndGoesOnFromTheIndex) {
  build(4, 4);
  gather(truck->parts, {kPickUp, 0, std::nullopt, std::nullopt}, 0);
  start(stage(bricks(), 1));
  run(2.5);
  ASSERT_EQ(truck->stage_ends.size(), 1u);
  // Selects the second stage. Pillar_Index is left alone and still says 2, the first part not yet
  // placed.
  truck->Button_Press_Counter = 1;
  gather(truck->parts, {kPickUp, 2, std::nullopt, std::nullopt}, 0);
  EXPECT_NEAR(part(1).local_position().x, 100, 0.01) << "a placed part stays where it is";
  const double started = Time::time();
  start(stage(bricks(), 3));
  ASSERT_TRUE(engine.run_until([&] { return part(2).local_position().y > kPickUp.y; }, 1));
  EXPECT_NEAR(Time::time() - started, 0.25, 2 * kFrame) << "the stage begins with part 2";
  EXPECT_EQ(part(3).local_position(), kPickUp);
  run(3);
  EXPECT_EQ(truck->stage_ends.size(), 2u);
  EXPECT_NEAR(part(3).local_position().x, 300, 0.01);
}

TEST_F(PartPlacementTest, ARunEndsWhenTheCounterNamesNoStage) {
  build(2, 2);
  gather(truck->parts, {kPickUp, 0, std::nullopt, std::nullopt}, 0);
  truck->Button_Press_Counter = 2;
  start(stage(bricks(), 1));
  run(2);
  EXPECT_EQ(part(0).local_position(), kPickUp);
  EXPECT_EQ(truck->Pillar_Index, 0);
  EXPECT_TRUE(truck->stage_ends.empty());
  EXPECT_EQ(hidden_load_items(), 0);
}

TEST_F(PartPlacementTest, TheMoveSoundPlaysAtEachLandingOrOnceAPartHasSettled) {
  build(2, 2);
  gather(truck->parts, {kPickUp, 0, std::nullopt, std::nullopt}, 0);
  start(stage(bricks(), 1));
  run(0.35 + 0.5 + kFrame);
  EXPECT_TRUE(truck->Move_Sound->is_playing()) << "the first brick has landed";
  // Stopped so that the second landing, 0.35 seconds after the first, has to start it again.
  truck->Move_Sound->stop();
  run(0.35);
  EXPECT_TRUE(truck->Move_Sound->is_playing()) << "and the second";

  build(2, 2);
  truck->Move_Sound->set_clip(AudioClip{"Move", 1});
  gather(truck->parts, {kPickUp, 0, std::nullopt, std::nullopt}, 0);
  start(stage(rods(), 1));
  run(0.3 + 0.4 + kFrame);
  EXPECT_TRUE(truck->Move_Sound->is_playing()) << "the first rod has settled";
  run(0.3 - 2 * kFrame);
  // The two readings lie either side of 1.0 seconds, when the second rod settles. The one-second
  // clip began at about 0.7 and is still running then, so a restart would throw its position back
  // to near zero.
  const double position = truck->Move_Sound->time();
  run(2 * kFrame);
  EXPECT_GT(truck->Move_Sound->time(), position) << "a playing sound is not restarted";
}

TEST_F(PartPlacementTest, ShortListsAreLoggedOnceAndTheStageStillEnds) {
  build(3, 1);
  truck->places.resize(2);
  gather(truck->parts, {kPickUp, 0, std::nullopt, std::nullopt}, 0);
  const double started = Time::time();
  start(stage(bricks(), 4));  // two more parts than the list holds
  ASSERT_TRUE(engine.run_until([&] { return !truck->stage_ends.empty(); }, 3));
  // A last index of 4 means five rounds, 5 * 0.35 = 1.75 seconds, although only three parts exist.
  EXPECT_NEAR(truck->stage_ends[0] - started, 5 * 0.35, 2 * kFrame) << "missing parts keep the rhythm";
  run(2);
  EXPECT_NEAR(part(2).local_position().y, kPickUp.y + 100, 0.01) << "without a place the part stays at the top";
  // Finds warnings by the way their message begins, so the checks below depend on those opening
  // words.
  auto warnings = [&](const std::string& list) {
    int n = 0;
    for (const LogEntry& entry : engine.log().entries())
      n += entry.level == LogLevel::Warning && entry.message.starts_with(list) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(warnings("A part list"), 1);
  EXPECT_EQ(warnings("A place list"), 1);
  EXPECT_EQ(warnings("A load-item list"), 1);
  EXPECT_EQ(hidden_load_items(), 1);
}

TEST_F(PartPlacementTest, PlacesAreRecordedAsFarAsBothListsReach) {
  build(3, 0);
  truck->places.assign(2, Vec3{});
  record_places(truck->parts, truck->places);
  EXPECT_EQ(truck->places, (std::vector<Vec3>{{0, 50, 0}, {100, 60, 0}}));
  // The -1 marks slots that no part reaches: three parts overwrite slots 0 to 2, and the rest must
  // keep the mark. In the case above, two slots for three parts stayed two.
  truck->places.assign(5, Vec3{-1, -1, -1});
  record_places(truck->parts, truck->places);
  EXPECT_EQ(truck->places[2], (Vec3{200, 70, 0}));
  EXPECT_EQ(truck->places[4], (Vec3{-1, -1, -1}));
}
