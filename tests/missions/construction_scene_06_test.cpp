// "Construction Scene 06": the arrival bounce, the four pillars of the placement table with the side
// change, the bursts, and the completion's level-list walk and flow choice.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/construction/Construction_Scene_06.h"
#include "missions/construction_mission_fixture.h"
#include "shell/AdsIdsDef.h"
#include "shell/loadingScene.h"

using namespace engine;

namespace {

constexpr const char* kScene = "Construction Scene 06";

// What each pillar's tap does: where its parts wait, which burst follows, and how long the truck takes
// to be ready again after the praise (its pause steps, and the side change after pillar 2).
struct PillarCase {
  int pillar;
  float pick_up_x;
  int burst;  // Hit_01 .. Hit_03; none (0) after the last pillar
  double ready_after_praise;
};

const PillarCase kPillars[] = {{1, 1000, 1, 1.45}, {2, 540, 2, 5.45}, {3, -550, 3, 1.45}, {4, -1000, 0, -1}};

class ConstructionScene06Test : public testing_support::ConstructionMissionTest {
 protected:
  [[nodiscard]] Construction_Scene_06& truck() { return *Construction_Scene_06::instance; }
  [[nodiscard]] part_placement::PartList& parts_of(int pillar) {
    part_placement::PartList* lists[] = {&truck().Pillar_01, &truck().Pillar_02, &truck().Pillar_03, &truck().Pillar_04};
    return *lists[pillar - 1];
  }
  [[nodiscard]] ParticleSystem& burst(int n) {
    const Ref<ParticleSystem>* bursts[] = {&truck().Hit_01, &truck().Hit_02, &truck().Hit_03};
    return **bursts[n - 1];
  }
  [[nodiscard]] Transform& holder() { return truck().DropSide_Holder->transform(); }
  [[nodiscard]] int items_hidden() {
    int hidden = 0;
    for (std::size_t k = 0; k < truck().Static_Truck_Rods_Array.size(); ++k) {
      const bool gone = !truck().Static_Truck_Rods_Array[k]->active_self();
      EXPECT_EQ(gone, !truck().Animation_Truck_Rods_Array[k]->active_self()) << "item " << k << " goes from both arts";
      EXPECT_EQ(gone, static_cast<int>(k) <= truck().Inner_Rods_In_Truck_Counter) << "items go in list order";
      hidden += gone;
    }
    return hidden;
  }
};

}  // namespace

TEST_F(ConstructionScene06Test, TheTruckSwellsAndSettlesTwiceAtItsArrivalBeforeTheChildCanTap) {
  open(kScene);
  const Vec3 size = holder().local_scale();
  ASSERT_TRUE(run_until([&] { return holder().local_scale().x > size.x + 0.1f; }, 6));
  EXPECT_NEAR(since_open(), 0.1 + 4 + 0.75 + 0.08, 2 * kFrame);
  EXPECT_FALSE(gate_open()) << "the gate waits for the last step";
  EXPECT_TRUE(truck().Tyre_01->transform().local_rotation_z() != 0) << "the wheels keep turning";
  run_until_gate_opens(2);
  EXPECT_NEAR(since_open(), 0.1 + 4 + 0.75 + 0.45, 2 * kFrame);
  EXPECT_NEAR(holder().local_scale().x, size.x, 1e-4);
  EXPECT_TRUE(truck().Tap_To_Apply_SteelRods_Sound->is_playing());
  EXPECT_TRUE(truck().Hand_Indication->active_self());
}

TEST_F(ConstructionScene06Test, EachTapBuildsOnePillarWhosePartsHopToTheirPlaces) {
  open(kScene);
  std::vector<std::vector<Vec3>> places;
  for (int n = 1; n <= 4; ++n) {
    std::vector<Vec3> pillar;
    for (const auto& part : parts_of(n)) pillar.push_back(part->transform().local_position());
    places.push_back(pillar);
  }
  run_until_gate_opens(6);
  for (const PillarCase& c : kPillars) {
    SCOPED_TRACE(c.pillar);
    const int praise = Instant_Triggers_Script::rand_num_animator;
    ASSERT_TRUE(tap("DropSide_Holder"));
    const double tapped = Time::time();
    EXPECT_EQ(truck().Button_Press_Counter, c.pillar - 1);
    EXPECT_TRUE(parts_of(c.pillar)[0]->transform().parent()->game_object().active_self()) << "the pillar shows";
    EXPECT_EQ(parts_of(c.pillar)[7]->transform().local_position(), (Vec3{c.pick_up_x, -260, 0}));
    EXPECT_FLOAT_EQ(parts_of(c.pillar)[1]->transform().local_rotation_z(), 90) << "parts 0 and 1 lie turned";
    EXPECT_FLOAT_EQ(parts_of(c.pillar)[2]->transform().local_rotation_z(), 0);
    engine.run_for(1);
    ASSERT_TRUE(tap("DropSide_Holder"));
    EXPECT_EQ(truck().Button_Press_Counter, c.pillar - 1) << "a tap during a pillar is not taken";

    ASSERT_TRUE(run_until([&] { return Instant_Triggers_Script::rand_num_animator != praise; }, 3));
    const double praised = Time::time();
    EXPECT_NEAR(praised - tapped, 8 * 0.3, 2 * kFrame) << "the praise as the last part leaves";
    EXPECT_EQ(truck().Pillar_Index, 0);
    EXPECT_EQ(items_hidden(), 8 * c.pillar);
    if (c.burst) {
      ASSERT_TRUE(run_until([&] { return burst(c.burst).is_playing(); }, 2));
      EXPECT_TRUE(burst(c.burst).game_object().active_self());
      EXPECT_NEAR(Time::time() - praised, 1.2, 2 * kFrame);
      EXPECT_TRUE(truck().Task_Completetion_Sound[1]->is_playing());
      run_until_gate_opens(8);
      EXPECT_NEAR(Time::time() - praised, c.ready_after_praise, 3 * kFrame);
      EXPECT_TRUE((c.pillar == 2 ? truck().Tap_To_Apply_SteelRods_Sound : truck().Tap_Again_Sound)->is_playing());
    } else {
      engine.run_for(1.2 + 2 * kFrame);
      for (int n = 1; n <= 3; ++n) EXPECT_FALSE(burst(n).is_playing()) << "the last pillar plays no burst";
    }
    for (int j = 0; j < 8; ++j) {
      const Transform& part = parts_of(c.pillar)[static_cast<std::size_t>(j)]->transform();
      EXPECT_NEAR(part.local_position().x, places[c.pillar - 1][j].x, 1e-3) << "part " << j;
      EXPECT_NEAR(part.local_position().y, places[c.pillar - 1][j].y, 1e-3) << "part " << j;
      EXPECT_NEAR(part.local_rotation_z(), 0, 1e-3) << "part " << j;
      EXPECT_NEAR(part.local_scale().x, 1, 1e-4) << "part " << j;
    }
    if (c.pillar == 2) {
      EXPECT_EQ(holder().local_position(), (Vec3{-190, -235, 0})) << "the side change's stop";
      EXPECT_EQ(holder().local_scale(), (Vec3{-1, 1, 1})) << "turned about";
    }
  }
  EXPECT_TRUE(truck().DropSide_Animation->active_self()) << "it drives away";
  EXPECT_EQ(holder().local_scale(), (Vec3{-1, 1, 1})) << "still turned";
}

TEST_F(ConstructionScene06Test, TheCompletionWalksTheLevelListAndChoosesTheFlow) {
  struct Case {
    const char* name;
    bool construction;
    int flow;
    const char* position;
    const char* next_scene;
    const char* stored_position;  // under both chain keys afterwards
    int truck;
  };
  const Case cases[] = {
      {"washing from scene 05", true, 0, "Construction Scene 05", "Washing", "Construction Scene 05", 6},
      {"outside a level", false, 0, "Construction Scene 09", "Washing", "Construction Scene 05", 6},
      {"fueling walks on", true, 1, "Construction Scene 05", "Fueling", "Construction Scene 07", 6},
      {"past the last level", true, 1, "Construction Scene 13", "Fueling", "MainMenu", 5},
      {"a position not in the list", true, 1, "Somewhere", "Fueling", "Somewhere", 5},
      {"fueling outside a level", false, 1, "Construction Scene 05", "Fueling", "Construction Scene 05", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsIdsDef::Is_Construction = c.construction;
    Prefs::set_int("Keldro_Flow", c.flow);
    Prefs::set_string("Next_Scene_Automatically", c.position);
    Prefs::set_string("Next_Scene", c.position);
    open(kScene);
    truck().Show_Congratulation_Panel();
    EXPECT_EQ(Prefs::get_string("Next_Scene_Automatically"), c.stored_position);
    EXPECT_EQ(Prefs::get_string("Next_Scene"), c.stored_position);
    EXPECT_EQ(Prefs::get_int("Selected_Construction_Truck"), c.truck);
    run_until_scene("LoadingScene", 2);
    EXPECT_EQ(loadingScene::sceneToBeLoad, c.next_scene);
    open("MainMenu");
  }
}

TEST_F(ConstructionScene06Test, AnEmptyLevelListWalksNothingAndTheFlowChoiceStillWrites) {
  AdsIdsDef::Is_Construction = true;
  Prefs::set_string("Next_Scene_Automatically", "Construction Scene 05");
  open(kScene);
  truck().Construction_Images.clear();
  truck().Show_Congratulation_Panel();
  EXPECT_EQ(Prefs::get_string("Next_Scene_Automatically"), "Construction Scene 05");
  EXPECT_EQ(Prefs::get_int("Selected_Construction_Truck"), 6);
  run_until_scene("LoadingScene", 2);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Washing");
}
