/*
 * Turns the nozzle's contact with the lid into one call of Fueling::nozzle_at_lid; the object
 * name, the lid's tag and the retagging before the call filter out other and repeated contacts.
 */
#include "minigames_gen1/fueling/MainCollider_Fueling.h"

#include "minigames_gen1/fueling/Fueling.h"
#include "platform/physics/collider_2d.h"

using namespace engine;

void MainCollider_Fueling::on_trigger_enter_2d(Collider2D& other) {
  if (name() != "FuelCollider") return;
  GameObject& lid = other.game_object();
  if (lid.tag() != "FuelLid") return;
  lid.set_tag("Untagged");
  Fueling::instance->nozzle_at_lid();
}
