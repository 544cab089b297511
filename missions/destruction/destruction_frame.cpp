/*
 * Carries a destruction scene from its start to the hand-over, while the derived controller
 * supplies the machines and the order of the stages. start schedules Start_01 by name; from there
 * a scene combines drives, settling, gates and prompts until it calls finale, and complete stores
 * the results and changes scene. Movement runs on tweens and prompts run on routines, so stopping
 * the routines silences the prompts without halting a machine. The stages share
 * Button_Press_Counter and Truck_Sound.
 */
#include "missions/destruction/destruction_frame.h"

#include "missions/destruction/destruction_level_chain.h"
#include "missions/destruction/destruction_prompts.h"
#include "missions/mission_steps.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

constexpr double kStartDelay = 0.1;
// controls_back runs after the first three, 0.08 + 0.1 + 0.12 = 0.3 s; the fourth plays on while
// the player can already tap.
constexpr double kSettleSteps[] = {0.08, 0.1, 0.12, 0.15};
constexpr double kStageSettleSteps[] = {0.15, 0.18};
constexpr double kTapToContinueFirst = 6, kTapToContinueEvery = 8;

// The frame's completion name is not set here and keeps its own default; finale compares
// values_.finale_step with it.
MissionFrame mission_frame_of(const DestructionValues& v) {
  return {.mode = "Destruction_Mode",
          .skip_key = progression::destruction_skip_flag(v.number),
          .next_button_target = v.next_button_target,
          .end_particles_delay = v.end_particles_delay,
          .completion_delay = v.completion_delay};
}

// A scale tween towards the holder's own x and y scale with z 1, so its look does not change.
TweenHandle keep_scale(GameObject& holder, double seconds) {
  const Vec3 s = holder.transform().local_scale();
  return tween::scale(holder.transform(), Vec3{s.x, s.y, 1}, seconds);
}

}  // namespace

// The base is initialised before the member, so mission_frame_of reads `values` before it is moved
// from.
DestructionMission::DestructionMission(DestructionValues values)
    : MissionBase(mission_frame_of(values)), values_(std::move(values)) {
  expose("Start_01", [this] { Start_01(); });
  EXPOSE_METHODS(&DestructionMission::Show_Completion_Screen, &DestructionMission::Tap_To_Continue_Invoke);
  expose("RewardedVideo_Calling_Skip", [this] { RewardedVideo_Calling_Skip(); });
  EXPOSE_METHODS(&DestructionMission::Play_Shake_Effect);
  REQUIRE_FIELDS(Skip_Button, Skip_Button_02, Truck_Sound, Tap_Again_Sound);
  // Show_Completion_Screen and Tap_To_Continue_Invoke use these two without a test, so a scene
  // with a percentage must have them.
  if (values_.completion_percentage > 0) {
    REQUIRE_FIELDS(Congratulation_Panel, Tap_To_Continue_Sound);
  }
}

void DestructionMission::start() {
  Time::set_target_frame_rate(60);
  register_instance();
  stop_start_effects();
  // Optional rather than tested against 0, because 0 is itself a truck a scene may select. Without
  // a value the stored choice stays.
  if (values_.truck_at_start) progression::write_int(progression::Selected_Destruction_Truck, *values_.truck_at_start);
  report("Start");
  show_skip_button();
  invoke("Start_01", kStartDelay);
}

// The tween library's time scale is shared by the whole game: a mission that raised it never leaves
// it raised, however the scene ends.
void DestructionMission::on_destroy() { tween::set_time_scale(1); }

void DestructionMission::drive_in(const Machine& machine, float x, double seconds, std::function<void()> arrived) {
  show_working(machine, true);
  Truck_Sound->play();
  // `machine` is captured by value: callers pass temporaries such as bulldozer(), which are gone
  // by the time the drive ends. `arrived` is called untested, so it must not be empty, and it
  // comes last so that it finds the machine at rest.
  mission_steps::move_x(*machine.holder, x, seconds, 0, [this, machine, arrived = std::move(arrived)] {
    Truck_Sound->stop();
    show_working(machine, false);
    arrived();
  });
}

void DestructionMission::arrive_and_wait_for_tap(const Machine& machine, float x, double seconds, double settle_delay,
                                                 const Ref<AudioSource>& prompt, double period,
                                                 std::function<void()> at_the_gate) {
  // With a 2 s drive and a 0.75 s settle delay the gate opens after 2 + 0.75 + 0.3 = 3.05 s at
  // tween speed 1.
  drive_in(machine, x, seconds, [this, machine, settle_delay, prompt, period, at_the_gate = std::move(at_the_gate)] {
    settle(machine, settle_delay, [this, machine, prompt, period, at_the_gate] {
      set_gate(machine, true);
      if (at_the_gate) at_the_gate();
      machine.hand->set_active(true);
      start_prompt(prompt, 0, period);
    });
  });
}

void DestructionMission::wait_for_the_next_tap(const Machine& machine, std::optional<double> hint_delay,
                                               double prompt_delay, double period) {
  // The gate opens before any delayed hint or prompt. A tap in the meantime stops their routines,
  // so they do not turn up during the next stage.
  set_gate(machine, true);
  if (hint_delay) show_hint_after(machine.hand, *hint_delay);
  else machine.hand->set_active(true);
  start_prompt(Tap_Again_Sound, prompt_delay, period);
}

void DestructionMission::settle(const Machine& machine, double first_delay, std::function<void()> controls_back) {
  Ref<GameObject> h = machine.holder;
  // Each step aims at the scale the holder has at that moment, so the tweens serve mainly as
  // timers and a mirrored x of -1 is kept. They follow the tween speed: at 2.5 the 0.3 s before
  // the controls return shrink to 0.12 s.
  keep_scale(*h, kSettleSteps[0]).set_delay(first_delay).on_complete([h, controls_back = std::move(controls_back)] {
    keep_scale(*h, kSettleSteps[1]).on_complete([h, controls_back] {
      keep_scale(*h, kSettleSteps[2]).on_complete([h, controls_back] {
        keep_scale(*h, kSettleSteps[3]);
        controls_back();
      });
    });
  });
}

void DestructionMission::settle_after_stage(const Machine& machine, std::function<void()> done) {
  Ref<GameObject> h = machine.holder;
  // `done` comes after both steps, 0.15 + 0.18 = 0.33 s at tween speed 1.
  keep_scale(*h, kStageSettleSteps[0]).on_complete([h, done = std::move(done)] {
    keep_scale(*h, kStageSettleSteps[1]).on_complete(done);
  });
}

void DestructionMission::set_gate(const Machine& machine, bool open) {
  if (open) open_tap_gate(*machine.holder);
  else close_tap_gate(*machine.holder);
}

void DestructionMission::show_working(const Machine& machine, bool working) {
  mission_steps::show_working_art(*machine.still, *machine.working, working);
}

bool DestructionMission::take_tap(const Machine& machine, int stages) {
  // Hiding the hand and stopping the routines happen even for a tap that is then refused. This
  // ends every routine of the controller, not just the prompts.
  machine.hand->set_active(false);
  stop_all_routines();
  // With two stages, a count of 0 becomes 1 and 1 becomes 2, while 2 is refused until the scene
  // resets it.
  if (Button_Press_Counter < 0 || Button_Press_Counter >= stages) return false;
  ++Button_Press_Counter;
  // Closed for the whole stage, so a second tap cannot start the next one early; the stage must
  // open it again.
  close_tap_gate(*machine.holder);
  Button_Sound.at(0)->play();
  return true;
}

void DestructionMission::start_prompt(const Ref<AudioSource>& sound, double first_delay, double period) {
  // An earlier prompt is not stopped here. Starting another without a tap in between leaves two
  // loops playing side by side.
  start_routine(destruction_prompts::repeat_prompt(sound, first_delay, period));
}

void DestructionMission::show_hint_after(const Ref<GameObject>& hint, double delay) {
  start_routine(destruction_prompts::show_after(hint, delay));
}

void DestructionMission::finale() {
  report("Complete");
  // A scene that keeps the frame's own completion step uses the base finale; another step is
  // scheduled below under its own name.
  if (values_.finale_step == mission_frame().completion) return start_finale();
  Disable_Skip_Options();
  // Once the mission is completed, nothing more is scheduled; the skip options are hidden either
  // way.
  if (completed()) return;
  invoke(values_.finale_step, values_.completion_delay);
  invoke("Show_End_Particles", values_.end_particles_delay);
}

// Unlike drive_in, this keeps the working picture at the end and accepts an empty callback.
void DestructionMission::drive_out(const Machine& machine, float x, double seconds, std::function<void()> gone) {
  show_working(machine, true);
  Truck_Sound->play();
  mission_steps::move_x(*machine.holder, x, seconds, 0, [this, gone = std::move(gone)] {
    Truck_Sound->stop();
    if (gone) gone();
  });
}

void DestructionMission::Play_Shake_Effect() {
  if (!Scene_Holder) return;
  Animator* animator = Scene_Holder->get_component<Animator>();
  if (!animator) return;
  animator->set_enabled(true);
  // Rebinding before play lets a repeated shake start from the beginning.
  animator->rebind();
  animator->play("Shaking_Effect_Destruction");
}

void DestructionMission::Show_Completion_Screen() {
  progression::write_int(progression::Completion_Screen_Percentage, values_.completion_percentage);
  PopUp_Show_Sound->play();
  Congratulation_Panel->set_active(true);
  // The prompt sounds 6 s after the panel opens, then every 8 s: at 6, 14 and 22 s.
  invoke_repeating("Tap_To_Continue_Invoke", kTapToContinueFirst, kTapToContinueEvery);
}

void DestructionMission::Tap_To_Continue_Invoke() { Tap_To_Continue_Sound->play(); }

void DestructionMission::complete() {
  // If completion comes before the finale's delay has run out, the pending step must not still
  // open its panel.
  cancel_invoke(values_.finale_step);
  destruction_chain::mark_finished(values_.number, values_.level_keys);
  play_scene_switch();
  // The next scene is worked out after mark_finished, so what a scene stores in its own chain step
  // comes last.
  hand_over(level_chain_and_next_scene());
}

void DestructionMission::close_tap_gates() {
  // Covers each machine the scene lists, not just the one at work, and tolerates unset references.
  for (const Machine& machine : machines()) {
    if (machine.holder) close_tap_gate(*machine.holder);
    if (machine.hand) machine.hand->set_active(false);
  }
}
