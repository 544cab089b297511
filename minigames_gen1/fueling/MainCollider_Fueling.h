#pragma once
#include "platform/core/behaviour.h"

// The nozzle's trigger in the first-generation fueling scene ("FuelCollider"): meeting the collider
// tagged "FuelLid" puts the nozzle in the tank; the lid is retagged, so it acts once.
class MainCollider_Fueling : public engine::Behaviour {
 public:
  void on_trigger_enter_2d(engine::Collider2D& other) override;
};
