/*
 * Pauses the pump's visible parts while a panel is open and restores them when it closes, using
 * one flag to carry the stream's state from on_enable to on_disable.
 */
#include "minigames_gen1/fueling/FuelGun_Sorting_OnOff.h"

#include "minigames_gen1/fueling/Fuel_Working.h"

using namespace engine;

void FuelGun_Sorting_OnOff::switch_colliders(bool on) {
  for (const auto& collider : Collider_Array)
    if (BoxCollider2D* box = collider.get_if_alive()) box->set_enabled(on);
}

void FuelGun_Sorting_OnOff::on_enable() {
  if (Fuel_Working* pump = Fuel_Working::instance.get_if_alive()) {
    if (GameObject* hint = pump->Fuel_Indication.get_if_alive()) hint->set_active(false);
    GameObject* stream = pump->Filling_Fuel.get_if_alive();
    // A stream that was already hidden is not recorded, so closing the panel does not make it
    // appear.
    if (stream && stream->active_in_hierarchy()) {
      Filling_Fuel_Bool = true;
      stream->set_active(false);
    }
  }
  switch_colliders(false);
}

void FuelGun_Sorting_OnOff::on_disable() {
  if (Filling_Fuel_Bool) {
    Filling_Fuel_Bool = false;
    if (Fuel_Working* pump = Fuel_Working::instance.get_if_alive())
      if (GameObject* stream = pump->Filling_Fuel.get_if_alive()) stream->set_active(true);
  }
  switch_colliders(true);
}
