#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/physics/shape_colliders_2d.h"

// On a panel of the first-generation fueling scene: while the panel is open the nozzle cannot be taken
// and the fuel stream is hidden; the stream comes back when the panel closes.
class FuelGun_Sorting_OnOff : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::BoxCollider2D>> Collider_Array;  // switched off while the panel is open
  bool Filling_Fuel_Bool = false;  // the fuel stream was visible when the panel opened

  void on_enable() override;
  void on_disable() override;

 private:
  void switch_colliders(bool on);
};
