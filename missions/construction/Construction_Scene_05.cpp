/*
 * One pile is pounded per tap, with the work spread over tweens that run side by side.
 * PillerDriver_Button_Func raises the counter, shuts the gate and calls pound_pile; the end of the
 * pounding tween calls pile_done, which rolls on to the next stop and waits for a tap there, or
 * goes to the finale after the fourth pile. The sand tweens are timed to end before the pounding
 * does.
 */
#include "missions/construction/Construction_Scene_05.h"

#include "missions/mission_steps.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "shell/Instant_Triggers_Script.h"

using namespace engine;

namespace {

constexpr int kPiles = 4;

constexpr float kStops[] = {-425, -90, 245};  // after stages 1, 2, ...

// The scene's frame values.
const ConstructionFrame kFrame = {
    .scene = 5, .tap_handler = "PillerDriver_Button_Func", .truck = 4, .counter_start = -1,
    .entry = {-750, 4}, .stops = {kStops, 1.5}, .exit = {1300, 4},
    .next_scene = "Construction Scene 06", .next_button = true, .end_particles_delay = 2};

}  // namespace

Construction_Scene_05::Construction_Scene_05()
    : Registered(kFrame, {PillerDriver_Holder, PillerDriver_Static, PillerDriver_Animation}) {
  EXPOSE_METHODS(&Construction_Scene_05::PillerDriver_Button_Func);
  REQUIRE_FIELDS(Moving_Part_Animation, Moving_Part_Animation_Dummy, Moving_Part_Animation_02,
                 Moving_Part_Animation_02_Dummy, Sand_Cloud, Tap_To_Press_Hole_Sound, Truck_StoneCrush_Sound,
                 Tyres_Array, Tyres_Array_Dummy);
  require_list("Sand_Smoke_Particles", Sand_Smoke_Particles, kPiles);
  require_list("Sand_Front_Layers_Array", Sand_Front_Layers_Array, kPiles);
  require_list("Sand_Front_Layers_Demo_Array", Sand_Front_Layers_Demo_Array, kPiles);
}

void Construction_Scene_05::prepare_entry() {
  Moving_Part_Animation->set_active(false);
  Moving_Part_Animation_Dummy->set_active(true);
}

// The child can tap at once: the pause steps do not hold the gate.
void Construction_Scene_05::arrive() {
  Truck_Sound->stop();
  show_working_art(false);
  mission_steps::pause_steps(*PillerDriver_Holder, 0.75);
  if (wait_for_tap()) Tap_To_Press_Hole_Sound->play();
}

void Construction_Scene_05::show_driving_wheels(bool driving) {
  for (const auto& tyre : Tyres_Array) tyre->set_active(driving);
  for (const auto& tyre : Tyres_Array_Dummy) tyre->set_active(!driving);
}

void Construction_Scene_05::PillerDriver_Button_Func() {
  play_button_sound(1);
  ++Button_Press_Counter;
  Debug::log("Button_Press_Counter = " + std::to_string(Button_Press_Counter));
  Hand_Indication->set_active(false);
  close_tap_gate();
  // The counter starts at -1, so taps one to four give 0 to 3 and piles 1 to 4; the bounds keep
  // pile_sound and the lists in pound_pile within range.
  if (Button_Press_Counter >= 0 && Button_Press_Counter < kPiles) pound_pile(Button_Press_Counter + 1);
}

void Construction_Scene_05::pound_pile(int pile) {
  const int i = pile - 1;
  const int pile_sound[] = {0, 1, 2, 2};
  play_button_sound(pile_sound[i]);
  Truck_StoneCrush_Sound->play();
  show_working_art(true);
  Sand_Smoke_Particles.at(i)->play();
  const std::vector<Ref<GameObject>>* clouds[] = {&Sand_Clouds_01, &Sand_Clouds_02, &Sand_Clouds_03, &Sand_Clouds_04};
  // The clouds sink within 3.5 s; a list may have any length, since an empty one merely gives no
  // tweens.
  for (const auto& cloud : *clouds[i]) tween::scale_y(cloud->transform(), 0, 3.5);
  tween::scale_y(Sand_Front_Layers_Array.at(i)->transform(), 0, 3.8).on_complete([this] {
    // The counter is read when the callback runs, after 3.8 s. The pounding lasts 4 s and the gate
    // stays shut for it, so the counter is still pile - 1.
    Sand_Front_Layers_Demo_Array.at(Button_Press_Counter)->set_active(false);
  });
  Moving_Part_Animation->set_active(true);
  Moving_Part_Animation_02->set_active(true);
  Moving_Part_Animation_Dummy->set_active(false);
  Moving_Part_Animation_02_Dummy->set_active(false);
  show_driving_wheels(false);
  tween::local_move_y(Moving_Part_Animation_02->transform(), 330, 0.2).set_ease(Ease::Linear).set_loops(20, LoopType::Yoyo);
  // Both parts move in step, 20 legs of 0.2 s each, and come back to where they began. Just this
  // tween carries the callback, so pile_done runs once for a pile.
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
  Truck_StoneCrush_Sound->stop();
  // kStops ends with the stop after pile 3, so the fourth pile must not reach move_to_stop.
  if (pile == kPiles) return finale();  // both drive on with the engine sound
  move_to_stop(pile, [this, pile] {
    pause_then_wait_for_tap(0, *(pile == 1 ? Tap_To_Press_Hole_Sound : Tap_Again_Sound));
  });
}
