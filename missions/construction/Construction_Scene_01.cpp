#include "missions/construction/Construction_Scene_01.h"

#include "missions/construction/construction_frame.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/ui/widgets/image.h"
#include "shell/Instant_Triggers_Script.h"
#include "shell/progression_keys.h"
#include "shell/scene_hand_over.h"

using namespace engine;
namespace frame = construction_frame;

namespace {

constexpr float kEntryX = 525;
constexpr float kRunOffX = 1500;
constexpr float kFirstPushFromX = 930;
constexpr float kFirstPushToX = 310;
constexpr float kSecondPushToX = -265;
constexpr float kExitX = -1300;
constexpr double kPromptRepeatSeconds = 10;
constexpr int kTruckIndex = 0;
const char* const kNextScene = "Construction Scene 02";

void move_x(GameObject& object, float x, double seconds, double delay, std::function<void()> done = {}) {
  TweenHandle move = tween::local_move_x(object.transform(), x, seconds).set_ease(Ease::Linear).set_delay(delay);
  if (done) move.on_complete(std::move(done));
}

void fill_to(GameObject& layer, float amount, double seconds) {
  layer.set_active(true);
  tween::fill(frame::component_of<Image>(layer), amount, seconds).set_ease(Ease::Linear);
}

void grow_to(GameObject& mound, float scale, double seconds) {
  mound.set_active(true);
  tween::scale(mound.transform(), Vec3{scale, scale, 1}, seconds);
}

}  // namespace

Construction_Scene_01::Construction_Scene_01() {
  expose("Start_01", &Construction_Scene_01::Start_01);
  expose("Bulldozer_Button_Func", &Construction_Scene_01::Bulldozer_Button_Func);
  expose("Show_End_Particles", &Construction_Scene_01::Show_End_Particles);
  expose("Show_Congratulation_Panel", &Construction_Scene_01::Show_Congratulation_Panel);
  expose("Next_Button_Func", [this] { Next_Button_Func(); });
  expose("Skip_Button_Clicked", &Construction_Scene_01::Skip_Button_Clicked);
  expose("Show_Rewarded_Unlock_Skip_Panel", [this] { Show_Rewarded_Unlock_Skip_Panel(); });
  expose("Home_Button_Clicked", &Construction_Scene_01::Home_Button_Clicked);
  expose("Disable_Skip_Options", &Construction_Scene_01::Disable_Skip_Options);
}

void Construction_Scene_01::start() {
  Time::set_target_frame_rate(60);
  if (!instance) instance = this;
  progression::write_int(progression::Selected_Construction_Truck, kTruckIndex);
  frame::report_mission("Start");
  frame::show_skip_button(progression::construction_skip_flag(1), Skip_Button, Skip_Button_02);
  Dust_Particles->stop();
  invoke("Start_01", 0.1);
}

void Construction_Scene_01::update() { frame::open_quit_panel_on_back_key(Exit_Panel); }

void Construction_Scene_01::Start_01() {
  frame::show_working_art(*Bulldozer_Static, *Bulldozer_Animation, true);
  Vehicle_Come_In_Scene();
}

void Construction_Scene_01::Vehicle_Come_In_Scene() {
  Truck_Sound->play();
  move_x(*Bulldozer_Holder, kEntryX, 2, 0, [this] { arrive(); });
}

void Construction_Scene_01::arrive() {
  Truck_Sound->stop();
  prompt_loop_ = start_routine(Tap_To_Continiue_Sound());
  frame::show_working_art(*Bulldozer_Static, *Bulldozer_Animation, false);
  bounce_on_arrival();
  frame::set_tap_gate(*Bulldozer_Holder, true);
  Hand_Indication->set_active(true);
}

// Three steps that keep the holder's scale, then one that lowers its y scale by 0.15 for good.
void Construction_Scene_01::bounce_on_arrival() {
  Transform& holder = Bulldozer_Holder->transform();
  const Vec3 kept{holder.local_scale().x, holder.local_scale().y, 1};
  const Vec3 lowered{kept.x, kept.y - 0.15f, 1};
  tween::scale(holder, kept, 0.08).set_delay(0.75).on_complete([&holder, kept, lowered] {
    tween::scale(holder, kept, 0.1).on_complete([&holder, kept, lowered] {
      tween::scale(holder, kept, 0.12).on_complete([&holder, lowered] { tween::scale(holder, lowered, 0.15); });
    });
  });
}

void Construction_Scene_01::hold_scale_then(double delay, std::function<void()> then) {
  Transform& holder = Bulldozer_Holder->transform();
  const Vec3 kept{holder.local_scale().x, holder.local_scale().y, 1};
  tween::scale(holder, kept, 0.15).set_delay(delay).on_complete([&holder, kept, then = std::move(then)] {
    tween::scale(holder, kept, 0.18).on_complete(then);
  });
}

// The prompt repeats until the first tap stops it.
Routine Construction_Scene_01::Tap_To_Continiue_Sound() {
  for (;;) {
    Tap_To_Start_Sound->play();
    co_await wait_seconds(kPromptRepeatSeconds);
  }
}

void Construction_Scene_01::Bulldozer_Button_Func() {
  Hand_Indication->set_active(false);
  // Only the prompt stops here: a hand-over that a skip has started goes on.
  stop_routine(prompt_loop_);
  switch (Button_Press_Counter) {
    case 0: first_pass(); break;
    case 1: second_pass(); break;
    default: break;
  }
}

void Construction_Scene_01::first_pass() {
  Button_Press_Counter = 1;
  frame::set_tap_gate(*Bulldozer_Holder, false);
  frame::show_working_art(*Bulldozer_Static, *Bulldozer_Animation, true);
  Button_Sound.at(0)->play();
  Truck_Sound->play();
  GameObject& holder = *Bulldozer_Holder;
  move_x(holder, kRunOffX, 0.7, 0, [this, &holder] {
    move_x(holder, kFirstPushFromX, 3, 0, [this] { push_to_the_middle(); });
  });
}

void Construction_Scene_01::push_to_the_middle() {
  start_work(0.5f, 0.55f);
  move_x(*Bulldozer_Holder, kFirstPushToX, 6, 0.3, [this] { end_first_pass(); });
}

void Construction_Scene_01::end_first_pass() {
  Instant_Triggers_Script::Play_On_Live_Instance();
  stop_work();
  frame::show_working_art(*Bulldozer_Static, *Bulldozer_Animation, false);
  hold_scale_then(1.4, [this] {
    frame::set_tap_gate(*Bulldozer_Holder, true);
    Hand_Indication->set_active(true);
    Tap_Again_Sound->play();
  });
}

void Construction_Scene_01::second_pass() {
  Button_Press_Counter = 2;
  frame::set_tap_gate(*Bulldozer_Holder, false);
  frame::show_working_art(*Bulldozer_Static, *Bulldozer_Animation, true);
  Button_Sound.at(0)->play();
  Truck_Sound->play();
  start_work(1, 1);
  move_x(*Bulldozer_Holder, kSecondPushToX, 6, 0, [this] { end_second_pass(); });
}

void Construction_Scene_01::end_second_pass() {
  Instant_Triggers_Script::Play_On_Live_Instance();
  stop_work();
  Machine_Layer_01->set_active(false);
  Machine_Layer_02->set_active(false);
  hold_scale_then(0, [this] { finale(); });  // the animated art stays shown
}

void Construction_Scene_01::start_work(float mound_scale, float ground_fill) {
  Mud_Particles->play();
  Dust_Particles->play();
  Truck_StoneCrush_Sound->play();
  grow_to(*Machine_Layer_01, mound_scale, 3);
  grow_to(*Machine_Layer_02, mound_scale, 3);
  fill_to(*Upper_Layer, ground_fill, 6);
  fill_to(*Layer_Middle, ground_fill, 6);
  fill_to(*Down_Layer, ground_fill, 6);
}

void Construction_Scene_01::stop_work() {
  Mud_Particles->stop();
  Dust_Particles->stop();
  Truck_StoneCrush_Sound->stop();
}

void Construction_Scene_01::finale() {
  Truck_Sound->play();
  invoke("Show_Congratulation_Panel", 3.5);
  invoke("Show_End_Particles", 1.5);
  Disable_Skip_Options();
  frame::report_mission("Complete");
  move_x(*Bulldozer_Holder, kExitX, 3.5, 0, [this] { Truck_Sound->stop(); });
}

void Construction_Scene_01::Show_End_Particles() { start_routine(Play_Confetti_Particles()); }

Routine Construction_Scene_01::Play_Confetti_Particles() { return frame::play_confetti(Confetti_Array, Confetti_Sound); }

void Construction_Scene_01::Show_Congratulation_Panel() {
  progression::write_int(progression::construction_skip_flag(1), 1);
  frame::play_scene_switch(*Scene_Switch_Image);
  start_routine(Next_Button_Func(kNextScene));
}

Routine Construction_Scene_01::Next_Button_Func(std::string SceneName) { return frame::hand_over_after(1, std::move(SceneName)); }

void Construction_Scene_01::Next_Button_Func() { hand_over_to(kNextScene); }

void Construction_Scene_01::Skip_Button_Clicked() { Show_Congratulation_Panel(); }

void Construction_Scene_01::Disable_Skip_Options() { frame::disable_skip_options(Skip_Button, Skip_Button_02); }

void Construction_Scene_01::Home_Button_Clicked() { frame::leave_for_menu(); }
