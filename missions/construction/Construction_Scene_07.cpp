/*
 * Each tap pours one layer, and a coroutine followed by a tween callback carries it through.
 * CementMixture_Button_Func starts Cement_Layer_Working, which takes the layer from the counter,
 * starts the cement and the drum and spreads the layer; the spread's end calls layer_1_spread or
 * layer_2_spread. Both end the pouring through stop_pouring, after which the first moves to the
 * second place and waits for a tap again, and the second starts the finale.
 */
#include "missions/construction/Construction_Scene_07.h"

#include "missions/mission_steps.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "shell/Instant_Triggers_Script.h"

using namespace engine;
using mission_steps::ScaleStep;

namespace {

constexpr float kWheelTurn = -360;
constexpr float kStops[] = {645};  // after layer 1
constexpr float kStillArtSize = 0.7f;
constexpr double kBeforeSpread = 1.5;
constexpr double kSpreadSeconds = 5;

// The scene's frame values: it keeps the hub's frame rate.
const ConstructionFrame kFrame = {
    .scene = 7, .tap_handler = "CementMixture_Button_Func", .truck = 6, .sets_frame_rate = false, .counter_start = -1,
    .entry = {35, 4}, .wheels = {.entry_turn = kWheelTurn, .stop_at_arrival = true}, .stops = {kStops, 4, 1},
    .exit = {1500, 4, 1}, .exit_working_art = true, .next_scene = "Construction Scene 08", .next_button = true,
    .end_particles_delay = 2};

}  // namespace

Construction_Scene_07::Construction_Scene_07()
    : Registered(kFrame, {CementMixture_Holder, CementMixture_Static, CementMixture_Animation, nullptr,
                                   {&Tyre_01, &Tyre_02, &Tyre_03}}) {
  EXPOSE_METHODS(&Construction_Scene_07::CementMixture_Button_Func, &Construction_Scene_07::Cement_Layer_Working);
  REQUIRE_FIELDS(CementMisture_Drum, Cement_Layer_01, Cement_Layer_02, Cement_Small_Layer_01, Cement_Small_Layer_02,
                 Cement_Particles, Cement_Falling_Sound, Tap_To_Start_Sound);
}

void Construction_Scene_07::arrive() {
  stop_at_arrival();
  settle_and_wait_for_tap(0.75, *Tap_To_Start_Sound);
}

// Two scale steps of the still art to its size at a stop; the child taps after the second.
void Construction_Scene_07::settle_and_wait_for_tap(double first_delay, AudioSource& prompt) {
  using K = ScaleStep::Kind;
  // Both steps aim at the absolute size 0.7, so the art ends there whatever size it had. The
  // prompt is captured by reference and has to outlive the steps, as the scene's own sound fields
  // do.
  mission_steps::scale_steps(*CementMixture_Static, {{K::To, kStillArtSize, 0.15, first_delay}, {K::To, kStillArtSize, 0.3}},
                             [this, &prompt] {
                               if (wait_for_tap()) prompt.play();
                             });
}

void Construction_Scene_07::CementMixture_Button_Func() {
  play_button_sound(1);
  Hand_Indication->set_active(false);
  ++Button_Press_Counter;
  close_tap_gate();
  show_working_art(true);
  start_routine(Cement_Layer_Working());
}

OnOff_Script* Construction_Scene_07::drum_flip_book() {
  if (OnOff_Script* flip_book = CementMisture_Drum->get_component<OnOff_Script>()) return flip_book;
  if (!reported_drum_) Debug::log_warning("CementMisture_Drum carries no OnOff_Script: the drum does not turn");
  reported_drum_ = true;
  return nullptr;
}

void Construction_Scene_07::start_pouring() {
  Cement_Falling_Sound->play();
  // stop_pouring deactivates this object, so the second layer needs it active again before play().
  Cement_Particles->game_object().set_active(true);
  Cement_Particles->play();
}

void Construction_Scene_07::stop_pouring(GameObject& small_layer) {
  small_layer.set_active(false);
  Cement_Falling_Sound->stop();
  Cement_Particles->game_object().set_active(false);
  show_working_art(true);
  Instant_Triggers_Script::Play_On_Live_Instance();
  // Set turning here, before either drive begins; layer_1_spread stops the wheels at the second
  // place.
  spin_wheels(kWheelTurn);
  // The flip-book is cancelled rather than disabled, which is why the second layer resumes it
  // instead of enabling it.
  if (OnOff_Script* flip_book = drum_flip_book()) flip_book->Cancel_Invoke_StartAnimate();
}

// A layer: the cement falls from the next frame on, the drum turns, and 1.5 s later the layer spreads
// over 5 s; layer 2 spreads mirrored.
Routine Construction_Scene_07::Cement_Layer_Working() {
  co_await wait_seconds(0);
  const int layer = Button_Press_Counter;
  // Counter 0 and 1 are the two layers; a further tap ends here, before anything is poured.
  if (layer != 0 && layer != 1) co_return;
  start_pouring();
  if (OnOff_Script* flip_book = drum_flip_book()) {
    if (layer == 0) flip_book->set_enabled(true);
    else flip_book->Resume_Invoke_StartAnimate();
  }
  co_await wait_seconds(kBeforeSpread);
  Transform& spread = (layer == 0 ? Cement_Layer_01 : Cement_Layer_02)->transform();
  // The spread ends 6.5 s after the pouring starts: 1.5 s of waiting and 5 s of tween. The -0.9
  // mirrors layer 2 along x, and the layer is captured by value because the coroutine has finished
  // by then.
  tween::scale(spread, {layer == 0 ? 0.9f : -0.9f, 1, 1}, kSpreadSeconds).on_complete([this, layer] {
    if (layer == 0) layer_1_spread();
    else layer_2_spread();
  });
}

void Construction_Scene_07::layer_1_spread() {
  stop_pouring(*Cement_Small_Layer_01);
  move_to_stop(1, [this] {
    stop_wheels();
    settle_and_wait_for_tap(0, *Tap_Again_Sound);
  });
}

void Construction_Scene_07::layer_2_spread() {
  stop_pouring(*Cement_Small_Layer_02);
  finale();
}
