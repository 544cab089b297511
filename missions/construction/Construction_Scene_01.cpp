/*
 * Plays the bulldozer scene as two chains of moves, each started by a tap and carried on by
 * completion callbacks. Button_Press_Counter selects the chain, and begin_pass() raises it and
 * closes the gate before anything moves. start_work() and stop_work() bracket each push with
 * particles and sound while the ground fills and the mounds grow. The first chain ends by
 * reopening the gate, the second by calling finale().
 */
#include "missions/construction/Construction_Scene_01.h"

#include "missions/mission_steps.h"
#include "platform/anim/tween.h"
#include "platform/ui/widgets/image.h"
#include "shell/Instant_Triggers_Script.h"

using namespace engine;
using mission_steps::component_of;

namespace {

// The holder's x through the scene: it enters to 525, runs off to 1500, comes back to 930, pushes
// to 310, then to -265, and leaves to -1300. Each push starts where the move before it ended, so a
// changed value shifts the next move's length and speed too.
constexpr float kRunOffX = 1500;
constexpr float kFirstPushFromX = 930;
constexpr float kFirstPushToX = 310;
constexpr float kSecondPushToX = -265;
constexpr double kPromptRepeatSeconds = 10;

// The fill runs from the layer's present amount, so a second call continues the first: 0.55 to 1
// in the second pass.
void fill_to(GameObject& layer, float amount, double seconds) {
  layer.set_active(true);
  tween::fill(component_of<Image>(layer), amount, seconds).set_ease(Ease::Linear);
}

void grow_to(GameObject& mound, float scale, double seconds) {
  mound.set_active(true);
  tween::scale(mound.transform(), Vec3{scale, scale, 1}, seconds);
}

// The scene's frame values.
const ConstructionFrame kFrame = {
    .scene = 1, .tap_handler = "Bulldozer_Button_Func", .truck = 0,
    .truck_stored = ConstructionFrame::Truck::AfterRegistering, .fits_screen = false,
    .entry = {525, 2}, .exit = {-1300, 3.5},
    .next_scene = "Construction Scene 02", .next_button = true};

}  // namespace

Construction_Scene_01::Construction_Scene_01()
    : Registered(kFrame, {Bulldozer_Holder, Bulldozer_Static, Bulldozer_Animation}) {
  EXPOSE_METHODS(&Construction_Scene_01::Bulldozer_Button_Func);
  REQUIRE_FIELDS(Upper_Layer, Layer_Middle, Down_Layer, Machine_Layer_01, Machine_Layer_02, Mud_Particles,
                 Dust_Particles, Tap_To_Start_Sound, Truck_StoneCrush_Sound);
}

// Runs before the drive in, so the dust waits for start_work() in the first pass.
void Construction_Scene_01::start_own_objects() { Dust_Particles->stop(); }

void Construction_Scene_01::arrive() {
  Truck_Sound->stop();
  // The handle is kept so that the first tap can stop this routine alone.
  prompt_loop_ = start_routine(Tap_To_Continiue_Sound());
  show_working_art(false);
  bounce_on_arrival();
  wait_for_tap();
}

// Three steps that keep the holder's scale, then one that lowers its y scale by 0.15 for good.
void Construction_Scene_01::bounce_on_arrival() {
  Transform& holder = Bulldozer_Holder->transform();
  // The scale is read once and copied into the callbacks, so each step aims at the same values. A
  // y scale of 1 ends at 0.85.
  const Vec3 kept{holder.local_scale().x, holder.local_scale().y, 1};
  const Vec3 lowered{kept.x, kept.y - 0.15f, 1};
  // The lowering begins after 0.75 + 0.08 + 0.1 + 0.12 = 1.05 s and takes 0.15 s. The gate is
  // already open by then, so it may overlap the first drive; that one changes only x.
  tween::scale(holder, kept, 0.08).set_delay(0.75).on_complete([&holder, kept, lowered] {
    tween::scale(holder, kept, 0.1).on_complete([&holder, kept, lowered] {
      tween::scale(holder, kept, 0.12).on_complete([&holder, lowered] { tween::scale(holder, lowered, 0.15); });
    });
  });
}

// The steps aim at the scale the holder already has, so they act as a timed pause before `then`.
// With a delay of 1.4 the wait is 1.4 + 0.15 + 0.18 = 1.73 s. The scale is read at the call, so
// the height lowered at arrival is kept.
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

// The start of either pass: the tap is counted, the gate closes, and the bulldozer sets off working.
void Construction_Scene_01::begin_pass(int pass) {
  // Counted before the pass runs, so the next tap the handler gets selects the following pass.
  Button_Press_Counter = pass;
  close_tap_gate();
  show_working_art(true);
  Button_Sound.at(0)->play();
  Truck_Sound->play();
}

// The run-off and return take 3.7 s, and the push adds 0.3 + 6 s, so the first pass ends 10 s
// after the tap.
void Construction_Scene_01::first_pass() {
  begin_pass(1);
  move_vehicle(kRunOffX, 0.7, 0, [this] { move_vehicle(kFirstPushFromX, 3, 0, [this] { push_to_the_middle(); }); });
}

// The work starts at once and the push 0.3 s later, so the 6 s ground fill is done before the push
// ends and stop_work() runs.
void Construction_Scene_01::push_to_the_middle() {
  start_work(0.5f, 0.55f);
  move_vehicle(kFirstPushToX, 6, 0.3, [this] { end_first_pass(); });
}

void Construction_Scene_01::end_first_pass() {
  Instant_Triggers_Script::Play_On_Live_Instance();
  stop_work();
  show_working_art(false);
  hold_scale_then(1.4, [this] {
    if (wait_for_tap()) Tap_Again_Sound->play();
  });
}

// There is no run-off here: the bulldozer pushes straight on from 310, and work and move both take
// 6 s.
void Construction_Scene_01::second_pass() {
  begin_pass(2);
  start_work(1, 1);
  move_vehicle(kSecondPushToX, 6, 0, [this] { end_second_pass(); });
}

void Construction_Scene_01::end_second_pass() {
  Instant_Triggers_Script::Play_On_Live_Instance();
  stop_work();
  // The mounds are hidden only now; between the passes they stay at half size, from which this
  // pass grew them to full size.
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
