/*
 * Hands the three pedal calls on to one vehicle, found by a routine after start. The reference is
 * tested on each call, so once that vehicle is destroyed the pedals simply do nothing.
 */
#include "minigames/vehicle/CarInput.h"

#include "platform/core/facades.h"

using namespace engine;

CarInput::CarInput() {
  EXPOSE_METHODS(&CarInput::Gas, &CarInput::Brake, &CarInput::ReleaseGasBrake);
}

void CarInput::start() { start_routine(take_vehicle()); }

Routine CarInput::take_vehicle() {
  co_await wait_seconds(0.3);
  carController = Objects::find_object_of_type<CarController>();
}

void CarInput::Gas() {
  if (CarController* car = carController.get_if_alive()) car->Acceleration();
}

void CarInput::Brake() {
  if (CarController* car = carController.get_if_alive()) car->Brake();
}

void CarInput::ReleaseGasBrake() {
  if (CarController* car = carController.get_if_alive()) car->GasBrakeRelease();
}
