// The run manager of a track: distance milestones, the distance readout, coins, the fuel tank and the
// two ways a run is lost.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/shape_colliders_2d.h"
#include "race/DeadTrigger.h"
#include "race_fixtures.h"

using namespace engine;
using testing_support::RunManagerTest;

namespace {

// A reference to the manager's own table, so the tests walk the same milestones in the same order
// as the game.
constexpr auto& kMilestones = GameManager_racingGame::kMilestones;

// Lists the milestones stored as paid for one level. The key is the milestone's name with the
// level number appended, so c500 on level 1 is "c5001", and 3 means paid. The result follows the
// table's order, not the order of payment.
std::vector<std::string> paid_keys(int level) {
  std::vector<std::string> keys;
  for (const RaceMilestone& m : kMilestones)
    if (Prefs::get_int(std::string(m.key) + std::to_string(level)) == 3) keys.push_back(std::string(m.key));
  return keys;
}

// --- Milestones ---------------------------------------------------------------------------------

TEST_F(RunManagerTest, ADriveOverTheWholeTablePaysEveryMilestoneOnceInOrderAndWinsAtTheLength) {
  Prefs::set_int("Coins", 50);
  Prefs::set_int("SelectedLevel", 2);
  build();
  std::vector<std::string> banners;
  // Steps of 20 are far shorter than a milestone's range, so none is jumped over. The last
  // position inside the loop is 3680; a win before that would stop the clock and end the loop
  // early.
  for (float x = 0; x < 3700 && Time::time_scale() > 0; x += 20) {
    drive_to(x);
    // A text is recorded when it differs from the one before. The list therefore begins with the
    // empty banner and shows the order of the awards.
    if (banners.empty() || banners.back() != manager->awardedText->text()) banners.push_back(manager->awardedText->text());
  }
  drive_to(3700);
  EXPECT_EQ(banners, (std::vector<std::string>{"", "1000 Coins Awarded", "2000 Coins Awarded", "3000 Coins Awarded",
                                               "4000 Coins Awarded", "5000 Coins Awarded", "6000 Coins Awarded",
                                               "7000 Coins Awarded"}));
  EXPECT_EQ(manager->awardedText->text(), "8000 Coins Awarded");
  EXPECT_EQ(paid_keys(2).size(), 8u);
  // The eight awards of 1000 to 8000 add up to 36000. With the 50 coins at the start and the 30000
  // for winning, the purse ends at 66050.
  EXPECT_EQ(coins(), 50 + 36000 + 30000) << "every milestone once, and the winner's bonus";
  EXPECT_EQ(manager->CoinTXT->text(), std::to_string(coins()));
  EXPECT_EQ(manager->LastRecord->text(), "Record:4000");
  EXPECT_TRUE(manager->youWinMenu->active_self());
  EXPECT_TRUE(body->is_kinematic());
  EXPECT_EQ(Time::time_scale(), 0) << "the last milestone and the win come in the same frame";

  const int after = coins();
  // Going beyond the end and back crosses the winning range again, which must add neither the
  // milestone nor the bonus a second time.
  drive_to(3800);
  drive_to(3710);
  EXPECT_EQ(coins(), after) << "nothing is paid twice in a run";
}

TEST_F(RunManagerTest, EachMilestoneNeedsThePreviousOneAndIsPaidOncePerLevel) {
  struct Case {
    const char* name;
    std::vector<std::string> stored;  // for the level of the run
    std::vector<float> path;
    std::vector<std::string> paid;
    int coins;
    const char* record;
  };
  // A milestone is paid inside its own range and only if the previous one is held. In the skipping
  // row, 600 pays c500, but 1600 lies in the range of c1500 while c1000 is missing, so nothing
  // more is paid. In the last row c1000 is stored: 600 pays 1000 and 1600 pays 3000, which makes
  // 4000.
  const std::vector<Case> cases = {
      {"a fresh level pays its ranges as they come", {}, {0, 400, 500, 900, 1000, 1400, 1499}, {"c500", "c1000"}, 3000, "Record:1000"},
      {"stored milestones are not paid again; the next one is", {"c500", "c1000"}, {600, 1100, 1600}, {"c500", "c1000", "c1500"}, 3000, "Record:1500"},
      {"skipping a whole range in one frame breaks the chain", {}, {600, 1600, 1700, 2100, 2600}, {"c500"}, 1000, "Record:500"},
      {"a start past the first range pays nothing", {}, {1200, 1300, 2200}, {}, 0, ""},
      {"the range end is open", {}, {1000, 1499}, {}, 0, ""},
      {"a stored milestone carries the chain on", {"c1000"}, {600, 1200, 1600}, {"c500", "c1000", "c1500"}, 4000, "Record:1500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::delete_all();
    Prefs::set_int("SelectedLevel", 1);
    // The appended 1 is the selected level. The keys are stored before the scene is built, so the
    // manager starts with them in place.
    for (const std::string& key : c.stored) Prefs::set_int(key + "1", 3);
    Prefs::set_int("c5002", 3);  // another level's key changes nothing here
    build();
    for (float x : c.path) drive_to(x);
    EXPECT_EQ(paid_keys(1), c.paid);
    EXPECT_EQ(coins(), c.coins);
    EXPECT_EQ(manager->LastRecord->text(), c.record);
  }
}

TEST_F(RunManagerTest, TheBannerShowsThreeSecondsAnimatedAndThreeMoreStill) {
  build();
  // Position 510 lies in the first range and triggers the award. The checks then fall at 2.9, 3.1
  // and 6.1 seconds, a tenth of a second to either side of the changes.
  drive_to(510);
  EXPECT_TRUE(manager->coinAwardedBox->active_self());
  EXPECT_TRUE(manager->awardAnimator->get_bool("Award"));
  run(2.9);
  EXPECT_TRUE(manager->awardAnimator->get_bool("Award"));
  run(0.2);
  EXPECT_FALSE(manager->awardAnimator->get_bool("Award"));
  EXPECT_TRUE(manager->coinAwardedBox->active_self());
  run(3);
  EXPECT_FALSE(manager->coinAwardedBox->active_self());
}

TEST_F(RunManagerTest, TheDistanceReadoutShowsTheFurthestXAndTheCoinReadoutPops) {
  build();
  // The car ends at 200, behind its furthest point of 340.2. Both readouts keep the maximum: the
  // text as whole units, the slider with its fraction.
  for (float x : {120.7f, 340.2f, 200.0f}) drive_to(x);
  EXPECT_EQ(manager->DistanceTXT->text(), "340");
  EXPECT_FLOAT_EQ(manager->DitanceSlider->value(), 340.2f);

  const float scale = manager->CoinTXT->transform().local_scale().y;
  manager->AddCoin(100);
  // The label grows by 0.7 in height with the coin and is back to its old size within 0.05
  // seconds.
  EXPECT_FLOAT_EQ(manager->CoinTXT->transform().local_scale().y, scale + 0.7f);
  EXPECT_EQ(Prefs::get_int("Coins"), 100) << "stored at once";
  run(0.05);
  EXPECT_FLOAT_EQ(manager->CoinTXT->transform().local_scale().y, scale);
}

TEST_F(RunManagerTest, WithoutACarTheRunNeverStartsAndNoFuelBurns) {
  // The tag is removed while the scene is being built, so the manager never gets to see a tagged
  // car. Ten seconds would otherwise burn about 58 ticks, and position 600 would pay the first
  // milestone.
  build([](Engine& e) { e.find("Car")->set_tag("Untagged"); });
  run(10);
  EXPECT_FLOAT_EQ(manager->TotalFuel, 100);
  drive_to(600);
  EXPECT_EQ(coins(), 0);
}

// --- Fuel ---------------------------------------------------------------------------------------

class FuelTest : public RunManagerTest {
 protected:
  double start = 0;  // about when the first tick was counted from
  void SetUp() override {
    build();
    start = Time::time();
  }
  void run_to(double after_start) {
    // The 1e-9 absorbs rounding in the summed frame times, which could otherwise cost one frame
    // more. The second argument bounds the wait if game time stands still.
    engine.run_until([&] { return Time::time() + 1e-9 >= start + after_start; }, after_start + 5);
  }
  // Runs until the tank first reads empty; the time it happened.
  double run_dry() {
    // The wait ends after 120 seconds at the latest. A tank that never ran dry would then show up
    // as a time far from the expected one.
    engine.run_until([&] { return manager->fuelFinished; }, 120);
    return Time::time() - start;
  }
};

TEST_F(FuelTest, TheTankLasts334TicksAndTheRunIsLostThreeSecondsAfterItRanDry) {
  // Ticks come every 0.17 seconds. This stops at about 56.66, after tick 333 at 56.61 and before
  // tick 334 at 56.78. A tick burns about 0.3, so roughly 0.1 is left, which the text shows as 0.
  run_to(0.17 * 333 + 0.05);
  EXPECT_GE(manager->TotalFuel, 0);
  EXPECT_EQ(manager->FuelTXT->text(), "0");
  EXPECT_FALSE(manager->fuelFinished);
  const double dry = run_dry();
  EXPECT_NEAR(dry, 0.17 * 334, 2.0 / 60) << "about 56.8 s";
  EXPECT_LT(manager->TotalFuel, 0);
  EXPECT_FLOAT_EQ(manager->FuelSlider->value(), 0) << "the gauge stops at its minimum";
  // Both stops are measured from the moment the tank ran dry, just before and just after the three
  // seconds.
  run_to(dry + 2.9);
  EXPECT_FALSE(lost());
  run_to(dry + 3.02);
  EXPECT_TRUE(lost()) << "later ticks below 0 start no new check that would put the loss off";
  EXPECT_EQ(Time::time_scale(), 0);
}

TEST_F(FuelTest, AFuelCanInTheThreeSecondsAfterTheTankRanDryKeepsTheRunGoing) {
  struct Case {
    double refill_after;
    bool lost;
  };
  for (const Case c : {Case{0.5, false}, Case{2.9, false}, Case{3.1, true}}) {
    SCOPED_TRACE(c.refill_after);
    // Each row gets a new scene, a full tank and a new start time, because the previous row left
    // the run lost or half burnt.
    SetUp();
    const double dry = run_dry();
    run_to(dry + c.refill_after);
    // In the 3.1 row the run is already lost by now, so the refill is left out.
    if (!lost()) manager->AddFuel(100);
    run_to(dry + 6);
    EXPECT_EQ(lost(), c.lost);
    if (c.lost) continue;
    EXPECT_FALSE(manager->fuelFinished);
    // After the refill at 0.5 seconds the car runs 5.5 more, about 32 ticks or 10 units, so some
    // 90 are left. The later refill leaves more.
    EXPECT_GT(manager->TotalFuel, 85);
    const double second_dry = run_dry();
    run_to(second_dry + 3.02);
    EXPECT_TRUE(lost()) << "a second empty tank is checked afresh";
  }
}

TEST_F(FuelTest, AFuelCanFillsToOneHundredAndALongerTickMakesTheTankLast) {
  // Ten seconds burn about 18 units. Adding 100 to the remaining 82 would give far more than the
  // expected 100.
  run_to(10);
  manager->AddFuel(100);
  EXPECT_FLOAT_EQ(manager->TotalFuel, 100) << "a refill, not an addition";
  SetUp();
  // Doubling the tick length doubles the tank's life to about 113.6 seconds, still inside the 120
  // that run_dry waits.
  manager->FuelTime = 0.34f;
  EXPECT_NEAR(run_dry(), 0.34 * 334, 0.2);
}

TEST_F(FuelTest, APausedGameBurnsNoFuelAndHoldsThePendingCheck) {
  const double dry = run_dry();
  const float left = manager->TotalFuel;
  Time::set_time_scale(0);
  // These ten seconds pass in frames while game time stands still. The pending check counts game
  // time, so it still falls three seconds after the tank ran dry.
  engine.run_for(10);
  EXPECT_FLOAT_EQ(manager->TotalFuel, left);
  EXPECT_FALSE(lost());
  Time::set_time_scale(1);
  run_to(dry + 3.02);
  EXPECT_TRUE(lost());
}

// --- The roof sensor ----------------------------------------------------------------------------

// A car body with the roof sensor, over two ground colliders and a crate that is not ground.
class RoofTest : public RunManagerTest {
 protected:
  // Points into the scene built last; SetUp replaces it together with that scene.
  DeadTrigger* roof = nullptr;
  void SetUp() override {
    build([this](Engine& e) {
      // A kinematic body is not pulled by gravity, so the car stays exactly where place puts it.
      body->set_body_type(RigidbodyType2D::Kinematic);
      GameObject& sensor = e.create_object("DeadTrigger", car);
      auto& box = sensor.add_component<BoxCollider2D>();
      box.set_size({100, 20});
      box.set_is_trigger(true);
      roof = &sensor.add_component<DeadTrigger>();
      // The grounds are 200 wide and meet at x = 0 with their tops at y = 0. The sensor is 100
      // wide, so at x = 0 it reaches 50 into both, and at x = 120 it covers 70 to 170, the right
      // one alone. The crate hangs higher, from y = 450 to 550.
      for (auto [name, x, tag] : {std::tuple{"GroundA", -100.0f, "Ground"}, std::tuple{"GroundB", 100.0f, "Ground"},
                                  std::tuple{"Crate", 0.0f, "Untagged"}}) {
        GameObject& ground = e.create_object(name);
        ground.set_tag(tag);
        ground.transform().set_position({x, name[0] == 'C' ? 500.0f : -50.0f});
        ground.add_component<BoxCollider2D>().set_size({200, 100});
      }
    });
    // The car is parked far from all three colliders, so a test begins with no contact counted.
    place(1000, 1000);
    run(0.1);
  }
  // The car put at a spot; the sensor's contacts follow at the next physics step.
  void place(float x, float y) {
    car->transform().set_position({x, y});
    run(0.05);
  }
};

TEST_F(RoofTest, TheSensorCountsItsGroundContactsAndTheCarIsDownWhileAnyRemains) {
  struct Case {
    const char* where;
    float x, y;
    int contacts;
    bool dead;
  };
  // The rows are one continuous walk, so their order matters. Going from two contacts to one must
  // keep the car down, which a plain flag cleared at the first exit would get wrong.
  const std::vector<Case> walk = {
      {"over both grounds at the seam", 0, 0, 2, true},
      {"over the right ground only", 120, 0, 1, true},
      {"over both again", 0, 0, 2, true},
      {"over the left ground only", -120, 0, 1, true},
      {"lifted off", -120, 200, 0, false},
      {"on the crate, which is not ground", 0, 460, 0, false},
      {"back on the right ground", 120, 0, 1, true},
  };
  for (const Case& c : walk) {
    SCOPED_TRACE(c.where);
    place(c.x, c.y);
    EXPECT_EQ(roof->ground_contacts(), c.contacts);
    EXPECT_EQ(manager->isDead, c.dead);
    EXPECT_EQ(roof->enter, c.dead);
  }
}

TEST_F(RoofTest, ARoofThatStaysDownThreeSecondsLosesTheRunAndOneThatLiftsInTimeDoesNot) {
  place(0, 0);
  // The roof is lifted after about 2.55 seconds. The second that follows passes the three-second
  // mark, so a check that ignored the lift would lose the run here.
  run(2.5);
  place(0, 200);  // the car rights itself
  run(1);
  EXPECT_FALSE(lost());
  place(120, 0);
  run(2.5);
  EXPECT_FALSE(lost()) << "the time counts from the latest contact";
  place(0, 0);  // a second ground under the roof does not restart the count
  // Counted from the touch at x = 120, the stretches of 0.05, 2.5, 0.05 and 0.45 make 3.05
  // seconds, just past the limit.
  run(0.45);
  EXPECT_TRUE(lost());
  EXPECT_EQ(Time::time_scale(), 0);
}

}  // namespace
