/*
 * Drives the fueling scene as a chain of callbacks. The nozzle's trigger calls nozzle_at_lid,
 * which enables the pedal; each counted tap disables it, pulses the stream and turns the needle,
 * and the end of that turn either offers the pedal again or, after the last tap, calls fuel_done.
 * From there TruckMove_Out and its routine play the drive-off. The tap counter links these steps,
 * and the objects they act on belong to Fuel_Working.
 */
#include "minigames_gen1/fueling/Fueling.h"

#include <exception>

#include "minigames/scene_lookup.h"
#include "minigames_gen1/fueling/Drag_Fueling.h"
#include "minigames_gen1/fueling/Fuel_Working.h"
#include "minigames_gen1/scene_steps.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/ui/widgets/button.h"

using namespace engine;
using namespace gen1_steps;

namespace {

constexpr Vec3 kNozzleAtPump{-5, -23, 1};

// The needle's turn after each counted tap.
constexpr float kNeedleAngle[Fueling::kPedalTaps] = {0, -30, -55};

// Looks the button up at each call; the message names the pedal object, so a scene set up without
// a button can be traced.
Button& pedal_button() {
  GameObject& pedal = *Fuel_Working::instance->Fuel_Pedal_Button;
  return scene_lookup::required(pedal.get_component<Button>(), "button on \"" + pedal.name() + "\"");
}

}  // namespace

Fueling::Fueling() : FirstGenerationGame(kFirstGenerationFueling) {
  EXPOSE_METHODS(&Fueling::Fuel_Pedal_Button_Func, &Fueling::TruckMove_Out, &Fueling::Engine_Start_Sound_Func);
  REQUIRE_FIELDS(Puff_Particles, Needle_Particles, Wrong_Sound, Too_Placed_Sound, Tap_On_Pump_Sound, Fuel_Button_Sound,
                 Fuel_Needle_Sound, Move_Sound, Kids_Happy_Sound);
}

void Fueling::start() {
  Time::set_target_frame_rate(60);
  Time::set_time_scale(kPlayingTimeScale);
  if (!instance) instance = this;
  take_aspect();
  report_start_and_show_skip_button();
  copy_category_flags();
  if (GameObject* truck = chosen_truck()) {
    truck->set_active(true);
    fit_to_screen(*truck);
  }
}

void Fueling::fit_to_screen(GameObject& truck) {
  try {
    Transform& t = truck.transform();
    const Vec3 p = t.local_position();
    // Three bands: an aspect of 2.0 keeps its x and y scale, 1.78 shrinks to 0.8 and 1.33 to 0.75.
    // The two shrunken cases also move the truck 100 to the right, and every case leaves the z
    // scale at 1.
    if (aspect > 1.8f) {
      const Vec3 s = t.local_scale();
      t.set_local_scale({s.x, s.y, 1});
      return;
    }
    shrink(truck, aspect >= 1.4f ? 0.8f : 0.75f);
    t.set_local_position({p.x + 100, p.y, 1});
  } catch (const std::exception& e) {
    Debug::log(e.what());
  }
}

// --- The nozzle and the pedal -------------------------------------------------------------------------

void Fueling::nozzle_at_lid() {
  Fuel_Working& pump = *Fuel_Working::instance;
  Too_Placed_Sound->play();
  pump.Filling_Fuel->set_active(true);
  pump.Fuel_Indication->set_active(false);
  pump.Fuel_Tool->set_active(false);  // a nozzle still held is let go of without its release
  // From here a tap on the pedal counts; the button is on only between this point or
  // offer_the_pedal and the next counted tap.
  pedal_button().set_enabled(true);
  pump.Fuel_Pedal_Indication->set_active(true);
  pump.Mouse_Down_Indication->set_active(false);
  Tap_On_Pump_Sound->play();
}

void Fueling::Fuel_Pedal_Button_Func() {
  Fuel_Working& pump = *Fuel_Working::instance;
  pump.Fuel_Pedal_Indication->set_active(false);
  Fuel_Button_Sound->play();
  Puff_Particles->play();
  // The sound and the puff above play for any tap that gets here, but no more than three advance
  // the needle.
  if (Fuel_Pedal_Button_Counter >= kPedalTaps) return;
  // Counted before turn_needle, which reads the counter to choose its angle.
  ++Fuel_Pedal_Button_Counter;
  pedal_button().set_enabled(false);  // until the needle's turn ends
  if (auto* animator = pump.Fuel_Pedal_Button->get_component<Animator>()) {
    animator->set_enabled(true);
    // Rebinding resets the animator, so the pedal's movement starts from the beginning at each
    // tap.
    animator->rebind();
    animator->play("Pedal_Animation");
  }
  pulse_fuel_stream();
  turn_needle();
}

// Grows the stream by 10 and takes the same 10 off again, for example 30 to 40 and back to 30. The
// two tweens last 0.22 together, less than the needle's 0.5 turn that must end before the next
// tap, so pulses do not pile up.
void Fueling::pulse_fuel_stream() {
  Transform& stream = Fuel_Working::instance->Filling_Fuel->transform();
  const Vec3 s = stream.local_scale();
  Ref<Fueling> self = this;
  Ref<GameObject> stream_object = Fuel_Working::instance->Filling_Fuel;
  tween::scale(stream, Vec3{s.x + 10, s.y + 10, 1}, 0.12).on_complete([self, stream_object] {
    if (!self || !stream_object) return;
    Transform& t = stream_object->transform();
    // Read afresh, because the way back is measured from the scale the first tween reached.
    const Vec3 now = t.local_scale();
    tween::scale(t, Vec3{now.x - 10, now.y - 10, 1}, 0.1);
    self->Needle_Particles->play();
    self->Fuel_Needle_Sound->play();
  });
}

void Fueling::turn_needle() {
  // Copied so that the callback judges the tap that started it, whatever the counter holds by
  // then.
  const int turn = Fuel_Pedal_Button_Counter;
  Ref<Fueling> self = this;
  // Turns count from 1 and the table from 0: tap 1 uses angle 0, tap 2 uses -30 and tap 3 uses
  // -55. The counter must therefore be at least 1 here.
  tween::rotate(Fuel_Working::instance->Needle->transform(), {0, 0, kNeedleAngle[turn - 1]}, 0.5)
      .set_ease(Ease::OutBounce)
      .on_complete([self, turn] {
        if (!self) return;
        if (turn < kPedalTaps) self->offer_the_pedal();
        else self->fuel_done();
      });
}

void Fueling::offer_the_pedal() {
  Fuel_Working::instance->Fuel_Pedal_Indication->set_active(true);
  pedal_button().set_enabled(true);
  Tap_On_Pump_Sound->play();
}

void Fueling::fuel_done() {
  Fuel_Working& pump = *Fuel_Working::instance;
  invoke("TruckMove_Out", 0.5);
  pedal_button().set_enabled(false);
  Move_Sound->play();
  GameObject& nozzle = *pump.Fuel_Tool;
  // nozzle_at_lid hid the nozzle; it shows again only to travel back to the pump. Its drag handle
  // and box are switched off so that it cannot be picked up on the way.
  nozzle.set_active(true);
  if (auto* drag = nozzle.get_component<Drag_Fueling>()) drag->set_enabled(false);
  set_box_enabled(nozzle, false);
  tween::local_rotate(nozzle.transform(), {0, 0, 0}, 1);
  tween::local_move(nozzle.transform(), kNozzleAtPump, 1);
  pump.Filling_Fuel->set_active(false);
}

// --- Drive-off ------------------------------------------------------------------------------------------

void Fueling::TruckMove_Out() {
  // Zeroed only after the third turn has ended; the pedal was disabled in fuel_done before this
  // call.
  Fuel_Pedal_Button_Counter = 0;
  invoke("Show_Congratulations_Panel", 6);
  start_routine(Engine_Start_Sound_Func());
}

// Adding up the delays from TruckMove_Out: the engine starts at 0.5, the pictures swap at 1.25,
// the particles follow at 3.25 and the drive ends at 5.25, ahead of the panel at 6.
Routine Fueling::Engine_Start_Sound_Func() {
  co_await wait_seconds(0.5);
  Engine_Start_Sound->play();
  co_await wait_seconds(0.75);
  Fuel_Working& pump = *Fuel_Working::instance;
  pump.Simple_Truck->set_active(false);
  pump.Animation_Truck->set_active(true);
  Truck_Sound->play();
  invoke("Show_End_Particles", 2);
  if (GameObject* truck = chosen_truck()) {
    // The callback needs just the sound, so it holds that and not the scene object.
    Ref<AudioSource> engine_sound = Truck_Sound;
    tween::local_move_x(truck->transform(), 1600, 4).set_ease(Ease::Linear).on_complete([engine_sound] {
      if (engine_sound) engine_sound->stop();
    });
  }
}

void Fueling::before_end_particles() { Kids_Happy_Sound->play(); }

void Fueling::at_scene_switch() {
  // The pump may already be destroyed when the scene switches, hence the test before its nozzle is
  // hidden.
  if (Fuel_Working* pump = Fuel_Working::instance.get_if_alive()) pump->Fuel_Tool->set_active(false);
}
