#include "missions/construction/Construction_Scene_09.h"

#include "platform/core/facades.h"

using namespace engine;
using namespace part_placement;

namespace {

constexpr int kStages = 3;
constexpr int kRods[kStages] = {5, 8, 9};
constexpr Vec3 kPickUp[kStages] = {{675, -285, 0}, {675, -285, 0}, {250, -275, 0}};
constexpr float kLyingAngle = 90;  // the rods of pillars 1 and 2 wait turned
constexpr float kWheelTurn = 360;
constexpr side_change::Route kSideChange{.out_seconds = 2.5, .re_entry_y = -158, .in_seconds = 3.5,
                                         .return_spin = kWheelTurn, .wheels_stop_at_the_stop = true};

// The lying rods turn back to their poses while they hop; pillar 3's rods keep theirs and jump lower.
Flight rods_flight(int pillar, float scale_amount) {
  return {.interval = 0.2, .grow = {Resize::Kind::By, scale_amount, 0.1}, .load_moment = LoadMoment::AtTheTop,
          .rise = 200, .rise_seconds = 0.15, .turn = {Turn::Kind::ToRecordedPose, 0, 0.5},
          .jump_height = pillar == 3 ? 150.0f : 200.0f, .jump_seconds = 0.5, .jump_ease = Ease::Linear,
          .settle = {Resize::Kind::By, -scale_amount, 1}, .move_sound = MoveSound::OnLanding};
}

// The scene's frame values: it keeps the hub's frame rate.
const ConstructionFrame kFrame = {
    .scene = 9, .tap_handler = "DropSide_Button_Func", .truck = 7, .sets_frame_rate = false, .counter_start = -1,
    .entry = {150, 3.5}, .wheels = {.entry_turn = kWheelTurn, .stop_at_arrival = true, .exit_turn = -kWheelTurn},
    .exit = {-1500, 3.5}, .exit_working_art = true, .next_scene = "Construction Scene 10", .next_button = true,
    .end_particles_delay = 2};

}  // namespace

Construction_Scene_09::Construction_Scene_09()
    : Registered(kFrame, {&Static_Truck_Bricks_Array, &Animation_Truck_Bricks_Array, kRods[0] + kRods[1] + kRods[2]},
                 {kRods[0], kRods[1], kRods[2]}) {
  EXPOSE_METHODS(&Construction_Scene_09::DropSide_Button_Func);
  REQUIRE_FIELDS(Tap_To_Apply_SteelRods_Sound);
}

// The rods' poses in the scene data become their hop targets too; copying goes as far as both lists
// reach, so an unused longer list cannot keep the scene from starting.
void Construction_Scene_09::start_own_objects() {
  PillarTruckMission::start_own_objects();
  std::vector<Vec3>* poses[] = {&Rotation_Array_01, &Rotation_Array_02, &Rotation_Array_03};
  for (int n = 0; n < kStages; ++n) record_poses(pillar(n), *poses[n]);
}

void Construction_Scene_09::arrive() {
  stop_at_arrival();
  pause_then_wait_for_tap(1, *Tap_To_Apply_SteelRods_Sound);
}

void Construction_Scene_09::DropSide_Button_Func() {
  const std::optional<int> stage = begin_tap({1, 2});
  if (!stage) return;
  Debug::log("Button_Press_Counter = " + std::to_string(*stage));
  std::vector<Vec3>* poses[] = {&Rotation_Array_01, &Rotation_Array_02, &Rotation_Array_03};
  const bool lying = *stage < 2;
  start_stage({&pillar(*stage), &places(*stage), poses[*stage], lying ? kAllParts : 0, kRods[*stage] - 1,
               rods_flight(*stage + 1, scale_amount)},
              {kPickUp[*stage], 0, lying ? std::optional<float>(kLyingAngle) : std::nullopt});
}

// At the moment the stage's last rod starts its hop: a burst after every stage.
void Construction_Scene_09::stage_done() {
  end_stage(1);
  const int stage = Button_Press_Counter;
  play_hit(stage);
  if (stage == 0) return pause_then_wait_for_tap(1.5, *Tap_Again_Sound);
  if (stage == 1) return change_sides_then_wait_for_tap(kSideChange, 1, *Tap_To_Apply_SteelRods_Sound);
  finale();
}
