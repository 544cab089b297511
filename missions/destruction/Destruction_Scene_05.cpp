/*
 * Runs the scene as a chain of tween callbacks: the frame calls Start_01, the bulldozer drives in,
 * and each accepted tap starts a pass whose last callback gives the controls back, brings on the
 * roller or clears it away. Both button methods go through start_pass, which moves
 * Button_Press_Counter on, and the new count picks the pass. The two machines share that counter,
 * so it goes back to 0 before each one's first pass. The second bulldozer pass starts the roller's
 * routine, and the second roller pass calls the finale.
 */
#include "missions/destruction/Destruction_Scene_05.h"

#include "missions/mission_steps.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/ui/widgets/image.h"
#include "shell/Instant_Triggers_Script.h"
#include "shell/progression_keys.h"

using namespace engine;
using mission_steps::component_of;

namespace {

constexpr float kBulldozerArrivalX = 775, kRollerArrivalX = 465;
constexpr double kArrivalSeconds = 2;
constexpr double kPromptPeriod = 8, kTapAgainDelay = 1.6, kTapAgainPeriod = 8, kRollerHintDelay = 1.6;
constexpr double kRunUpSeconds = 0.7;

void drive(GameObject& holder, float x, double seconds, std::function<void()> arrived, double delay = 0) {
  tween::local_move_x(holder.transform(), x, seconds).set_delay(delay).set_ease(Ease::Linear).on_complete(std::move(arrived));
}

void fill(GameObject& mask, float amount, double seconds, double delay = 0) {
  tween::fill(component_of<Image>(mask), amount, seconds).set_delay(delay).set_ease(Ease::Linear);
}

// The object is switched on before play, so the effect does not depend on how the scene left it;
// the passes that call this switch it off again when they end.
void show_and_play(const Ref<ParticleSystem>& particles) {
  particles->game_object().set_active(true);
  particles->play();
}

}  // namespace

Destruction_Scene_05::Destruction_Scene_05()
    : Registered({.number = 5, .level_keys = {5}, .truck_at_start = std::nullopt,
                  .next_button_target = "Destruction Scene 03", .completion_percentage = 3,
                  .end_particles_delay = 9, .completion_delay = 11.5}) {
  EXPOSE_METHODS(&Destruction_Scene_05::Bulldozer_Button_Func, &Destruction_Scene_05::RoadRoller_Button_Func,
                 &Destruction_Scene_05::RoadRoller_Working_Start);
  // Congratulation_Panel and Tap_To_Continue_Sound are absent here because the base constructor
  // already requires them when completion_percentage is above 0, and this scene passes 3.
  REQUIRE_FIELDS(Bulldozer_Holder, Bulldozer_Static, Bulldozer_Animation, Hand_Indication_Bulldozer, RoadRoller_Holder,
                 RoadRoller_Static, RoadRoller_Animation, Hand_Indication_RoadRoller, Mud_Layer_Mask,
                 Mud_Layer_Mask_Smooth, Gross_Roll, Bricks_Falling_Particles, Grass_Falling_Particles,
                 RoadRoller_Dust_Particles, RoadRoller_Mud_Particles, End_Particles_01, End_Particles_02,
                 Completion_Confetti_Particles, Truck_StoneCrush_Sound, Grass_Pluck_Sound, Tap_To_Clear_Sound,
                 Tap_To_Smooth_Sound, Yee_Sound);
}

// The order must be holder, still, working, hand: the four members share one type, so a swapped
// pair would still compile.
Machine Destruction_Scene_05::bulldozer() const {
  return {Bulldozer_Holder, Bulldozer_Static, Bulldozer_Animation, Hand_Indication_Bulldozer};
}
Machine Destruction_Scene_05::roller() const {
  return {RoadRoller_Holder, RoadRoller_Static, RoadRoller_Animation, Hand_Indication_RoadRoller};
}

// DestructionMission::start calls this before it schedules Start_01, so an effect that plays by
// itself on load is stopped until its pass starts it. The confetti is not among them.
void Destruction_Scene_05::stop_start_effects() {
  for (const Ref<ParticleSystem>& p : {Bricks_Falling_Particles, Grass_Falling_Particles, End_Particles_01, End_Particles_02,
                                       RoadRoller_Dust_Particles, RoadRoller_Mud_Particles})
    p->stop();
}

void Destruction_Scene_05::Start_01() {
  Bulldozer_Holder->set_active(true);
  show_working(bulldozer(), true);
  Vehicle_Come_In_Scene();
}

void Destruction_Scene_05::Vehicle_Come_In_Scene() {
  drive_in(bulldozer(), kBulldozerArrivalX, kArrivalSeconds, [this] {
    // The prompt and the hand come on arrival, but the gate opens later: the 0.75 s delay plus
    // settle's first three steps of 0.08, 0.1 and 0.12 s make 1.05 s at tween speed 1.
    start_prompt(Tap_To_Clear_Sound, 0, kPromptPeriod);
    Hand_Indication_Bulldozer->set_active(true);
    settle(bulldozer(), 0.75, [this] {
      set_gate(bulldozer(), true);
      Button_Press_Counter = 0;
    });
  });
}

// A tap on either machine starts one of its two passes, working and with its engine sound.
bool Destruction_Scene_05::start_pass(const Machine& machine) {
  if (!take_tap(machine, 2)) return false;
  show_working(machine, true);
  Truck_Sound->play();
  return true;
}

void Destruction_Scene_05::Bulldozer_Button_Func() {
  if (!start_pass(bulldozer())) return;
  // take_tap has already raised the counter, so it is 1 or 2 here and the else branch means 2.
  if (Button_Press_Counter == 1) first_clearing_pass();
  else second_clearing_pass();
}

void Destruction_Scene_05::first_clearing_pass() {
  // A quick run-up to the right end, with no clearing yet; the effects start in its callback, when
  // the slow drive back to the left begins.
  drive(*Bulldozer_Holder, 2185, kRunUpSeconds, [this] {
    Grass_Pluck_Sound->play();
    show_and_play(Bricks_Falling_Particles);
    Truck_StoneCrush_Sound->play();
    // The 0.5 s delay and 6.5 s of filling end together with the 7 s drive; the last 0.4 is left
    // for the second pass.
    fill(*Mud_Layer_Mask, 0.6f, 6.5, 0.5);
    drive(*Bulldozer_Holder, 365, 7, [this] {
      Grass_Pluck_Sound->stop();
      Bricks_Falling_Particles->stop();
      Truck_StoneCrush_Sound->stop();
      Bricks_Falling_Particles->game_object().set_active(false);
      Instant_Triggers_Script::Play_On_Live_Instance();
      Truck_Sound->stop();
      tween::set_time_scale(1);  // whatever an earlier scene left it at
      show_working(bulldozer(), false);
      // Without a hint delay the hand shows at once, while the first spoken prompt waits 1.6 s.
      wait_for_the_next_tap(bulldozer(), std::nullopt, kTapAgainDelay, kTapAgainPeriod);
    });
  });
}

void Destruction_Scene_05::second_clearing_pass() {
  show_and_play(Grass_Falling_Particles);
  Truck_StoneCrush_Sound->play();
  Grass_Pluck_Sound->play();
  // Goes on from the 0.6 of the first pass and takes 5 s, as long as the drive below, so the mask
  // is full when the machine reaches -815.
  fill(*Mud_Layer_Mask, 1, 5);
  Gross_Roll->set_active(true);
  tween::scale(Gross_Roll->transform(), Vec3{1, 1, 1}, 3);
  drive(*Bulldozer_Holder, -815, 5, [this] {
    Grass_Falling_Particles->stop();
    Truck_StoneCrush_Sound->stop();
    Grass_Pluck_Sound->stop();
    Instant_Triggers_Script::Play_On_Live_Instance();
    Grass_Falling_Particles->game_object().set_active(false);
    // The engine sound runs on through this exit. The gate is not opened again: the tap closed it,
    // and the holder is switched off once the machine has left.
    drive(*Bulldozer_Holder, -1800, 1, [this] {
      Truck_Sound->stop();
      Bulldozer_Holder->set_active(false);
      start_routine(RoadRoller_Working_Start());
    });
  });
}

// Only the 0.1 s wait belongs to the routine. Once the drive has started, the rest runs in a tween
// callback, which stop_all_routines does not reach.
Routine Destruction_Scene_05::RoadRoller_Working_Start() {
  co_await wait_seconds(0.1);
  RoadRoller_Holder->set_active(true);
  drive_in(roller(), kRollerArrivalX, kArrivalSeconds, [this] {
    set_gate(roller(), true);
    start_prompt(Tap_To_Smooth_Sound, 0, kPromptPeriod);
    Hand_Indication_RoadRoller->set_active(true);
    // The bulldozer leaves the counter at 2, which take_tap refuses for a machine with two stages;
    // without this reset the roller would take no tap.
    Button_Press_Counter = 0;
  });
}

void Destruction_Scene_05::RoadRoller_Button_Func() {
  if (!start_pass(roller())) return;
  if (Button_Press_Counter == 1) first_rolling_pass();
  else last_rolling_pass();
}

void Destruction_Scene_05::first_rolling_pass() {
  drive(*RoadRoller_Holder, 1710, kRunUpSeconds, [this] {
    RoadRoller_Dust_Particles->play();
    drive(*RoadRoller_Holder, -1930, 10, [this] {
      RoadRoller_Dust_Particles->stop();
      Instant_Triggers_Script::Play_On_Live_Instance();
      Truck_Sound->stop();
      // Mirrors the roller before it drives back to the right. The scale stays mirrored for the
      // last pass, which also works from left to right.
      RoadRoller_Holder->transform().set_local_scale({-1, 1, 1});
      drive(*RoadRoller_Holder, -325, 0.5, [this] {
        show_working(roller(), false);
        wait_for_the_next_tap(roller(), kRollerHintDelay, kTapAgainDelay, kTapAgainPeriod);
      });
    });
  });
}

// The second roller pass finishes the destruction set: the keys that open the construction category and
// ask the menu for the full progress screen are stored here, not by a skip.
void Destruction_Scene_05::last_rolling_pass() {
  drive(*RoadRoller_Holder, -1655, kRunUpSeconds, [this] {
    RoadRoller_Mud_Particles->play();
    // Full after 0.5 + 7.5 = 8 s, two seconds before the drive below ends.
    fill(*Mud_Layer_Mask_Smooth, 1, 7.5, 0.5);
    // Written as the rolling begins, so the keys are already stored if the scene ends during the
    // ten-second drive.
    progression::write_int(progression::Destruction_Played_Completely, 1);
    progression::write_int(progression::Show_Completion_Screen_On_MainMenu, 1);
    // The finale step keeps its default name in this scene, so the finale does not name
    // Show_Completion_Screen, which would write this percentage; hence the 3 is written here.
    progression::write_int(progression::Completion_Screen_Percentage, 3);
    // Called before the drive so that the delays overlap it: the end particles are due at 9 s,
    // while the roller still moves, and the completion step at 11.5 s, 1.5 s after it has gone.
    finale();
    drive(*RoadRoller_Holder, 2155, 10, [this] {
      Instant_Triggers_Script::Play_On_Live_Instance();
      RoadRoller_Mud_Particles->stop();
      Truck_Sound->stop();
      RoadRoller_Holder->set_active(false);
      Button_Press_Counter = 0;
    });
  });
}
