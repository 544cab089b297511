/*
 * Gives the nozzle its tilt, hints and sounds while the shared DragHandle does the dragging.
 * Fueling supplies the sounds and Fuel_Working the hint objects, so both instances must be set
 * before the nozzle is picked up.
 */
#include "minigames_gen1/fueling/Drag_Fueling.h"

#include "minigames_gen1/fueling/Fuel_Working.h"
#include "minigames_gen1/fueling/Fueling.h"
#include "platform/anim/tween.h"

using namespace engine;

namespace {
constexpr float kHeldTilt = 60;
constexpr double kTiltSeconds = 0.25;
}  // namespace

void Drag_Fueling::pick_sounds() { Fueling::instance->Tool_Pick_Sound->play(); }

void Drag_Fueling::pick_extras() {
  tween::local_rotate(transform(), {0, 0, kHeldTilt}, kTiltSeconds);
  Fuel_Working::instance->Fuel_Indication->set_active(false);
  Fuel_Working::instance->Mouse_Down_Indication->set_active(true);
}

void Drag_Fueling::release_extras_before_scale() {
  Fuel_Working::instance->Mouse_Down_Indication->set_active(false);
  // Turns the nozzle upright again over the same quarter second as the tilt.
  tween::local_rotate(transform(), {0, 0, 0}, kTiltSeconds);
  Fueling::instance->Wrong_Sound->play();
}
