/*
 * Plays the dump truck scene in three pours, one per tap, each ending when its heap's fill is
 * complete. The tap handler raises Button_Press_Counter and closes the gate, pour() runs the
 * effects, and end_pour() either drives on to the next stop or, after the third, closes the truck
 * and calls finale(). The static and the animated art have hooks and supports of their own, so the
 * code brings both sets to matching angles before the art is swapped.
 */
#include "missions/construction/Construction_Scene_02.h"

#include "missions/mission_steps.h"
#include "platform/anim/tween.h"
#include "platform/ui/widgets/image.h"
#include "shell/Cement_Mixture_Animation.h"
#include "shell/Instant_Triggers_Script.h"

using namespace engine;
using mission_steps::component_of;

namespace {

constexpr float kWheelTurn = 360;

// Turns about z only. Without `done` no callback is attached, so parallel turns can leave the
// follow-up to a single one of them.
void turn_to(GameObject& object, float degrees, double seconds, std::function<void()> done = {}) {
  TweenHandle turn = tween::local_rotate(object.transform(), {0, 0, degrees}, seconds);
  if (done) turn.on_complete(std::move(done));
}

void set_angle(GameObject& object, float degrees) { object.transform().set_local_euler_angles({0, 0, degrees}); }

// Two stops serve three stages, since the third pour leads to the finale and not to a stop.
constexpr float kStops[] = {35, 300};  // after stages 1, 2, ...

// The scene's frame values.
const ConstructionFrame kFrame = {
    .scene = 2, .tap_handler = "DropSide_Button_Func", .truck = 1,
    .entry = {-235, 5}, .wheels = {.entry_turn = kWheelTurn}, .stops = {kStops, 2, 0.5}, .exit = {1200, 4, 0.5},
    .complete_sent = ConstructionFrame::Complete::WhenDriveOutEnds,
    .unlock = LevelUnlock{2, 1}, .next_scene = "Washing"};

}  // namespace

// The null tap button makes the holder itself the tap gate. The tyres are passed as addresses of
// fields, which is enough for the base to spin them later.
Construction_Scene_02::Construction_Scene_02()
    : Registered(kFrame, {DropSide_Holder, DropSide_Static, DropSide_Animation, nullptr, {&Tyre_01, &Tyre_02}}) {
  EXPOSE_METHODS(&Construction_Scene_02::DropSide_Button_Func);
  REQUIRE_FIELDS(Back_Support, Back_Support_Animation, Small_Hook, Small_Hook_Animation, Big_Hook, Big_Hook_Animation,
                 Tyre_01, Tyre_02, Sand_Particles, Sand_01, Sand_02, Sand_03, SandLayer_Inside_DropSide_01,
                 SandLayer_Inside_DropSide_02, Sand_Smoke_01, Sand_Smoke_02, Sand_Smoke_03, Tap_To_Start_Sound,
                 Lifter_Sound, Sand_Sound);
}

void Construction_Scene_02::arrive() {
  Truck_Sound->stop();
  Tap_To_Start_Sound->play();
  show_working_art(false);
  set_cement_animation_enabled(*Tyre_01, false);
  set_cement_animation_enabled(*Tyre_02, false);
  // The hook's swing is halted in both its component and its tweens, and stays so until
  // close_up_and_drive_out() starts it again.
  set_cement_animation_enabled(*Big_Hook_Animation, false);
  tween::pause(*Big_Hook_Animation);
  wait_for_tap();
}

void Construction_Scene_02::set_cement_animation_enabled(GameObject& object, bool enabled) {
  component_of<Cement_Mixture_Animation>(object).set_enabled(enabled);
}

void Construction_Scene_02::DropSide_Button_Func() {
  Hand_Indication->set_active(false);
  Button_Sound.at(1)->play();
  switch (Button_Press_Counter) {
    case 0:
      // The counter must be raised before pour() is reached, because pour() reads it as the number
      // of the running stage.
      Button_Press_Counter = 1;
      close_tap_gate();
      open_hooks_and_pour();
      break;
    case 1:
      Button_Press_Counter = 2;
      close_tap_gate();
      // The last argument is the load left in the truck, as a scale: 1.1 after the first pour, 0.8
      // after the second, 0 after the third.
      pour(Sand_Smoke_02, Sand_02, 0.8f);
      break;
    case 2:
      Button_Press_Counter = 3;
      close_tap_gate();
      pour(Sand_Smoke_03, Sand_03, 0);
      break;
    default: break;
  }
}

// Stage 1 first opens the tail hook and tips the body; the hooks and body stay so until the finale.
void Construction_Scene_02::open_hooks_and_pour() {
  // The small hook opens first, then three turns of 1.2 s run side by side and the big hook's end
  // starts the pour, 0.75 + 1.2 = 1.95 s after the tap.
  turn_to(*Small_Hook, 160, 0.75, [this] {
    Lifter_Sound->play();
    turn_to(*Back_Support, 0, 1.2);
    turn_to(*Back_Support_Animation, 0, 1.2);
    turn_to(*Big_Hook, 25, 1.2, [this] {
      // The animated hooks jump to the angles the static ones have just reached, so the open pose
      // matches when end_pour() shows the animated art.
      set_angle(*Small_Hook_Animation, 160);
      set_angle(*Big_Hook_Animation, 25);
      pour(Sand_Smoke_01, Sand_01, 1.1f);
    });
  });
}

void Construction_Scene_02::pour(Ref<ParticleSystem> smoke, Ref<GameObject> heap, float load_scale) {
  Sand_Sound->play();
  component_of<ParticleSystem>(*Sand_Particles).play();
  // An empty load is zero on all axes; any other keeps z at 1.
  const Vec3 load = load_scale == 0 ? Vec3{0, 0, 0} : Vec3{load_scale, load_scale, 1};
  Ref<GameObject> copy = SandLayer_Inside_DropSide_02;
  // The first layer shrinks over 3 s and the second takes the final scale in one step afterwards.
  tween::scale(SandLayer_Inside_DropSide_01->transform(), load, 3).on_complete([copy, load] {
    copy->transform().set_local_scale(load);
  });
  smoke->play();
  // The stage is copied now, so the callback 3 s later does not depend on the counter.
  const int stage = Button_Press_Counter;
  tween::fill(component_of<Image>(*heap), 1, 3).set_ease(Ease::Linear).on_complete([this, stage] { end_pour(stage); });
}

// `stage` must be 1 to 3, as it indexes the smokes from 0: stage 2 stops Sand_Smoke_02.
void Construction_Scene_02::end_pour(int stage) {
  const Ref<ParticleSystem> smokes[] = {Sand_Smoke_01, Sand_Smoke_02, Sand_Smoke_03};
  smokes[stage - 1]->stop();
  Instant_Triggers_Script::Play_On_Live_Instance();
  Sand_Sound->stop();
  component_of<ParticleSystem>(*Sand_Particles).stop();
  show_working_art(true);
  // Stage 3 has to leave before drive_to_stop(), which would throw for a stage beyond the two
  // stops.
  if (stage == 3) return close_up_and_drive_out();
  if (stage == 1) {
    // The wheels get their turn of -360 here just once; the drive after stage 2 requests no new
    // one.
    spin_wheels(-kWheelTurn);
  }
  drive_to_stop(stage, *Tap_Again_Sound);
}

// Closes in the reverse order of opening: the supports and the big hook together, then the small
// hook. Only the animated hooks turn, as the animated art is the one shown from here on. The
// finale waits for both steps, 1.2 + 0.75 = 1.95 s.
void Construction_Scene_02::close_up_and_drive_out() {
  Lifter_Sound->play();
  turn_to(*Back_Support, 30, 1.2);
  turn_to(*Back_Support_Animation, 30, 1.2);
  turn_to(*Big_Hook_Animation, 0, 1.2, [this] {
    turn_to(*Small_Hook_Animation, 0, 0.75, [this] {
      // The swing resumes only once the hooks are back at 0, so it does not compete with the
      // closing turn.
      set_cement_animation_enabled(*Big_Hook_Animation, true);
      tween::restart(*Big_Hook_Animation, true);
      finale();
    });
  });
}
