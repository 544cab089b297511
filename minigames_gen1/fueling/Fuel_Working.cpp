/*
 * Prepares the pump and offers the nozzle. start() schedules Start_01, whose routine hides the
 * tutorial hand and calls offer_nozzle; First_Time_Indication_Start reaches the same call after
 * playing its hand animation. Fueling and Drag_Fueling use the objects held here through
 * `instance`.
 */
#include "minigames_gen1/fueling/Fuel_Working.h"

#include "minigames_gen1/fueling/Drag_Fueling.h"
#include "minigames_gen1/scene_steps.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"

using namespace engine;

Fuel_Working::Fuel_Working() {
  EXPOSE_METHODS(&Fuel_Working::Start_01, &Fuel_Working::Second_Time_Indication_Start,
                 &Fuel_Working::First_Time_Indication_Start);
  REQUIRE_FIELDS(Fuel_Tool, Fuel_Pedal_Button, Filling_Fuel, Fuel_Indication, Fuel_Pedal_Indication,
                 Mouse_Down_Indication, Needle, Simple_Truck, Animation_Truck, First_Time_Indication);
}

void Fuel_Working::start() {
  // The first live pump keeps the reference; a later one does not replace it.
  if (!instance) instance = this;
  invoke("Start_01", kNozzleDelay);
}

void Fuel_Working::Start_01() { start_routine(Second_Time_Indication_Start()); }

void Fuel_Working::offer_nozzle() {
  Fuel_Indication->set_active(true);
  Fuel_Tool->set_active(true);
  // Showing the nozzle is not enough to make it draggable: its box collider and drag handle are
  // switched on as well, the two things Fueling::fuel_done switches off.
  gen1_steps::set_box_enabled(*Fuel_Tool, true);
  if (auto* drag = Fuel_Tool->get_component<Drag_Fueling>()) drag->set_enabled(true);
}

Routine Fuel_Working::Second_Time_Indication_Start() {
  co_await wait_seconds(0);
  First_Time_Indication->set_active(false);
  offer_nozzle();
}

Routine Fuel_Working::First_Time_Indication_Start() {
  co_await wait_seconds(0);
  First_Time_Indication->set_active(true);
  co_await wait_seconds(0.75);
  Fuel_Indication->set_active(true);
  co_await wait_seconds(3.5);
  Fuel_Indication->set_active(false);
  First_Time_Indication->set_active(true);
  Fuel_Tool->set_active(false);
  Transform& hand = First_Time_Indication->transform();
  // Delay 1 plus 2 of movement makes 3, so the hand has arrived before the wait of 5 below runs
  // out.
  tween::local_move(hand, {-183, 116, 0}, 2).set_delay(1).set_ease(Ease::Linear);
  tween::rotate(hand, {0, 0, 125}, 2).set_delay(1).set_ease(Ease::Linear);
  co_await wait_seconds(5);
  Prefs::set_int("Fueling_First_Indication", 1);
  offer_nozzle();
  First_Time_Indication->set_active(false);
}
