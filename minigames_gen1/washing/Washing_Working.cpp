/*
 * Holds one truck's parts for Washing to look up, counts its bubble spots after a delay, and can
 * play the water stage without a touch.
 */
#include "minigames_gen1/washing/Washing_Working.h"

#include "minigames_gen1/scene_steps.h"
#include "minigames_gen1/washing/Washing.h"
#include "platform/anim/tween.h"

using namespace engine;

Washing_Working::Washing_Working() {
  EXPOSE_METHODS(&Washing_Working::Array_GetLegnth, &Washing_Working::Move_WaterLayer);
  REQUIRE_FIELDS(Water_Tool, Shampoo_Tool, Water_Layer, Dirt_Layer, Shampoo_Roller_01, Shampoo_Roller_02);
  require_list("Bubbles_Array", Bubbles_Array, 0);
  require_list("Shampoo_Array", Shampoo_Array, 0);
}

void Washing_Working::start() {
  if (!instance) instance = this;
  invoke("Array_GetLegnth", 1.5);
}

void Washing_Working::Array_GetLegnth() { Bubbles_Counter = static_cast<int>(Bubbles_Array.size()); }

void Washing_Working::Move_WaterLayer() {
  tween::local_move_y(Water_Layer->transform(), -3200, 5);
  // The fade takes 4 and the sheet 5, so the stage ends while the sheet still moves; null says no
  // collider was involved.
  gen1_steps::fade_picture(*Dirt_Layer, 0, 4).on_complete([] {
    if (Washing* washing = Washing::instance.get_if_alive()) washing->end_water_stage(nullptr);
  });
}
