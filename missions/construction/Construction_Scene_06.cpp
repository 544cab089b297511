#include "missions/construction/Construction_Scene_06.h"

#include "missions/construction/level_list.h"
#include "missions/mission_steps.h"
#include "platform/core/facades.h"
#include "shell/AdsIdsDef.h"
#include "shell/progression_keys.h"

using namespace engine;
using namespace part_placement;
using mission_steps::ScaleStep;

namespace {

constexpr int kPillars = 4;
constexpr int kPartsPerPillar = 8;
constexpr int kLyingParts = 2;             // parts 0 and 1 lie turned at the pick-up
constexpr float kPickUpX[kPillars] = {1000, 540, -550, -1000};
constexpr float kPickUpY = -260;
constexpr float kWheelTurn = 360;
constexpr side_change::Route kSideChange{.out_seconds = 2, .re_entry_y = -235, .in_seconds = 2,
                                         .return_spin = -kWheelTurn, .wheels_stop_at_the_stop = false};

Flight rods_flight(int pillar) {
  return {.interval = 0.15, .grow = {Resize::Kind::To, 1.5f, 0.1}, .lying_grow_to = 1.3f,
          .load_moment = LoadMoment::WithTheLift, .rise = 300, .rise_seconds = 0.15,
          .turn = {Turn::Kind::ToAngle, 0, 0.1}, .jump_height = 200, .jump_seconds = 0.5,
          .jump_ease = pillar == 1 ? kDefaultEase : Ease::Linear, .settle = {Resize::Kind::To, 1, 0.4},
          .move_sound = MoveSound::AfterSettlingUnlessPlaying};
}

// The scene's frame values: it does not fit the screen, and its wheels turn until it has left.
const ConstructionFrame kFrame = {
    .scene = 6, .tap_handler = "DropSide_Button_Func", .truck = 5, .fits_screen = false, .counter_start = -1,
    .entry = {150, 4}, .wheels = {.entry_turn = kWheelTurn}, .exit = {-1500, 3.25}, .exit_working_art = true,
    .unlock = LevelUnlock{4, 3}, .next_scene = "Washing", .end_particles_delay = 1.75, .completion_delay = 3};

}  // namespace

Construction_Scene_06::Construction_Scene_06()
    : Registered(kFrame, {&Static_Truck_Rods_Array, &Animation_Truck_Rods_Array, kPillars * kPartsPerPillar},
                 {kPartsPerPillar, kPartsPerPillar, kPartsPerPillar, kPartsPerPillar}) {
  EXPOSE_METHODS(&Construction_Scene_06::DropSide_Button_Func, &Construction_Scene_06::Task_Particles_Play);
  REQUIRE_FIELDS(Tap_To_Apply_SteelRods_Sound, Construction_Images);
}

// The truck swells and settles twice, from its own size at each step; the child taps after the last.
void Construction_Scene_06::arrive() {
  stop_at_arrival();
  using K = ScaleStep::Kind;
  mission_steps::scale_steps(*DropSide_Holder,
                             {{K::By, 0.12f, 0.08, 0.75}, {K::By, -0.12f, 0.1}, {K::By, 0.12f, 0.12}, {K::By, -0.12f, 0.15}},
                             [this] {
                               if (wait_for_tap()) Tap_To_Apply_SteelRods_Sound->play();
                             });
}

void Construction_Scene_06::DropSide_Button_Func() {
  const std::optional<int> stage = begin_tap({1});
  if (!stage) return;
  start_stage({&pillar(*stage), &places(*stage), nullptr, kLyingParts, kPartsPerPillar - 1, rods_flight(*stage + 1)},
              {{kPickUpX[*stage], kPickUpY, 0}, 0, 90.0f, std::nullopt});
}

// At the moment the pillar's last part starts its hop.
void Construction_Scene_06::stage_done() {
  end_stage(std::nullopt);
  if (Button_Press_Counter == kPillars - 1) return finale();
  invoke("Task_Particles_Play", 1.2);
  if (Button_Press_Counter == 1) return change_sides_then_wait_for_tap(kSideChange, 1, *Tap_To_Apply_SteelRods_Sound);
  pause_then_wait_for_tap(1, *Tap_Again_Sound);
}

void Construction_Scene_06::Task_Particles_Play() {
  play_task_sound(1);
  play_hit(Button_Press_Counter);
}

// The level-list walk and its truck when a construction level is in play, then the flow choice, which
// sends the level back through "Washing" from "Construction Scene 05" unless the flow switch is 1.
std::string Construction_Scene_06::choose_next_scene() {
  if (AdsIdsDef::Is_Construction) {
    level_list::move_on(Construction_Images, true);
    level_list::store_truck_of_position();
  }
  if (progression::read_int("Keldro_Flow") == 1) return "Fueling";
  progression::write_string(progression::Next_Scene_Automatically, "Construction Scene 05");
  progression::write_string(progression::Next_Scene, "Construction Scene 05");
  progression::write_int(progression::Selected_Construction_Truck, 6);
  return "Washing";
}
