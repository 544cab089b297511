#pragma once
#include "minigames/vehicle/CarController.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

// The race's on-screen pedals. 0.3 s after its scene starts it takes the scene's first vehicle; a pedal
// pressed before then finds no vehicle and does nothing.
class CarInput : public engine::Behaviour {
 public:
  engine::Ref<CarController> carController;

  CarInput();
  void start() override;

  void Gas();
  void Brake();
  void ReleaseGasBrake();

 private:
  engine::Routine take_vehicle();
};
