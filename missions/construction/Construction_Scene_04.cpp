#include "missions/construction/Construction_Scene_04.h"

#include "missions/construction/construction_frame.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "shell/AdsIdsDef.h"
#include "shell/Instant_Triggers_Script.h"
#include "shell/progression_keys.h"

using namespace engine;
namespace frame = construction_frame;

namespace {

constexpr float kEntryX = -800;
constexpr float kNextSpotX[] = {-465, -130, 205};  // after holes 1, 2 and 3
constexpr float kExitX = 1300;
constexpr int kTruckIndex = 3;
constexpr int kHoles = 4;

// The truck each construction level shows, by the level's position in the level list.
int truck_for(const std::string& position) {
  static const std::pair<const char*, int> table[] = {
      {"Construction Scene 01", 1}, {"Construction Scene 02", 1}, {"Construction Scene 03", 2},
      {"Construction Scene 04", 2}, {"Construction Scene 05", 4}, {"Construction Scene 06", 4},
      {"Construction Scene 07", 6}, {"Construction Scene 08", 6}, {"Construction Scene 09", 7},
      {"Construction Scene 10", 7}, {"Construction Scene 11", 8}, {"Construction Scene 12", 8},
      {"Construction Scene 13", 8}, {"Construction Scene 14", 8}};
  for (const auto& [scene, truck] : table)
    if (position == scene) return truck;
  return 0;
}

}  // namespace

Construction_Scene_04::Construction_Scene_04() {
  expose("Start_01", &Construction_Scene_04::Start_01);
  expose("TrenchDigger_Button_Func", &Construction_Scene_04::TrenchDigger_Button_Func);
  expose("Show_End_Particles", &Construction_Scene_04::Show_End_Particles);
  expose("Show_Congratulation_Panel", &Construction_Scene_04::Show_Congratulation_Panel);
  expose("Skip_Button_Clicked", &Construction_Scene_04::Skip_Button_Clicked);
  expose("Show_Rewarded_Unlock_Skip_Panel", [this] { Show_Rewarded_Unlock_Skip_Panel(); });
  expose("Home_Button_Clicked", &Construction_Scene_04::Home_Button_Clicked);
  expose("Disable_Skip_Options", &Construction_Scene_04::Disable_Skip_Options);
}

void Construction_Scene_04::start() {
  Time::set_target_frame_rate(60);
  if (!instance) instance = this;
  frame::report_mission("Start");
  aspect = frame::screen_aspect();
  frame::show_skip_button(progression::construction_skip_flag(4), Skip_Button, Skip_Button_02);
  frame::fit_screen(aspect, Scene_Holder);
  progression::write_int(progression::Selected_Construction_Truck, kTruckIndex);
  Button_Press_Counter = -1;
  invoke("Start_01", 0.1);
}

void Construction_Scene_04::update() { frame::open_quit_panel_on_back_key(Exit_Panel); }

void Construction_Scene_04::Start_01() {
  frame::show_working_art(*TrenchDigger_Static, *TrenchDigger_Animation, true);
  Vehicle_Come_In_Scene();
}

void Construction_Scene_04::Vehicle_Come_In_Scene() {
  Moving_Part_Animation->set_active(false);
  Moving_Part_Animation_Dummy->set_active(true);
  Truck_Sound->play();
  tween::local_move_x(TrenchDigger_Holder->transform(), kEntryX, 4).set_ease(Ease::Linear).on_complete([this] {
    arrive();
  });
}

void Construction_Scene_04::arrive() {
  Truck_Sound->stop();
  frame::show_working_art(*TrenchDigger_Static, *TrenchDigger_Animation, false);
  frame::set_tap_gate(*TrenchDigger_Holder, true);
  Hand_Indication->set_active(true);
  Tap_To_Dig_Hole_Sound->play();
}

void Construction_Scene_04::TrenchDigger_Button_Func() {
  ++Button_Press_Counter;
  Debug::log("Button_Press_Counter = " + std::to_string(Button_Press_Counter));
  Hand_Indication->set_active(false);
  Button_Sound.at(1)->play();
  frame::set_tap_gate(*TrenchDigger_Holder, false);
  switch (Button_Press_Counter) {
    case 0:
      Button_Sound.at(0)->play();
      tween::local_move_y(Rotating_Part_Static->transform(), 100, 0.1).set_ease(Ease::Linear);
      tween::local_rotate(Rotating_Part_Static->transform(), {0, 0, -90}, 0.1).on_complete([this] { dig_hole(1); });
      break;
    case 1:
      Button_Sound.at(1)->play();
      Truck_Sound->stop();
      dig_hole(2);
      break;
    case 2:
      Button_Sound.at(2)->play();
      dig_hole(3);
      break;
    case 3:
      Button_Sound.at(0)->play();
      dig_hole(4);
      break;
    default: break;
  }
}

void Construction_Scene_04::dig_hole(int hole) {
  const int i = hole - 1;
  Truck_StoneCrush_Sound->play();
  frame::show_working_art(*TrenchDigger_Static, *TrenchDigger_Animation, true);
  Sand_Smoke_Particles.at(i)->play();
  Sand_Cloud->transform().set_local_scale({1, 0, 0});
  Sand_Cloud->set_active(true);
  tween::scale(Sand_Cloud->transform(), Vec3{1, 1, 1}, 2);
  const std::vector<Ref<GameObject>>* clumps[] = {&Small_Dirt_Clouds_Array_01, &Small_Dirt_Clouds_Array_02,
                                                  &Small_Dirt_Clouds_Array_03, &Small_Dirt_Clouds_Array_04};
  start_routine(Sand_Dirt_Part_Show(*clumps[i], static_cast<int>(clumps[i]->size()) - 1));
  Moving_Part_Animation->set_active(true);
  Moving_Part_Animation_Dummy->set_active(false);
  tween::local_move_x(Moving_Part_Animation->transform(), 875, 0.2)
      .set_ease(Ease::Linear)
      .set_loops(20, LoopType::Yoyo)
      .on_complete([this, hole] { hole == kHoles ? finale() : hole_done(hole); });
}

// One clump every 0.4 s, from the last of the list to the first.
Routine Construction_Scene_04::Sand_Dirt_Part_Show(std::vector<Ref<GameObject>> Small_Dirt_Array, int ArrayLength) {
  co_await wait_seconds(0.4);
  GameObject& clump = *Small_Dirt_Array.at(static_cast<std::size_t>(ArrayLength));
  clump.set_active(true);
  tween::scale(clump.transform(), Vec3{0.15f, 0.22f, 1}, 0.3);
  --ArrayLength;
  if (ArrayLength >= 0) start_routine(Sand_Dirt_Part_Show(std::move(Small_Dirt_Array), ArrayLength));
}

void Construction_Scene_04::hole_done(int hole) {
  const int i = hole - 1;
  Sand_Cloud->set_active(false);
  Sand_Hole_Array.at(i)->set_active(true);
  Sand_Smoke_Particles.at(i)->stop();
  Moving_Part_Animation->set_active(false);
  Moving_Part_Animation_Dummy->set_active(true);
  Instant_Triggers_Script::Play_On_Live_Instance();
  Truck_StoneCrush_Sound->stop();
  Truck_Sound->play();
  tween::local_move_x(TrenchDigger_Holder->transform(), kNextSpotX[i], 3).set_ease(Ease::Linear).on_complete([this, hole] {
    wait_for_next_tap(hole);
  });
}

void Construction_Scene_04::wait_for_next_tap(int hole) {
  Truck_Sound->stop();
  frame::show_working_art(*TrenchDigger_Static, *TrenchDigger_Animation, false);
  frame::set_tap_gate(*TrenchDigger_Holder, true);
  Hand_Indication->set_active(true);
  (hole == 1 ? Tap_To_Dig_Hole_Sound : Tap_Again_Sound)->play();
}

void Construction_Scene_04::finale() {
  Sand_Cloud->set_active(false);
  Sand_Hole_Array.at(3)->set_active(true);
  Sand_Smoke_Particles.at(3)->stop();
  Instant_Triggers_Script::Play_On_Live_Instance();
  Moving_Part_Animation->set_active(false);
  Moving_Part_Animation_Dummy->set_active(true);
  Truck_StoneCrush_Sound->stop();
  Truck_Sound->play();
  frame::report_mission("Complete");
  Disable_Skip_Options();
  invoke("Show_Congratulation_Panel", 3.5);
  invoke("Show_End_Particles", 1.5);
  tween::local_move_x(TrenchDigger_Holder->transform(), kExitX, 3.5).set_ease(Ease::Linear).on_complete([this] {
    Truck_Sound->stop();
  });
}

void Construction_Scene_04::Show_End_Particles() { start_routine(Play_Confetti_Particles()); }

Routine Construction_Scene_04::Play_Confetti_Particles() { return frame::play_confetti(Confetti_Array, Confetti_Sound); }

void Construction_Scene_04::Show_Congratulation_Panel() {
  progression::write_int(progression::construction_skip_flag(4), 1);
  frame::unlock_next_level(3, 2);
  frame::play_scene_switch(*Scene_Switch_Image);
  if (AdsIdsDef::Is_Construction) walk_level_list();
  start_routine(Next_Button_Func(choose_flow()));
}

// Moves the stored position on to the next entry of the level list, or to "MainMenu" after the last.
void Construction_Scene_04::walk_level_list() {
  for (std::size_t i = 0; i < Construction_Images.size(); ++i) {
    const std::string position = progression::read_string(progression::Next_Scene_Automatically);
    Debug::log("Next_Scene_Automatically 11= " + position);
    if (position != Construction_Images[i].name) continue;
    const std::string next = i + 1 < Construction_Images.size() ? Construction_Images[i + 1].name : "MainMenu";
    progression::write_string(progression::Next_Scene_Automatically, next);
    progression::write_string(progression::Next_Scene, next);
    if (next != "MainMenu") Debug::log("Next_Scene_Automatically 22= " + next);
    break;
  }
  const int truck = truck_for(progression::read_string(progression::Next_Scene_Automatically));
  if (truck != 0) progression::write_int(progression::Selected_Construction_Truck, truck);
}

// "Keldro_Flow" at 1 goes straight on to scene 05; otherwise the level goes through "Washing", whose
// completion moves the level chain on from "Construction Scene 03".
std::string Construction_Scene_04::choose_flow() {
  if (progression::read_int("Keldro_Flow") == 1) return "Construction Scene 05";
  progression::write_string(progression::Next_Scene_Automatically, "Construction Scene 03");
  progression::write_string(progression::Next_Scene, "Construction Scene 03");
  progression::write_int(progression::Selected_Construction_Truck, 4);
  return "Washing";
}

Routine Construction_Scene_04::Next_Button_Func(std::string SceneName) { return frame::hand_over_after(1, std::move(SceneName)); }

void Construction_Scene_04::Skip_Button_Clicked() { Show_Congratulation_Panel(); }

void Construction_Scene_04::Disable_Skip_Options() { frame::disable_skip_options(Skip_Button, Skip_Button_02); }

void Construction_Scene_04::Home_Button_Clicked() { frame::leave_for_menu(); }
