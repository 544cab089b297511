#include "missions/construction/Construction_Scene_02.h"

#include "missions/construction/construction_frame.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/ui/widgets/image.h"
#include "shell/Cement_Mixture_Animation.h"
#include "shell/Instant_Triggers_Script.h"
#include "shell/progression_keys.h"

using namespace engine;
namespace frame = construction_frame;

namespace {

constexpr float kEntryX = -235;
constexpr float kSecondSpotX = 35;
constexpr float kThirdSpotX = 300;
constexpr float kExitX = 1200;
constexpr float kWheelTurn = 360;
constexpr double kWheelTurnSeconds = 1.5;
constexpr int kTruckIndex = 1;

void turn_to(GameObject& object, float degrees, double seconds, std::function<void()> done = {}) {
  TweenHandle turn = tween::local_rotate(object.transform(), {0, 0, degrees}, seconds);
  if (done) turn.on_complete(std::move(done));
}

void set_angle(GameObject& object, float degrees) { object.transform().set_local_euler_angles({0, 0, degrees}); }

}  // namespace

Construction_Scene_02::Construction_Scene_02() {
  expose("Start_01", &Construction_Scene_02::Start_01);
  expose("DropSide_Button_Func", &Construction_Scene_02::DropSide_Button_Func);
  expose("Show_End_Particles", &Construction_Scene_02::Show_End_Particles);
  expose("Show_Congratulation_Panel", &Construction_Scene_02::Show_Congratulation_Panel);
  expose("Skip_Button_Clicked", &Construction_Scene_02::Skip_Button_Clicked);
  expose("Show_Rewarded_Unlock_Skip_Panel", [this] { Show_Rewarded_Unlock_Skip_Panel(); });
  expose("Home_Button_Clicked", &Construction_Scene_02::Home_Button_Clicked);
  expose("Disable_Skip_Options", &Construction_Scene_02::Disable_Skip_Options);
}

void Construction_Scene_02::start() {
  Time::set_target_frame_rate(60);
  if (!instance) instance = this;
  frame::report_mission("Start");
  aspect = frame::screen_aspect();
  frame::show_skip_button(progression::construction_skip_flag(2), Skip_Button, Skip_Button_02);
  frame::fit_screen(aspect, Scene_Holder);
  progression::write_int(progression::Selected_Construction_Truck, kTruckIndex);
  invoke("Start_01", 0.1);
}

void Construction_Scene_02::update() { frame::open_quit_panel_on_back_key(Exit_Panel); }

void Construction_Scene_02::Start_01() {
  frame::show_working_art(*DropSide_Static, *DropSide_Animation, true);
  Vehicle_Come_In_Scene();
}

void Construction_Scene_02::Vehicle_Come_In_Scene() {
  frame::spin_wheel(*Tyre_01, kWheelTurn, kWheelTurnSeconds);
  frame::spin_wheel(*Tyre_02, kWheelTurn, kWheelTurnSeconds);
  Truck_Sound->play();
  tween::local_move_x(DropSide_Holder->transform(), kEntryX, 5).set_ease(Ease::Linear).on_complete([this] { arrive(); });
}

void Construction_Scene_02::arrive() {
  Truck_Sound->stop();
  Tap_To_Start_Sound->play();
  frame::show_working_art(*DropSide_Static, *DropSide_Animation, false);
  set_cement_animation_enabled(*Tyre_01, false);
  set_cement_animation_enabled(*Tyre_02, false);
  set_cement_animation_enabled(*Big_Hook_Animation, false);
  tween::pause(*Big_Hook_Animation);
  frame::set_tap_gate(*DropSide_Holder, true);
  Hand_Indication->set_active(true);
}

void Construction_Scene_02::set_cement_animation_enabled(GameObject& object, bool enabled) {
  frame::component_of<Cement_Mixture_Animation>(object).set_enabled(enabled);
}

void Construction_Scene_02::DropSide_Button_Func() {
  Hand_Indication->set_active(false);
  Button_Sound.at(1)->play();
  switch (Button_Press_Counter) {
    case 0:
      Button_Press_Counter = 1;
      frame::set_tap_gate(*DropSide_Holder, false);
      open_hooks_and_pour();
      break;
    case 1:
      Button_Press_Counter = 2;
      frame::set_tap_gate(*DropSide_Holder, false);
      pour(Sand_Smoke_02, Sand_02, 0.8f);
      break;
    case 2:
      Button_Press_Counter = 3;
      frame::set_tap_gate(*DropSide_Holder, false);
      pour(Sand_Smoke_03, Sand_03, 0);
      break;
    default: break;
  }
}

// Stage 1 first opens the tail hook and tips the body; the hooks and body stay so until the finale.
void Construction_Scene_02::open_hooks_and_pour() {
  turn_to(*Small_Hook, 160, 0.75, [this] {
    Lifter_Sound->play();
    turn_to(*Back_Support, 0, 1.2);
    turn_to(*Back_Support_Animation, 0, 1.2);
    turn_to(*Big_Hook, 25, 1.2, [this] {
      set_angle(*Small_Hook_Animation, 160);
      set_angle(*Big_Hook_Animation, 25);
      pour(Sand_Smoke_01, Sand_01, 1.1f);
    });
  });
}

void Construction_Scene_02::pour(Ref<ParticleSystem> smoke, Ref<GameObject> heap, float load_scale) {
  Sand_Sound->play();
  frame::component_of<ParticleSystem>(*Sand_Particles).play();
  const Vec3 load = load_scale == 0 ? Vec3{0, 0, 0} : Vec3{load_scale, load_scale, 1};
  Ref<GameObject> copy = SandLayer_Inside_DropSide_02;
  tween::scale(SandLayer_Inside_DropSide_01->transform(), load, 3).on_complete([copy, load] {
    copy->transform().set_local_scale(load);
  });
  smoke->play();
  const int stage = Button_Press_Counter;
  tween::fill(frame::component_of<Image>(*heap), 1, 3).set_ease(Ease::Linear).on_complete([this, stage] {
    end_pour(stage);
  });
}

void Construction_Scene_02::end_pour(int stage) {
  const Ref<ParticleSystem> smokes[] = {Sand_Smoke_01, Sand_Smoke_02, Sand_Smoke_03};
  smokes[stage - 1]->stop();
  Instant_Triggers_Script::Play_On_Live_Instance();
  Sand_Sound->stop();
  frame::component_of<ParticleSystem>(*Sand_Particles).stop();
  frame::show_working_art(*DropSide_Static, *DropSide_Animation, true);
  if (stage == 3) return close_up_and_drive_out();
  if (stage == 1) {
    frame::spin_wheel(*Tyre_01, -kWheelTurn, kWheelTurnSeconds);
    frame::spin_wheel(*Tyre_02, -kWheelTurn, kWheelTurnSeconds);
  }
  move_to_next_spot(stage == 1 ? kSecondSpotX : kThirdSpotX);
}

void Construction_Scene_02::move_to_next_spot(float x) {
  Truck_Sound->play();
  tween::local_move_x(DropSide_Holder->transform(), x, 2).set_delay(0.5).set_ease(Ease::Linear).on_complete([this] {
    wait_for_next_tap();
  });
}

void Construction_Scene_02::wait_for_next_tap() {
  Truck_Sound->stop();
  frame::show_working_art(*DropSide_Static, *DropSide_Animation, false);
  frame::set_tap_gate(*DropSide_Holder, true);
  Hand_Indication->set_active(true);
  Tap_Again_Sound->play();
}

void Construction_Scene_02::close_up_and_drive_out() {
  Lifter_Sound->play();
  turn_to(*Back_Support, 30, 1.2);
  turn_to(*Back_Support_Animation, 30, 1.2);
  turn_to(*Big_Hook_Animation, 0, 1.2, [this] { turn_to(*Small_Hook_Animation, 0, 0.75, [this] { drive_out(); }); });
}

void Construction_Scene_02::drive_out() {
  set_cement_animation_enabled(*Big_Hook_Animation, true);
  tween::restart(*Big_Hook_Animation, true);
  Truck_Sound->play();
  Disable_Skip_Options();
  invoke("Show_Congratulation_Panel", 3.5);
  invoke("Show_End_Particles", 1.5);
  tween::local_move_x(DropSide_Holder->transform(), kExitX, 4).set_delay(0.5).set_ease(Ease::Linear).on_complete([this] {
    Truck_Sound->stop();
    frame::report_mission("Complete");
  });
}

void Construction_Scene_02::Show_End_Particles() { start_routine(Play_Confetti_Particles()); }

Routine Construction_Scene_02::Play_Confetti_Particles() { return frame::play_confetti(Confetti_Array, Confetti_Sound); }

void Construction_Scene_02::Show_Congratulation_Panel() {
  progression::write_int(progression::construction_skip_flag(2), 1);
  frame::unlock_next_level(2, 1);
  frame::play_scene_switch(*Scene_Switch_Image);
  start_routine(Next_Button_Func("Washing"));
}

Routine Construction_Scene_02::Next_Button_Func(std::string SceneName) { return frame::hand_over_after(1, std::move(SceneName)); }

void Construction_Scene_02::Skip_Button_Clicked() { Show_Congratulation_Panel(); }

void Construction_Scene_02::Disable_Skip_Options() { frame::disable_skip_options(Skip_Button, Skip_Button_02); }

void Construction_Scene_02::Home_Button_Clicked() { frame::leave_for_menu(); }
