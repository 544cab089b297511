/*
 * Carries a mission from its skip button through tap gates and finale to the change of scene.
 * start_finale() schedules the completion by name, a skip calls it directly, and both meet in
 * Show_Congratulation_Panel(), where completed_ lets the first caller through and the derived
 * class's complete() does the rest. completed_ is never reset here, and it also keeps tap gates
 * shut and stops a late finale.
 */
#include "missions/MissionBase.h"

#include "missions/mission_steps.h"
#include "platform/anim/animator.h"
#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "platform/ui/widgets/button.h"
#include "shell/progression_keys.h"
#include "shell/scene_hand_over.h"

using namespace engine;

namespace {

constexpr std::size_t kConfettiBurst = 5;

}  // namespace

MissionBase::MissionBase(MissionFrame frame) : frame_(std::move(frame)) {
  EXPOSE_METHODS(&MissionBase::Show_End_Particles);
  // The body reads frame_, since the parameter has been moved from. The completion gets the name
  // that start_finale() and cancel_invoke() use, whatever the scene calls it.
  expose(frame_.completion, &MissionBase::Show_Congratulation_Panel);
  EXPOSE_METHODS(&MissionBase::Skip_Button_Clicked);
  expose("Show_Rewarded_Unlock_Skip_Panel", [this] { Show_Rewarded_Unlock_Skip_Panel(); });
  EXPOSE_METHODS(&MissionBase::Home_Button_Clicked, &MissionBase::Disable_Skip_Options);
  if (frame_.next_button_target) expose("Next_Button_Func", [this] { Next_Button_Func(); });
  REQUIRE_FIELDS(Exit_Panel, Scene_Switch_Image);
  require_list("Confetti_Array", Confetti_Array, kConfettiBurst + 1);
  REQUIRE_FIELDS(Confetti_Sound, NoVideo_Skip, PopUp_Show_Sound);
  require_list("Button_Sound", Button_Sound, 3);
}

void MissionBase::update() {
  if (Input::back_pressed()) on_back_key();
}

void MissionBase::on_back_key() { Exit_Panel->set_active(true); }

void MissionBase::report(std::string_view status) const { mission_steps::report(frame_.mode, status); }

void MissionBase::show_skip_button() {
  if (progression::read_int(frame_.skip_key) == 1) Skip_Button->set_active(true);
  else Skip_Button_02->set_active(true);
}

bool MissionBase::open_tap_gate(GameObject& holder) {
  if (completed_) return false;
  mission_steps::component_of<Button>(holder).set_enabled(true);
  return true;
}

void MissionBase::close_tap_gate(GameObject& holder) { mission_steps::component_of<Button>(holder).set_enabled(false); }

void MissionBase::start_finale() {
  Disable_Skip_Options();
  if (completed_) return;  // a skip during the last stage completed the scene already
  // With the default delays the confetti starts at 1.5 and the completion follows at 3.5.
  invoke(frame_.completion, frame_.completion_delay);
  if (frame_.end_particles_delay) invoke("Show_End_Particles", *frame_.end_particles_delay);
}

void MissionBase::Show_End_Particles() { start_routine(Play_Confetti_Particles()); }

// A list too short for the burst is scene data at fault: the error is logged and the finale goes on.
Routine MissionBase::Play_Confetti_Particles() {
  Confetti_Sound->play();
  if (Confetti_Array.size() <= kConfettiBurst) {
    Debug::log_error("Confetti_Array of " + name() + " holds " + std::to_string(Confetti_Array.size()) +
                     " particle systems; the confetti burst is element " + std::to_string(kConfettiBurst));
    co_return;
  }
  Confetti_Array[kConfettiBurst]->play();
  co_await wait_seconds(0);
}

void MissionBase::Show_Congratulation_Panel() {
  if (completed_) {
    Debug::log(frame_.completion + " of " + Scenes::active_name() + " ran already in this visit");
    return;
  }
  // Set first, so that a call made during the steps below is turned away; cancelling then keeps
  // the finale's confetti from firing after a skip.
  completed_ = true;
  cancel_invoke(frame_.completion);
  cancel_invoke("Show_End_Particles");
  close_tap_gates();
  complete();
}

void MissionBase::play_scene_switch() {
  Scene_Switch_Image->set_active(true);
  Animator& animator = mission_steps::component_of<Animator>(*Scene_Switch_Image);
  animator.set_enabled(true);
  animator.play("Scene_Switch_Anim_In");
}

void MissionBase::hand_over(const std::string& scene) {
  if (frame_.hand_over_wait) start_routine(Next_Button_Func(scene));
  else hand_over_to(scene);
}

// The name is taken by value because the routine outlives the call: a reference could dangle once
// the wait has begun.
Routine MissionBase::Next_Button_Func(std::string SceneName) {
  co_await wait_seconds(frame_.hand_over_wait.value_or(0));
  hand_over_to(SceneName);
}

void MissionBase::Next_Button_Func() {
  if (frame_.next_button_target) hand_over_to(*frame_.next_button_target);
}

void MissionBase::Skip_Button_Clicked() { Show_Congratulation_Panel(); }

void MissionBase::Disable_Skip_Options() {
  // The constructor does not require these two fields, so either may be empty.
  if (Skip_Button) Skip_Button->set_active(false);
  if (Skip_Button_02) Skip_Button_02->set_active(false);
}

void MissionBase::Home_Button_Clicked() {
  // The event names the active scene, so it is sent before the hand-over starts. completed_ stays
  // false, as leaving is no completion.
  report("Back");
  hand_over_to("MainMenu");
}
