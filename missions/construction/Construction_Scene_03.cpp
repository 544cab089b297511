/*
 * Two taps run two pairs of wheel-joint motors one after the other, with Button_Press_Counter
 * naming the pair in use. DropSide_Button_Func shuts the gates and starts a repeating call of
 * Brake or Race, which hands the shared motor to that pair through drive. Brake_00 and Brake_000
 * end the repetition for their roller and leave the standstill to a delayed Brake_01.
 * finish_rolling reports the completion.
 */
#include "missions/construction/Construction_Scene_03.h"

#include "missions/mission_steps.h"
#include "platform/core/facades.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

constexpr float kRollSpeed = 150;  // degrees per second of the drums
constexpr float kWheelTurn = 360;
constexpr int kRollers = 2;
constexpr double kDriveRepeat = 1;

// The scene's frame values: no confetti; the completion comes from the sand collider 2 s after the last
// heap is flat, and the hub 2 s after that.
const ConstructionFrame kFrame = {
    .scene = 3, .tap_handler = "DropSide_Button_Func", .truck = 2, .counter_start = -1,
    .entry = {585, 0.75, 0.2}, .entry_engine_sound = false, .wheels = {.entry_turn = kWheelTurn},
    .next_scene = "Construction Scene 04", .skip = ConstructionFrame::Skip::LeavesUncompleted,
    .end_particles_delay = std::nullopt, .completion_delay = 2, .hand_over_wait = 2};

}  // namespace

Construction_Scene_03::Construction_Scene_03()
    : Registered(kFrame, {DropSide_Holder, DropSide_Static, DropSide_Animation, &RoadRoller_Button,
                                   {&Tyre_01, &Tyre_02}}) {
  EXPOSE_METHODS(&Construction_Scene_03::DropSide_Button_Func, &Construction_Scene_03::Brake,
                 &Construction_Scene_03::Race, &Construction_Scene_03::Brake_01);
  REQUIRE_FIELDS(DropSide_Holder_02, RoadRoller_Button_02, Hand_Indicatiom, Hand_Indicatiom_02, Dust_Particles_01,
                 Dust_Particles_02, Tap_To_Start_Sound);
  require_list("List_Motor", List_Motor, 2 * kRollers);
}

void Construction_Scene_03::start_own_objects() {
  // Only the speed of this copy is changed later, so element 1's other motor settings reach all
  // four drums.
  if (GameObject* drum = lists_.object(List_Motor, 1, "List_Motor"))
    motor = mission_steps::component_of<WheelJoint2D>(*drum).motor();
}

void Construction_Scene_03::arrive() {
  show_working_art(false);
  if (!wait_for_tap()) return;
  Truck_Sound->play();
  Tap_To_Start_Sound->play();
}

void Construction_Scene_03::close_tap_gates() {
  MissionBase::close_tap_gate(*RoadRoller_Button);
  MissionBase::close_tap_gate(*RoadRoller_Button_02);
  Hand_Indicatiom->set_active(false);
  Hand_Indicatiom_02->set_active(false);
}

void Construction_Scene_03::DropSide_Button_Func() {
  ++Button_Press_Counter;
  close_tap_gates();
  // The counter starts at -1, so the first tap makes it 0 and the second 1; a later one ends
  // without a sound.
  if (Button_Press_Counter == 0) {
    Dust_Particles_01->game_object().set_active(true);
    Dust_Particles_01->play();
    invoke_repeating("Brake", 0.1, kDriveRepeat);
  } else if (Button_Press_Counter == 1) {
    // Brake picks its roller by the counter, now 1, so a repetition left running would drive the
    // second roller at -150 against Race.
    cancel_invoke("Brake");
    invoke_repeating("Race", 0.1, kDriveRepeat);
    Dust_Particles_02->game_object().set_active(true);
    Dust_Particles_02->play();
  } else {
    return;
  }
  play_button_sound(0);
}

void Construction_Scene_03::drive(float speed, int roller) {
  motor.motor_speed = speed;
  // Roller 0 covers drums 0 and 1, roller 1 drums 2 and 3; an element that yields no object is
  // skipped.
  for (int drum = 2 * roller; drum < 2 * roller + 2; ++drum)
    if (GameObject* joint = lists_.object(List_Motor, drum, "List_Motor"))
      mission_steps::component_of<WheelJoint2D>(*joint).set_motor(motor);
}

// The drive calls are repeated every second; each sets the drums of the roller that the counter names.
void Construction_Scene_03::Brake() {
  Truck_Sound->play();
  Debug::log("Brake");
  if (Button_Press_Counter == 0 || Button_Press_Counter == 1) drive(-kRollSpeed, Button_Press_Counter);
}

void Construction_Scene_03::Race() {
  Truck_Sound->play();
  Debug::log("Race");
  if (Button_Press_Counter == 0 || Button_Press_Counter == 1) drive(kRollSpeed, Button_Press_Counter);
}

void Construction_Scene_03::Brake_00() {
  // Stored apart from the counter, so that a second tap within the 0.1 s cannot turn the stop on
  // the other roller.
  stopping_roller_ = 0;
  invoke("Brake_01", 0.1);
  // Without this the next repetition, at most 1 s away, would set -150 again after Brake_01 had
  // set 0.
  cancel_invoke("Brake");
}

void Construction_Scene_03::Brake_000() {
  stopping_roller_ = 1;
  invoke("Brake_01", 0.1);
  cancel_invoke("Race");
}

void Construction_Scene_03::Brake_01() {
  Truck_Sound->play();
  Debug::log("Brake");
  drive(0, stopping_roller_);
}

void Construction_Scene_03::Video_Skip_Rewarded() {
  progression::write_int(mission_frame().skip_key, 1);
  Skip_Button_Clicked();
}

void Construction_Scene_03::finish_rolling() {
  if (completed()) return;
  report("Complete");
  Show_Congratulation_Panel();
}
