#include "missions/destruction/destruction_frame.h"

#include "missions/construction/construction_frame.h"
#include "missions/destruction/destruction_level_chain.h"
#include "missions/destruction/destruction_prompts.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/ui/widgets/button.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/progression_keys.h"
#include "shell/scene_hand_over.h"

using namespace engine;
namespace frame = construction_frame;

namespace {

constexpr double kStartDelay = 0.1;
constexpr double kHandOverWait = 1;
constexpr double kSettleSteps[] = {0.08, 0.1, 0.12, 0.15};
constexpr double kStageSettleSteps[] = {0.15, 0.18};

// A scale tween towards the holder's own x and y scale with z 1, so its look does not change.
TweenHandle keep_scale(GameObject& holder, double seconds) {
  const Vec3 s = holder.transform().local_scale();
  return tween::scale(holder.transform(), Vec3{s.x, s.y, 1}, seconds);
}

}  // namespace

DestructionMission::DestructionMission(DestructionValues values) : values_(std::move(values)) {
  expose("Start_01", [this] { Start_01(); });
  expose("Show_End_Particles", &DestructionMission::Show_End_Particles);
  expose("Show_Completion_Screen", &DestructionMission::Show_Completion_Screen);
  expose("Tap_To_Continue_Invoke", &DestructionMission::Tap_To_Continue_Invoke);
  expose("Show_Congratulation_Panel", &DestructionMission::Show_Congratulation_Panel);
  expose("Skip_Button_Clicked", &DestructionMission::Skip_Button_Clicked);
  expose("Show_Rewarded_Unlock_Skip_Panel", [this] { Show_Rewarded_Unlock_Skip_Panel(); });
  expose("RewardedVideo_Calling_Skip", [this] { RewardedVideo_Calling_Skip(); });
  expose("Disable_Skip_Options", &DestructionMission::Disable_Skip_Options);
  expose("Home_Button_Clicked", &DestructionMission::Home_Button_Clicked);
  expose("Next_Button_Func", &DestructionMission::Next_Button_Func);
  expose("Play_Shake_Effect", &DestructionMission::Play_Shake_Effect);
}

void DestructionMission::start_mission() {
  Time::set_target_frame_rate(60);
  if (values_.truck_at_start) progression::write_int(progression::Selected_Destruction_Truck, *values_.truck_at_start);
  report("Start");
  frame::show_skip_button(progression::destruction_skip_flag(values_.number), Skip_Button, Skip_Button_02);
  invoke("Start_01", kStartDelay);
}

void DestructionMission::update() { frame::open_quit_panel_on_back_key(Exit_Panel); }

// The tween library's time scale is shared by the whole game: a mission that raised it never leaves
// it raised, however the scene ends.
void DestructionMission::on_destroy() { tween::set_time_scale(1); }

void DestructionMission::drive_in(const Machine& machine, float x, double seconds, std::function<void()> arrived) {
  show_working(machine, true);
  Truck_Sound->play();
  tween::local_move_x(machine.holder->transform(), x, seconds).set_ease(Ease::Linear).on_complete(
      [this, machine, arrived = std::move(arrived)] {
        Truck_Sound->stop();
        show_working(machine, false);
        arrived();
      });
}

void DestructionMission::settle(const Machine& machine, double first_delay, std::function<void()> controls_back) {
  GameObject& holder = *machine.holder;
  Ref<GameObject> h = machine.holder;
  keep_scale(holder, kSettleSteps[0]).set_delay(first_delay).on_complete([h, controls_back = std::move(controls_back)] {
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
  keep_scale(*h, kStageSettleSteps[0]).on_complete([h, done = std::move(done)] {
    keep_scale(*h, kStageSettleSteps[1]).on_complete(done);
  });
}

void DestructionMission::set_gate(const Machine& machine, bool open) { frame::set_tap_gate(*machine.holder, open); }

void DestructionMission::show_working(const Machine& machine, bool working) {
  frame::show_working_art(*machine.still, *machine.working, working);
}

bool DestructionMission::take_tap(const Machine& machine, int stages) {
  stop_all_routines();
  if (Button_Press_Counter < 0 || Button_Press_Counter >= stages) return false;
  ++Button_Press_Counter;
  set_gate(machine, false);
  Button_Sound.at(0)->play();
  return true;
}

void DestructionMission::start_prompt(const Ref<AudioSource>& sound, double first_delay, double period) {
  start_routine(destruction_prompts::repeat_prompt(sound, first_delay, period));
}

void DestructionMission::show_hint_after(const Ref<GameObject>& hint, double delay) {
  start_routine(destruction_prompts::show_after(hint, delay));
}

void DestructionMission::finale(double end_particles_after, const std::string& next_step, double next_step_after) {
  invoke(next_step, next_step_after);
  invoke("Show_End_Particles", end_particles_after);
  report("Complete");
  Disable_Skip_Options();
}

void DestructionMission::drive_out(const Machine& machine, float x, double seconds, std::function<void()> gone) {
  show_working(machine, true);
  Truck_Sound->play();
  tween::local_move_x(machine.holder->transform(), x, seconds).set_ease(Ease::Linear).on_complete(
      [this, gone = std::move(gone)] {
        Truck_Sound->stop();
        if (gone) gone();
      });
}

void DestructionMission::Play_Shake_Effect() {
  if (!Scene_Holder) return;
  Animator* animator = Scene_Holder->get_component<Animator>();
  if (!animator) return;
  animator->set_enabled(true);
  animator->rebind();
  animator->play("Shaking_Effect_Destruction");
}

void DestructionMission::Show_End_Particles() { start_routine(Play_Confetti_Particles()); }

Routine DestructionMission::Play_Confetti_Particles() { return frame::play_confetti(Confetti_Array, Confetti_Sound); }

void DestructionMission::Show_Completion_Screen() {
  progression::write_int(progression::Completion_Screen_Percentage, values_.completion_percentage);
  PopUp_Show_Sound->play();
  Congratulation_Panel->set_active(true);
  invoke_repeating("Tap_To_Continue_Invoke", 6, 8);
}

void DestructionMission::Tap_To_Continue_Invoke() { Tap_To_Continue_Sound->play(); }

// Once per visit: a second skip, a late reward or the finale's pending call after a skip starts no
// second hand-over and walks no level list again.
void DestructionMission::Show_Congratulation_Panel() {
  if (completing_) return;
  completing_ = true;
  cancel_invoke("Show_Congratulation_Panel");
  cancel_invoke("Show_End_Particles");
  destruction_chain::mark_finished(values_.number, values_.level_keys);
  frame::play_scene_switch(*Scene_Switch_Image);
  start_routine(frame::hand_over_after(kHandOverWait, level_chain_and_next_scene()));
}

void DestructionMission::Skip_Button_Clicked() { Show_Congratulation_Panel(); }

void DestructionMission::Disable_Skip_Options() { frame::disable_skip_options(Skip_Button, Skip_Button_02); }

void DestructionMission::Home_Button_Clicked() {
  report("Back");
  hand_over_to("MainMenu");
}

void DestructionMission::Next_Button_Func() { hand_over_to(values_.next_button_target); }

void DestructionMission::report(const char* status) {
  const std::string scene = Scenes::active_name();
  AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"Destruction_Mode", scene, status});
  const std::string_view s = status;
  const GAProgressionStatus progression = s == "Start" ? GAProgressionStatus::Start
                                          : s == "Complete" ? GAProgressionStatus::Complete
                                                            : GAProgressionStatus::Fail;
  AnalyticsManager::ReportProgressionEvent(progression, scene + "_GamePlay");
}
