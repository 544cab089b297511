#pragma once
// The stages of the truck scenes that place parts (06, 08, 09), played tap by tap against a table of
// what each stage does: where its parts wait, how fast they leave, which burst and prompt follow, how
// the truck stands afterwards. Each scene's test gives its table and the fields of its controller.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/construction/part_placement.h"
#include "missions/construction_mission_fixture.h"

namespace testing_support {

struct TruckStage {
  engine::Vec3 pick_up;      // where the stage's parts wait at the tap
  float lying_angle;         // the turn of the parts that lie at the pick-up (0: none lies)
  double leave_every;        // seconds between two parts leaving
  double burst_after_praise;  // -1: the stage plays no burst
  double ready_after_praise;  // when the gate opens again; -1: the finale
  std::string prompt;         // the sound played when it opens
  std::optional<engine::Vec3> truck_stop{};  // where the truck stands afterwards, when it moved
};

// The controller's fields that the stages touch.
struct TruckFields {
  std::function<part_placement::PartList&(int stage)> parts;
  std::function<engine::ParticleSystem*(int stage)> burst;  // null where the stage has none
  std::function<engine::AudioSource&(const std::string&)> sound;
  part_placement::PartList* still_load;
  part_placement::PartList* driving_load;
  const int* Pillar_Index;
  const int* Inner_Rods_In_Truck_Counter;
  int lying_parts;  // of the stages whose parts lie
};

// The fields of a truck scene whose stages build Pillar_01 .. Pillar_04, with the bursts Hit_01 .. Hit_03
// after the first three; `side_change_prompt` is the sound other than "Tap_Again_Sound" that a stage
// end plays, `still_load` and `driving_load` the load on the truck's two arts.
template <class Truck>
TruckFields pillar_fields(Truck& t, engine::Ref<engine::AudioSource>& side_change_prompt,
                          part_placement::PartList& still_load, part_placement::PartList& driving_load,
                          int lying_parts) {
  return {.parts = [&t](int stage) -> part_placement::PartList& {
            part_placement::PartList* pillars[] = {&t.Pillar_01, &t.Pillar_02, &t.Pillar_03, &t.Pillar_04};
            return *pillars[stage];
          },
          .burst = [&t](int stage) -> engine::ParticleSystem* {
            const engine::Ref<engine::ParticleSystem>* bursts[] = {&t.Hit_01, &t.Hit_02, &t.Hit_03};
            return stage < 3 ? bursts[stage]->get() : nullptr;
          },
          .sound = [&t, &side_change_prompt](const std::string& name) -> engine::AudioSource& {
            return name == "Tap_Again_Sound" ? *t.Tap_Again_Sound : *side_change_prompt;
          },
          .still_load = &still_load,
          .driving_load = &driving_load,
          .Pillar_Index = &t.Pillar_Index,
          .Inner_Rods_In_Truck_Counter = &t.Inner_Rods_In_Truck_Counter,
          .lying_parts = lying_parts};
}

// A batch of the lifter scenes: the parts first .. end - 1 of the one list, and their rhythm.
struct Batch {
  int first, end;
  double leave_every;
};

class TruckStagesTest : public ConstructionMissionTest {
 protected:
  // Plays the batches of a lifter scene tap by tap: each tap puts the unplaced parts (and only those)
  // at the pick-up point, and sends its own batch and no part of the next. `after` checks the scene's
  // own stage end, at the praise.
  void play_batches(part_placement::PartList& parts, const std::vector<Batch>& batches, engine::Vec3 pick_up,
                    const std::function<void(int stage, double tapped)>& after = {}) {
    std::vector<engine::Vec3> places;
    for (const auto& part : parts) places.push_back(part->transform().local_position());
    auto at = [&](int j, engine::Vec3 where) {
      const engine::Vec3 p = parts[static_cast<std::size_t>(j)]->transform().local_position();
      return std::abs(p.x - where.x) < 1e-3f && std::abs(p.y - where.y) < 1e-3f;
    };
    for (std::size_t s = 0; s < batches.size(); ++s) {
      const Batch& batch = batches[s];
      SCOPED_TRACE("batch " + std::to_string(s));
      run_until_gate_opens(10);
      const int praise = Instant_Triggers_Script::rand_num_animator;
      ASSERT_TRUE(tap(live_mission().tap_gate().name()));
      const double tapped = engine::Time::time();
      for (int j = 0; j < static_cast<int>(parts.size()); ++j)
        EXPECT_TRUE(at(j, j < batch.first ? places[static_cast<std::size_t>(j)] : pick_up)) << "part " << j;
      ASSERT_TRUE(run_until([&] { return Instant_Triggers_Script::rand_num_animator != praise; }, 30));
      EXPECT_NEAR(engine::Time::time() - tapped, (batch.end - batch.first) * batch.leave_every, 2 * kFrame)
          << "the praise as the batch's last part leaves";
      for (int j = batch.end; j < static_cast<int>(parts.size()); ++j) EXPECT_TRUE(at(j, pick_up)) << "part " << j << " waits";
      if (after) after(static_cast<int>(s), tapped);
    }
    engine.run_for(2);
    for (int j = 0; j < static_cast<int>(parts.size()); ++j)
      EXPECT_TRUE(at(j, places[static_cast<std::size_t>(j)])) << "part " << j << " rests at its place";
  }

  // The load items gone from the truck: both arts lose the same ones, in list order.
  int items_gone(const TruckFields& f) {
    int gone = 0;
    for (std::size_t k = 0; k < f.still_load->size(); ++k) {
      const bool away = !(*f.still_load)[k]->active_self();
      EXPECT_EQ(away, !(*f.driving_load)[k]->active_self()) << "item " << k << " goes from both arts";
      EXPECT_EQ(away, static_cast<int>(k) <= *f.Inner_Rods_In_Truck_Counter) << "items go in list order";
      gone += away;
    }
    return gone;
  }

  bool any_burst_playing(const TruckFields& f, int stages) {
    for (int n = 0; n < stages; ++n)
      if (engine::ParticleSystem* burst = f.burst(n); burst && burst->is_playing()) return true;
    return false;
  }

  // Plays every stage from the arrival and checks it against its row; the scene is open and its truck
  // is waiting for the first tap.
  void play_stages(const TruckFields& f, const std::vector<TruckStage>& stages) {
    struct Rest {
      engine::Vec3 position, rotation, scale;
    };
    std::vector<std::vector<Rest>> rest;  // how the scene data places each part
    for (std::size_t s = 0; s < stages.size(); ++s) {
      std::vector<Rest> stage;
      for (const auto& part : f.parts(static_cast<int>(s))) {
        const engine::Transform& t = part->transform();
        stage.push_back({t.local_position(), t.local_euler_angles(), t.local_scale()});
      }
      rest.push_back(stage);
    }
    run_until_gate_opens(8);
    int items = 0;
    for (std::size_t s = 0; s < stages.size(); ++s) {
      const TruckStage& row = stages[s];
      SCOPED_TRACE("stage " + std::to_string(s));
      part_placement::PartList& parts = f.parts(static_cast<int>(s));
      const int praise = Instant_Triggers_Script::rand_num_animator;
      ASSERT_TRUE(tap(live_mission().tap_gate().name()));
      const double tapped = engine::Time::time();
      EXPECT_EQ(live_mission().Button_Press_Counter, static_cast<int>(s));
      EXPECT_TRUE(parts[0]->transform().parent()->game_object().active_self()) << "the stage's parts show";
      EXPECT_EQ(parts.back()->transform().local_position(), row.pick_up);
      const int lying = row.lying_angle != 0 ? f.lying_parts : 0;
      for (int j = 0; j < std::min(lying, static_cast<int>(parts.size())); ++j)
        EXPECT_FLOAT_EQ(parts[static_cast<std::size_t>(j)]->transform().local_rotation_z(), row.lying_angle) << j;
      engine.run_for(1);
      ASSERT_TRUE(tap(live_mission().tap_gate().name()));
      EXPECT_EQ(live_mission().Button_Press_Counter, static_cast<int>(s)) << "a tap during a stage is not taken";

      ASSERT_TRUE(run_until([&] { return Instant_Triggers_Script::rand_num_animator != praise; }, 12));
      const double praised = engine::Time::time();
      EXPECT_NEAR(praised - tapped, static_cast<double>(parts.size()) * row.leave_every, 2 * kFrame)
          << "the praise as the last part leaves";
      EXPECT_EQ(*f.Pillar_Index, 0);
      items += static_cast<int>(parts.size());
      EXPECT_EQ(items_gone(f), items);
      if (row.burst_after_praise >= 0) {
        engine::ParticleSystem* burst = f.burst(static_cast<int>(s));
        ASSERT_NE(burst, nullptr);
        ASSERT_TRUE(run_until([&] { return burst->is_playing(); }, 2));
        EXPECT_NEAR(engine::Time::time() - praised, row.burst_after_praise, 2 * kFrame);
        EXPECT_TRUE(burst->game_object().active_self());
      } else {
        for (double wait : {kFrame, 1.2}) {  // neither at the praise nor when a burst would follow it
          engine.run_for(wait);
          EXPECT_FALSE(any_burst_playing(f, static_cast<int>(stages.size()))) << "no burst";
        }
      }
      if (row.ready_after_praise >= 0) {
        run_until_gate_opens(10);
        EXPECT_NEAR(engine::Time::time() - praised, row.ready_after_praise, 3 * kFrame);
        EXPECT_TRUE(f.sound(row.prompt).is_playing()) << row.prompt;
      } else {
        engine.run_for(praised + 1.5 + 2 * kFrame - engine::Time::time());  // the last part at rest
      }
      for (std::size_t j = 0; j < parts.size(); ++j) {  // each part rests as the scene data placed it
        const engine::Transform& part = parts[j]->transform();
        EXPECT_NEAR(part.local_position().x, rest[s][j].position.x, 1e-3) << "part " << j;
        EXPECT_NEAR(part.local_position().y, rest[s][j].position.y, 1e-3) << "part " << j;
        EXPECT_NEAR(part.local_rotation_z(), rest[s][j].rotation.z, 1e-3) << "part " << j;
        EXPECT_NEAR(part.local_scale().x, rest[s][j].scale.x, 1e-4) << "part " << j;
      }
      if (row.truck_stop) {
        const engine::Transform& truck = live_mission().vehicle_holder().transform();
        EXPECT_EQ(truck.local_position(), *row.truck_stop) << "the side change's stop";
        EXPECT_EQ(truck.local_scale(), (engine::Vec3{-1, 1, 1})) << "turned about";
      }
    }
    EXPECT_FALSE(live_mission().Skip_Button_02->active_self()) << "the finale hides the skips";
  }
};

// The fixture of one truck scene's own tests: its controller, live once the scene has started.
template <class Truck>
class TruckSceneTest : public TruckStagesTest {
 protected:
  [[nodiscard]] Truck& truck() { return *Truck::instance; }
};

// The fixture of one lifter scene's own tests: its controller, live once the scene has started, and
// the height of its platform.
template <class Lifter>
class LifterSceneTest : public TruckStagesTest {
 protected:
  [[nodiscard]] Lifter& lifter() { return *Lifter::instance; }
  [[nodiscard]] float grill_y() { return lifter().Grill->transform().local_position().y; }
};

}  // namespace testing_support
