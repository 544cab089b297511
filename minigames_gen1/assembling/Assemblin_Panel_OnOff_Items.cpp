/*
 * Switches off the box colliders of the chosen bar's parts while the panel is enabled, and on
 * again when it is disabled.
 */
#include "minigames_gen1/assembling/Assemblin_Panel_OnOff_Items.h"

#include "minigames_gen1/assembling/Assembling_BarHandler.h"
#include "minigames_gen1/scene_steps.h"

using namespace engine;

void Assemblin_Panel_OnOff_Items::switch_parts(bool on) {
  Assembling_BarHandler* assembling = Assembling_BarHandler::instance.get_if_alive();
  GameObject* bar = assembling ? assembling->chosen_bar() : nullptr;
  if (!bar) return;
  // The part is a slot's first child; a slot without one is passed over.
  for (GameObject* slot : bar->children())
    if (GameObject* part = slot->child(0)) gen1_steps::set_box_enabled(*part, on);
}

void Assemblin_Panel_OnOff_Items::on_enable() { switch_parts(false); }
void Assemblin_Panel_OnOff_Items::on_disable() { switch_parts(true); }
