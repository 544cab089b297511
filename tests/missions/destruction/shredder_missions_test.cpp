// The two shredder-and-loader missions, "Destruction Scene 03" and "04": the crawl with the collector and
// the tween library's time scale, the halted and restarted parts, the crushes, the loader's trips by
// their tables, the finale, scene 04's completion by category and its tree extractor.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/destruction/Destruction_Scene_03.h"
#include "missions/destruction/Destruction_Scene_04.h"
#include "missions/destruction/Shreder_Collecting_Collider.h"
#include "missions/destruction/destruction_mission_fixture.h"
#include "shell/loadingScene.h"

using namespace engine;

namespace {

// Holds what differs between the two scenes. The speed test subtracts 5 from crawl_seconds, so
// scene 03 must end its crawl in under 20 seconds and scene 04 in under 10.
struct ShredderCase {
  const char* scene;
  int shredder_taps;
  int stones_per_item;
  double crawl_seconds;
};
const ShredderCase kShredders[] = {{"Destruction Scene 03", 2, 1, 25}, {"Destruction Scene 04", 3, 3, 15}};
void PrintTo(const ShredderCase& c, std::ostream* out) { *out << c.scene; }

class ShredderMissionTest : public testing_support::DestructionMissionTest {
 protected:
  ShredderMission& mission() { return *engine.find_object_of_type<ShredderMission>(); }
  Shreder_Collecting_Collider& collector() { return *engine.find_object_of_type<Shreder_Collecting_Collider>(true); }
  void tap_shredder() { tap_when_ready("Hand_Indication_Shreder", "Shreder_Holder"); }
  void tap_loader() { tap_when_ready("Hand_Indication_Loader", "Loader_Holder"); }
  [[nodiscard]] float scale_of(const Ref<GameObject>& o) { return o->transform().local_scale().x; }
  [[nodiscard]] std::vector<std::string> stone_names() {
    std::vector<std::string> names;
    for (const GameObject* stone : collector().Stone_Parent->children()) names.push_back(stone->name());
    return names;
  }
  // Taps the shredder for its crawl and runs until the crawl has ended.
  void crawl() {
    tap_shredder();
    // Waits for the collider to switch on before waiting for it to switch off, since the second
    // condition alone could hold before the crawl has begun. A failed ASSERT here returns from
    // crawl() only; the calling test carries on.
    ASSERT_TRUE(run_until([&] { return mission().Shreder_Collider->active_self(); }, 2));
    ASSERT_TRUE(run_until([&] { return !mission().Shreder_Collider->active_self(); }, 30));
  }
};

class ShredderScenes : public ShredderMissionTest, public ::testing::WithParamInterface<ShredderCase> {};

// Index 18 is just past "Destruction Scene ", so "Destruction Scene 03" becomes "Scene_03".
// GoogleTest does not accept spaces in a test name, so the scene's own name cannot serve.
std::string scene_label(const ::testing::TestParamInfo<ShredderCase>& info) {
  return "Scene_" + std::string(info.param.scene).substr(18);
}

}  // namespace

TEST_P(ShredderScenes, TheFirstItemsJumpRunsAtOneAndTheRestOfTheCrawlAtTwoAndAHalf) {
  const ShredderCase& c = GetParam();
  open(c.scene);
  tap_shredder();
  ASSERT_TRUE(run_until([&] { return mission().Shreder_Collider->active_self(); }, 2));
  const double crawl_started = Time::time();
  ASSERT_TRUE(run_until([&] { return collector().counter_01 == 1; }, 10));
  // The samples, about 0.15 and 0.3 seconds after the first count, bracket the jump's end, where
  // the scale goes from 1 to 2.5. A jump of another length needs other sample times.
  engine.run_for(0.15);
  EXPECT_EQ(tween_time_scale(), 1) << "during the first jump";
  engine.run_for(0.15);
  EXPECT_EQ(tween_time_scale(), 2.5) << "after it";
  ASSERT_TRUE(run_until([&] { return !mission().Shreder_Collider->active_self(); }, 30));
  EXPECT_EQ(tween_time_scale(), 1) << "the crawl's end sets it back";
  EXPECT_LT(Time::time() - crawl_started, c.crawl_seconds - 5) << "the crawl ran faster";
  EXPECT_FALSE(mission().Truck_StoneCrush_Sound->is_playing());
}

TEST_P(ShredderScenes, EveryItemIsSwallowedAndSpillsTheScenesStones) {
  const ShredderCase& c = GetParam();
  open(c.scene);
  crawl();
  engine.run_for(0.5);
  const int items = collector().counter_01;
  // Keeps the test from passing on nothing: with no items, zero stones would satisfy the checks
  // below.
  EXPECT_GE(items, 6);
  const std::vector<std::string> names = stone_names();
  ASSERT_EQ(names.size(), static_cast<std::size_t>(items * c.stones_per_item));
  // Numbers run on from one item to the next, so six items in scene 04 would give Stone_1 to
  // Stone_18, in child order.
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], "Stone_" + std::to_string(i + 1));
  EXPECT_EQ(collector().stone_counter, items * c.stones_per_item);
}

TEST_P(ShredderScenes, ATapDuringTheCrawlIsNotTaken) {
  const ShredderCase& c = GetParam();
  open(c.scene);
  tap_shredder();
  engine.run_for(3);
  tap("Shreder_Holder");
  EXPECT_EQ(mission().Button_Press_Counter, 1);
  EXPECT_TRUE(mission().Shreder_Collider->active_self()) << "the crawl goes on";
}

// The time scale belongs to the tween library, not to a scene, so a 2.5 left behind would speed up
// tweens in whatever scene comes next. Both exits are tried in turn.
TEST_P(ShredderScenes, LeavingDuringTheCrawlLeavesNoLaterTweenSpedUp) {
  const ShredderCase& c = GetParam();
  for (const char* way : {"Home_Button", "Skip_Button"}) {
    SCOPED_TRACE(way);
    // The comparison goes through std::string because == on two char pointers would compare
    // addresses. Scene 03 sets the same pref to 1 when it is finished; here it is written before
    // the scene opens.
    Prefs::set_int(c.scene == std::string("Destruction Scene 03") ? "SkipLevel_Destruction_Scene_03"
                                                                 : "SkipLevel_Destruction_Scene_04",
                   1);
    open(c.scene);
    tap_shredder();
    // Leaves only once the speed-up is in force. Earlier the scale is 1 anyway, and the check
    // after the exit would prove nothing.
    ASSERT_TRUE(run_until([&] { return tween_time_scale() == 2.5; }, 10));
    ASSERT_TRUE(tap(way));
    run_until_scene("LoadingScene", 2);
    EXPECT_EQ(tween_time_scale(), 1);
    open("MainMenu");
  }
}

TEST_P(ShredderScenes, TheCrawlsEndHaltsBladesAndWheelsAndOnlyTheWheelsTurnAgainWhenItLeaves) {
  const ShredderCase& c = GetParam();
  open(c.scene);
  crawl();
  ASSERT_TRUE(until_shown("Hand_Indication_Shreder", 3));
  ShredderMission& m = mission();
  const float blade = m.Shreder_Blade_01->transform().local_rotation_z();
  const float wheel = m.Shreder_Wheel_01->transform().local_rotation_z();
  engine.run_for(0.5);
  EXPECT_EQ(m.Shreder_Blade_01->transform().local_rotation_z(), blade);
  EXPECT_EQ(m.Shreder_Wheel_01->transform().local_rotation_z(), wheel);
  // The crawl used up the first tap, so the loop starts at 1. Scene 03 taps once more and the
  // shredder leaves; scene 04 taps twice, and its wheels are checked at the stop between the two.
  for (int tap = 1; tap < c.shredder_taps; ++tap) {
    tap_shredder();
    if (tap + 1 < c.shredder_taps) {
      ASSERT_TRUE(until_shown("Hand_Indication_Shreder", 8));
      EXPECT_EQ(m.Shreder_Wheel_01->transform().local_rotation_z(), wheel) << "still halted at the second pile";
    }
  }
  ASSERT_TRUE(run_until([&] { return m.Loader_Holder->active_self(); }, 12));
  EXPECT_NE(m.Shreder_Wheel_01->transform().local_rotation_z(), wheel) << "turning as it drives off";
  EXPECT_EQ(m.Shreder_Blade_01->transform().local_rotation_z(), blade);
}

TEST_P(ShredderScenes, TheLoadersTripsFollowTheScenesTable) {
  const ShredderCase& c = GetParam();
  open(c.scene);
  for (int tap = 0; tap < c.shredder_taps; ++tap) tap_shredder();
  ShredderMission& m = mission();
  const std::vector<LoaderTrip>& trips = m.trips();
  for (std::size_t trip = 0; trip < trips.size(); ++trip) {
    SCOPED_TRACE("trip " + std::to_string(trip + 1));
    tap_loader();
    engine.run_for(1);
    tap("Loader_Holder");
    // The counter rises twice per trip, on the tap and on parking: the first trip reads 1 then 2,
    // the second 3 then 4. An odd value therefore means the loader is under way.
    EXPECT_EQ(m.Button_Press_Counter, static_cast<int>(2 * trip + 1)) << "a tap during the trip is not taken";
    // The leaving trip does not park, so waiting for the hand would time out. It has to be the
    // table's last row, because trips.back() supplies the final load below.
    if (trips[trip].leaves) break;
    ASSERT_TRUE(until_shown("Hand_Indication_Loader", 10));
    EXPECT_EQ(m.Button_Press_Counter, static_cast<int>(2 * trip + 2));
    EXPECT_FLOAT_EQ(x_of(m.Loader_Holder), trips[trip].park_x);
    EXPECT_FLOAT_EQ(scale_of(m.DebrisLayer_InDropSide), trips[trip].load_after);
  }
  ASSERT_TRUE(run_until([&] { return !m.Loader_Holder->active_self(); }, 12));
  EXPECT_EQ(custom_events().back(), destruction_event(c.scene, "Complete"));
  EXPECT_FLOAT_EQ(scale_of(m.DebrisLayer_InDropSide), trips.back().load_after);
  ASSERT_TRUE(run_until([&] { return !m.DropSide_Holder->active_self(); }, 3));
  EXPECT_EQ(m.Button_Press_Counter, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShredderScenes, ::testing::ValuesIn(kShredders), scene_label);

TEST_F(ShredderMissionTest, SceneThreesPileGrowsAndShrinksByTheTripsAndItsProgressScreenShowsTwoThirds) {
  open("Destruction Scene 03");
  auto& m = *Destruction_Scene_03::instance;
  const std::vector<float> pile = {1, 0.7f, 0.4f, 0};
  crawl();
  tap_shredder();
  ASSERT_TRUE(run_until([&] { return m.Loader_Holder->active_self(); }, 8));
  EXPECT_FLOAT_EQ(scale_of(m.DebrisLayer_01), pile[0]);
  for (int trip = 1; trip <= 3; ++trip) {
    tap_loader();
    engine.run_for(3);
    EXPECT_FLOAT_EQ(scale_of(m.DebrisLayer_01), pile[static_cast<std::size_t>(trip)]) << "trip " << trip;
  }
  ASSERT_TRUE(until_shown("Next_Button", 20));
  // The stored value counts thirds despite the pref's name, so 2 stands for two thirds.
  EXPECT_EQ(Prefs::get_int("Completion_Screen_Percentage"), 2);
  ASSERT_TRUE(tap("Next_Button"));
  run_until_scene("LoadingScene", 2);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Washing");
  EXPECT_EQ(Prefs::get_int("SkipLevel_Destruction_Scene_03"), 1);
}

TEST_F(ShredderMissionTest, SceneFoursBitesTakeEachPileInTwoAndTheLoaderParksByTheSecond) {
  open("Destruction Scene 04");
  auto& m = *Destruction_Scene_04::instance;
  for (int tap = 0; tap < 3; ++tap) tap_shredder();
  ASSERT_TRUE(run_until([&] { return m.Loader_Holder->active_self(); }, 8));
  EXPECT_FLOAT_EQ(scale_of(m.DebrisLayer_Bush_01), 1.5f);
  EXPECT_FLOAT_EQ(scale_of(m.DebrisLayer_Bush_02), 1.5f);
  // Each pair gives the first and second pile after that trip. The first goes from 1.5 to 0.9 to 0
  // while the second stays at 1.5, then the second shrinks by the same steps.
  const std::vector<std::pair<float, float>> piles = {{0.9f, 1.5f}, {0, 1.5f}, {0, 0.9f}, {0, 0}};
  for (std::size_t trip = 0; trip < piles.size(); ++trip) {
    tap_loader();
    engine.run_for(3);
    EXPECT_FLOAT_EQ(scale_of(m.DebrisLayer_Bush_01), piles[trip].first) << "trip " << trip + 1;
    EXPECT_FLOAT_EQ(scale_of(m.DebrisLayer_Bush_02), piles[trip].second) << "trip " << trip + 1;
  }
  // Unlike scene 03, no Next_Button is tapped here: the last trip leads to the loading scene by
  // itself.
  run_until_scene("LoadingScene", 12);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Assembling");
}

TEST_F(ShredderMissionTest, SceneFoursTreeExtractorPullsTheTreeThenBringsTheShredderInOnce) {
  open("Destruction Scene 04");
  auto& m = *Destruction_Scene_04::instance;
  // Called directly to begin with the extractor. No Start_01 may be pending afterwards, or the
  // shredder would arrive before the tree is out.
  m.Start_00();
  EXPECT_FALSE(m.is_invoking("Start_01")) << "the shredder waits for the extractor";
  tap_when_ready("Hand_Indication_TreeExtractor", "TreeExtractor_Holder");
  EXPECT_FLOAT_EQ(x_of(m.TreeExtractor_Holder), 400);
  EXPECT_EQ(m.Button_Press_Counter, 1);
  ASSERT_TRUE(run_until([&] { return m.Tree_Demo->active_self(); }, 6));
  EXPECT_FALSE(m.Tree_Standing->active_self());
  EXPECT_FALSE(m.Shreder_Holder->active_self());
  ASSERT_TRUE(run_until([&] { return m.Shreder_Holder->active_self(); }, 8));
  EXPECT_FLOAT_EQ(x_of(m.TreeExtractor_Holder), -2500);
  ASSERT_TRUE(until_shown("Hand_Indication_Shreder", 5));
  // Extractor and shredder share one counter. The extractor's tap leaves it at 1, and without this
  // reset the shredder's first tap would not bring it to 1.
  EXPECT_EQ(m.Button_Press_Counter, 0) << "the shredder's arrival starts its count";
  EXPECT_FLOAT_EQ(x_of(m.Shreder_Holder), 600);
}
