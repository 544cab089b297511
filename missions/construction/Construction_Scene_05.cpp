#include "missions/construction/Construction_Scene_05.h"

#include "missions/construction/construction_frame.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "shell/Instant_Triggers_Script.h"
#include "shell/progression_keys.h"
#include "shell/scene_hand_over.h"

using namespace engine;
namespace frame = construction_frame;

namespace {

constexpr float kEntryX = -750;
constexpr float kNextPileX[] = {-425, -90, 245};  // after piles 1, 2 and 3
constexpr float kExitX = 1300;
constexpr int kTruckIndex = 4;
constexpr int kPiles = 4;
constexpr const char* kNextScene = "Construction Scene 06";

}  // namespace

Construction_Scene_05::Construction_Scene_05() {
  expose("Start_01", &Construction_Scene_05::Start_01);
  expose("PillerDriver_Button_Func", &Construction_Scene_05::PillerDriver_Button_Func);
  expose("Show_End_Particles", &Construction_Scene_05::Show_End_Particles);
  expose("Show_Congratulation_Panel", &Construction_Scene_05::Show_Congratulation_Panel);
  expose("Skip_Button_Clicked", &Construction_Scene_05::Skip_Button_Clicked);
  expose("Show_Rewarded_Unlock_Skip_Panel", [this] { Show_Rewarded_Unlock_Skip_Panel(); });
  expose("Home_Button_Clicked", &Construction_Scene_05::Home_Button_Clicked);
  expose("Disable_Skip_Options", &Construction_Scene_05::Disable_Skip_Options);
  expose("Next_Button_Func", [this] { Next_Button_Func(); });
}

void Construction_Scene_05::start() {
  Time::set_target_frame_rate(60);
  if (!instance) instance = this;
  frame::report_mission("Start");
  aspect = frame::screen_aspect();
  frame::show_skip_button(progression::construction_skip_flag(5), Skip_Button, Skip_Button_02);
  frame::fit_screen(aspect, Scene_Holder);
  progression::write_int(progression::Selected_Construction_Truck, kTruckIndex);
  Button_Press_Counter = -1;
  invoke("Start_01", 0.1);
}

void Construction_Scene_05::update() { frame::open_quit_panel_on_back_key(Exit_Panel); }

void Construction_Scene_05::Start_01() {
  frame::show_working_art(*PillerDriver_Static, *PillerDriver_Animation, true);
  Vehicle_Come_In_Scene();
}

void Construction_Scene_05::Vehicle_Come_In_Scene() {
  Moving_Part_Animation->set_active(false);
  Moving_Part_Animation_Dummy->set_active(true);
  Truck_Sound->play();
  tween::local_move_x(PillerDriver_Holder->transform(), kEntryX, 4).set_ease(Ease::Linear).on_complete([this] {
    Truck_Sound->stop();
    frame::show_working_art(*PillerDriver_Static, *PillerDriver_Animation, false);
    pause_steps(0.75);
    frame::set_tap_gate(*PillerDriver_Holder, true);
    Hand_Indication->set_active(true);
    Tap_To_Press_Hole_Sound->play();
  });
}

// Four chained scale tweens of the holder to its own scale: a pause that changes nothing visible.
void Construction_Scene_05::pause_steps(double first_delay, std::function<void()> done) {
  Transform& holder = PillerDriver_Holder->transform();
  const Vec3 own{holder.local_scale().x, holder.local_scale().y, 1};
  tween::scale(holder, own, 0.08).set_delay(first_delay).on_complete([&holder, own, done = std::move(done)] {
    tween::scale(holder, own, 0.1).on_complete([&holder, own, done] {
      tween::scale(holder, own, 0.12).on_complete([&holder, own, done] {
        tween::scale(holder, own, 0.15).on_complete([done] {
          if (done) done();
        });
      });
    });
  });
}

void Construction_Scene_05::show_driving_wheels(bool driving) {
  for (const auto& tyre : Tyres_Array) tyre->set_active(driving);
  for (const auto& tyre : Tyres_Array_Dummy) tyre->set_active(!driving);
}

void Construction_Scene_05::PillerDriver_Button_Func() {
  Button_Sound.at(1)->play();
  ++Button_Press_Counter;
  Debug::log("Button_Press_Counter = " + std::to_string(Button_Press_Counter));
  Hand_Indication->set_active(false);
  frame::set_tap_gate(*PillerDriver_Holder, false);
  if (Button_Press_Counter >= 0 && Button_Press_Counter < kPiles) pound_pile(Button_Press_Counter + 1);
}

void Construction_Scene_05::pound_pile(int pile) {
  const int i = pile - 1;
  const int pile_sound[] = {0, 1, 2, 2};
  Button_Sound.at(pile_sound[i])->play();
  Truck_StoneCrush_Sound->play();
  frame::show_working_art(*PillerDriver_Static, *PillerDriver_Animation, true);
  Sand_Smoke_Particles.at(i)->play();
  const std::vector<Ref<GameObject>>* clouds[] = {&Sand_Clouds_01, &Sand_Clouds_02, &Sand_Clouds_03, &Sand_Clouds_04};
  for (const auto& cloud : *clouds[i]) tween::scale_y(cloud->transform(), 0, 3.5);
  tween::scale_y(Sand_Front_Layers_Array.at(i)->transform(), 0, 3.8).on_complete([this] {
    Sand_Front_Layers_Demo_Array.at(Button_Press_Counter)->set_active(false);
  });
  Moving_Part_Animation->set_active(true);
  Moving_Part_Animation_02->set_active(true);
  Moving_Part_Animation_Dummy->set_active(false);
  Moving_Part_Animation_02_Dummy->set_active(false);
  show_driving_wheels(false);
  tween::local_move_y(Moving_Part_Animation_02->transform(), 330, 0.2).set_ease(Ease::Linear).set_loops(20, LoopType::Yoyo);
  tween::local_move_y(Moving_Part_Animation->transform(), -185, 0.2)
      .set_ease(Ease::Linear)
      .set_loops(20, LoopType::Yoyo)
      .on_complete([this, pile] { pile_done(pile); });
}

void Construction_Scene_05::pile_done(int pile) {
  Instant_Triggers_Script::Play_On_Live_Instance();
  Sand_Cloud->set_active(false);
  ParticleSystem& smoke = *Sand_Smoke_Particles.at(pile - 1);
  smoke.stop();
  smoke.game_object().set_active(false);
  Moving_Part_Animation->set_active(false);
  Moving_Part_Animation_Dummy->set_active(true);
  show_driving_wheels(true);
  Truck_Sound->play();
  Truck_StoneCrush_Sound->stop();
  if (pile == kPiles) return finale();
  tween::local_move_x(PillerDriver_Holder->transform(), kNextPileX[pile - 1], 1.5).set_ease(Ease::Linear).on_complete([this, pile] {
    Truck_Sound->stop();
    frame::show_working_art(*PillerDriver_Static, *PillerDriver_Animation, false);
    pause_steps(0, [this, pile] { wait_for_next_tap(pile); });
  });
}

void Construction_Scene_05::wait_for_next_tap(int pile) {
  frame::set_tap_gate(*PillerDriver_Holder, true);
  Hand_Indication->set_active(true);
  (pile == 1 ? Tap_To_Press_Hole_Sound : Tap_Again_Sound)->play();
}

void Construction_Scene_05::finale() {
  frame::report_mission("Complete");
  Disable_Skip_Options();
  invoke("Show_Congratulation_Panel", 3.5);
  invoke("Show_End_Particles", 2);
  tween::local_move_x(PillerDriver_Holder->transform(), kExitX, 4).set_ease(Ease::Linear).on_complete([this] {
    Truck_Sound->stop();
  });
}

void Construction_Scene_05::Show_End_Particles() { start_routine(Play_Confetti_Particles()); }

Routine Construction_Scene_05::Play_Confetti_Particles() { return frame::play_confetti(Confetti_Array, Confetti_Sound); }

void Construction_Scene_05::Show_Congratulation_Panel() {
  progression::write_int(progression::construction_skip_flag(5), 1);
  frame::play_scene_switch(*Scene_Switch_Image);
  start_routine(Next_Button_Func(kNextScene));
}

Routine Construction_Scene_05::Next_Button_Func(std::string SceneName) { return frame::hand_over_after(1, std::move(SceneName)); }

void Construction_Scene_05::Next_Button_Func() { hand_over_to(kNextScene); }

void Construction_Scene_05::Skip_Button_Clicked() { Show_Congratulation_Panel(); }

void Construction_Scene_05::Disable_Skip_Options() { frame::disable_skip_options(Skip_Button, Skip_Button_02); }

void Construction_Scene_05::Home_Button_Clicked() { frame::leave_for_menu(); }
