/*
 * Runs a four-stage tap loop on top of PillarTruckMission: arrive() asks for the first tap, a tap
 * launches one pillar's bricks, and stage_done() asks for the next tap or ends the scene. Both
 * handlers go by a stage number counted from 0, which the tap gets from begin_tap() and
 * stage_done() reads from Button_Press_Counter.
 */
#include "missions/construction/Construction_Scene_08.h"

using namespace engine;
using namespace part_placement;

namespace {

constexpr int kPillars = 4;
constexpr int kBricksPerPillar = 24;
// Indexed by stage. The sign flips at index 2 because the truck changes sides once stage 1 is
// done, so this table and the branch in stage_done() must change together.
constexpr float kPickUpX[kPillars] = {675, 400, -400, -700};
constexpr float kPickUpY = -285;
constexpr float kWheelTurn = 360;
constexpr side_change::Route kSideChange{.out_seconds = 3, .re_entry_y = -188, .in_seconds = 3.5,
                                         .return_spin = kWheelTurn, .wheels_stop_at_the_stop = true};

// Pillar 2's bricks rise and hop a little faster than the others.
Flight bricks_flight(int pillar, float scale_amount) {
  // Here pillars count from 1. Pillar 1 hops in 0.5 s and the others in 0.4 s; only pillar 2 has
  // the 0.14 s rise. The settle takes off exactly what the grow added, so a brick ends at its
  // starting size.
  return {.interval = 0.15, .grow = {Resize::Kind::By, scale_amount, 0.1}, .load_moment = LoadMoment::AtTheTop,
          .rise = 200, .rise_seconds = pillar == 2 ? 0.14 : 0.15, .jump_height = 200,
          .jump_seconds = pillar == 1 ? 0.5 : 0.4, .jump_ease = Ease::Linear,
          .settle = {Resize::Kind::By, -scale_amount, 1}, .move_sound = MoveSound::OnLanding};
}

// The scene's frame values.
const ConstructionFrame kFrame = {
    .scene = 8, .tap_handler = "DropSide_Button_Func", .truck = 7, .counter_start = -1, .entry = {150, 4},
    .wheels = {.entry_turn = kWheelTurn, .stop_at_arrival = true, .exit_turn = -kWheelTurn}, .exit = {-1500, 3.5},
    .exit_working_art = true, .unlock = LevelUnlock{5, 4}, .next_scene = "Washing", .end_particles_delay = 1.75,
    .completion_delay = 3.75};

}  // namespace

Construction_Scene_08::Construction_Scene_08()
    : Registered(kFrame, {&Static_Truck_Bricks_Array, &Animation_Truck_Bricks_Array, kPillars * kBricksPerPillar},
                 {kBricksPerPillar, kBricksPerPillar, kBricksPerPillar, kBricksPerPillar}) {
  EXPOSE_METHODS(&Construction_Scene_08::DropSide_Button_Func);
  REQUIRE_FIELDS(Tap_To_Apply_Bricks_Sound);
}

void Construction_Scene_08::arrive() {
  stop_at_arrival();
  pause_then_wait_for_tap(0.75, *Tap_To_Apply_Bricks_Sound);
}

void Construction_Scene_08::DropSide_Button_Func() {
  const std::optional<int> stage = begin_tap({1, 2});
  if (!stage) return;
  // For the second tap, stage 1 takes pick-up x 400 and the flight of pillar 2.
  start_stage({&pillar(*stage), &places(*stage), nullptr, 0, kBricksPerPillar - 1,
               bricks_flight(*stage + 1, scale_amount)},
              {{kPickUpX[*stage], kPickUpY, 0}});
}

// At the moment the stage's last brick starts its hop: a burst after each but the last.
void Construction_Scene_08::stage_done() {
  end_stage(1);
  const int stage = Button_Press_Counter;
  if (stage == kPillars - 1) return finale();
  play_hit(stage);
  if (stage == 1) return change_sides_then_wait_for_tap(kSideChange, 1, *Tap_To_Apply_Bricks_Sound);
  pause_then_wait_for_tap(1, *Tap_Again_Sound);
}
